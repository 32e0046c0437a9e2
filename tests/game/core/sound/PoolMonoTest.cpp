// The audio manager's own pool: free means inactive, growth on demand or up to a limit, and a precise
// failure line when it may not grow.

#include "game/core/sound/PoolMono.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "game/core/sound/AudioSourceObject.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST_F(PoolMonoTest, FreedCopiesComeBackLatestFirstAndEachOnlyOnce)
{
    PoolMono<AudioSourceObject> pool(model, 4, &container->GetTransform());
    std::vector<AudioSourceObject*> busy;
    for (int i = 0; i < 4; ++i)
        busy.push_back(pool.GetFreeElement());
    ASSERT_EQ(busy[3], pool.Elements()[3].Get());

    // Freed twice over (inactive, active again by someone else, inactive again): listed once, handed once.
    busy[1]->GetGameObject().SetActive(false);
    busy[1]->GetGameObject().SetActive(true);
    busy[1]->GetGameObject().SetActive(false);
    busy[2]->GetGameObject().SetActive(false);
    EXPECT_EQ(pool.GetFreeElement(), busy[2]);
    EXPECT_EQ(pool.GetFreeElement(), busy[1]);
    EXPECT_EQ(pool.GetFreeElement(), nullptr) << "every copy is busy again";
    EXPECT_EQ(pool.Elements().size(), 4u);

    // A copy made active again by someone else after it was freed is busy, not free.
    busy[0]->GetGameObject().SetActive(false);
    busy[0]->GetGameObject().SetActive(true);
    EXPECT_EQ(pool.GetFreeElement(), nullptr);
}

TEST_F(PoolMonoTest, ACopyFreedWhileItsParentIsInactiveIsStillFound)
{
    PoolMono<AudioSourceObject> pool(model, 2, &container->GetTransform());
    AudioSourceObject* first = pool.GetFreeElement();
    AudioSourceObject* second = pool.GetFreeElement();

    // The parent going inactive leaves its copies busy (they are still active themselves).
    container->SetActive(false);
    container->SetActive(true);
    EXPECT_EQ(pool.GetFreeElement(), nullptr);

    // Set inactive under an inactive parent: nothing is heard, yet the copy is free.
    container->SetActive(false);
    EXPECT_EQ(pool.GetFreeElement(), nullptr);
    second->GetGameObject().SetActive(false);
    container->SetActive(true);
    EXPECT_EQ(pool.GetFreeElement(), second);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(pool.GetFreeElement(), nullptr);
}

TEST_F(PoolMonoTest, AGrowingPoolWithEveryCopyBusyGrowsWithoutLookingThroughThem)
{
    PoolMono<AudioSourceObject> pool(model, 2, &container->GetTransform());
    pool.isAutoExpand = true;
    std::vector<AudioSourceObject*> busy;
    for (int i = 0; i < 6; ++i)
        busy.push_back(pool.GetFreeElement());
    EXPECT_EQ(pool.Elements().size(), 6u);
    // A copy made active again by someone else after it went free is not free: the pool grows instead.
    busy[0]->GetGameObject().SetActive(false);
    busy[0]->GetGameObject().SetActive(true);
    AudioSourceObject* grown = pool.GetFreeElement();
    EXPECT_EQ(grown, pool.Elements()[6].Get());
    busy[4]->Disable();
    EXPECT_EQ(pool.GetFreeElement(), busy[4]);
}

TEST_F(PoolMonoTest, AGrownCopyGoesFreeLikeTheFirstOnes)
{
    PoolMono<AudioSourceObject> pool(model, 1, &container->GetTransform());
    pool.isAutoExpand = true;
    AudioSourceObject* first = pool.GetFreeElement();
    AudioSourceObject* grown = pool.GetFreeElement();
    ASSERT_NE(grown, first);
    grown->Disable();
    EXPECT_EQ(pool.GetFreeElement(), grown);
    EXPECT_EQ(pool.Elements().size(), 2u);
}

} // namespace
