// The audio manager's own pool: free means inactive, growth on demand or up to a limit, and a precise
// failure line when it may not grow.

#include "game/core/sound/PoolMono.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "game/core/sound/AudioSourceObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using Sounds::PoolMono;

class PoolMonoTest : public ::testing::Test
{
protected:
    PoolMonoTest()
    {
        engine::GameObject* prefab = tw->Prefabs().CreateTemplate("Source");
        prefab->AddComponent<engine::AudioSource>();
        model = prefab->AddComponent<AudioSourceObject>();
        container = tw.Create("Container");
    }

    int ErrorLines(const std::string& text)
    {
        int count = 0;
        for (const engine::LogLine& line : tw.Log().Lines())
            count += line.text == text ? 1 : 0;
        return count;
    }

    silk::test::TestWorld tw;
    AudioSourceObject* model = nullptr;
    engine::GameObject* container = nullptr;
};

TEST_F(PoolMonoTest, CopiesStartInactiveUnderTheContainerAndAreHandedOutInOrder)
{
    PoolMono<AudioSourceObject> pool(model, 3, &container->GetTransform());
    ASSERT_EQ(pool.Elements().size(), 3u);
    for (const auto& handle : pool.Elements())
    {
        EXPECT_FALSE(handle.Get()->GetGameObject().ActiveSelf());
        EXPECT_EQ(handle.Get()->GetTransform().Parent(), &container->GetTransform());
    }
    AudioSourceObject* first = pool.GetFreeElement();
    EXPECT_EQ(first, pool.Elements()[0].Get());
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.GetFreeElement(), pool.Elements()[1].Get());

    // A copy becomes free again when its object is deactivated.
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(pool.GetFreeElement(), first);
}

TEST_F(PoolMonoTest, AnAutoExpandingPoolGrowsByOneActiveCopyPerBusyRequest)
{
    PoolMono<AudioSourceObject> pool(model, 1);
    pool.isAutoExpand = true;
    pool.GetFreeElement();
    AudioSourceObject* grown = pool.GetFreeElement();
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(pool.Elements().size(), 2u);
    EXPECT_TRUE(grown->GetGameObject().ActiveSelf());
    EXPECT_EQ(grown->GetTransform().Parent(), nullptr) << "without a container the copies are roots";
}

TEST_F(PoolMonoTest, WithoutAutoExpansionItGrowsWhileItHoldsNoMoreThanTheLimit)
{
    PoolMono<AudioSourceObject> pool(model, 1, &container->GetTransform());
    pool.expandLimit = 2;
    EXPECT_NE(pool.GetFreeElement(), nullptr);
    EXPECT_NE(pool.GetFreeElement(), nullptr); // 1 copy, within the limit: grows to 2
    EXPECT_NE(pool.GetFreeElement(), nullptr); // 2 copies, still within: grows to 3
    EXPECT_EQ(pool.Elements().size(), 3u);
    EXPECT_EQ(ErrorLines("There is no free Element in pool of type AudioSourceObject"), 0);

    EXPECT_EQ(pool.GetFreeElement(), nullptr);
    EXPECT_EQ(pool.Elements().size(), 3u);
    EXPECT_EQ(ErrorLines("There is no free Element in pool of type AudioSourceObject"), 1);
}

TEST_F(PoolMonoTest, ANegativeLimitNeverGrowsAndADestroyedCopyIsSkipped)
{
    PoolMono<AudioSourceObject> pool(model, 2, &container->GetTransform());
    pool.expandLimit = -1;
    tw->Destroy(&pool.Elements()[0].Get()->GetGameObject());
    tw.Frame();
    EXPECT_EQ(pool.GetFreeElement(), pool.Elements()[1].Get());
    EXPECT_EQ(pool.GetFreeElement(), nullptr);
    EXPECT_EQ(ErrorLines("There is no free Element in pool of type AudioSourceObject"), 1);
}

} // namespace
