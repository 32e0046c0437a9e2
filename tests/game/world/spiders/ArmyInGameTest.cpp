// The army in the game scene booted from the game's own content: a saved army comes back as pooled
// spiders that follow the player, kill a human, wrap its corpse into the barn and grow a baby into its
// adult, and the next save writes the army it restored.

#include "engine/assets/AssetStore.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/Barn.h"
#include "game/nest/NestMediator.h"
#include "game/world/spiders/Child.h"
#include "game/world/spiders/Worker.h"
#include "game/world/units/humans/HumanConfig.h"
#include "game/world/units/humans/Human.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace
{

using Spiders::Data::SpiderType;

class ArmyInGame : public silk::test::PlayerFixture
{
protected:
    std::vector<Spiders::Spider*> Army()
    {
        std::vector<Spiders::Spider*> army;
        for (IHealth* unit : Units().spidersController->Units())
            if (auto* spider = dynamic_cast<Spiders::Spider*>(unit)) army.push_back(spider);
        return army;
    }
    std::map<SpiderType, int> Kinds()
    {
        std::map<SpiderType, int> kinds;
        for (Spiders::Spider* spider : Army())
            ++kinds[spider->ArmyKind()];
        return kinds;
    }
    Nest::Barn* Barn() { return Nest::NestMediator::Of(tw.World())->Barn.Get(); }
    int StoredCocoons()
    {
        int stored = 0;
        for (const auto& point : Barn()->Points())
            if (point->WithCocoon) ++stored;
        return stored;
    }
};

TEST_F(ArmyInGame, ASavedArmyFollowsThePlayerFightsGathersGrowsAndIsSavedBack)
{
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 3, "questID": 0},
        "spiders": {"children": [{"type": 2, "count": 1}],
                    "warrior": {"count": 2, "level": 1, "fromCage": 0},
                    "knight": {"count": 1, "level": 0, "fromCage": 1},
                    "worker": {"count": 1, "level": 0, "fromCage": 0}},
        "nest": {"cocoonsCount": 1, "ovipositor": {"isLocked": true, "slots": 3, "remainedPrice": 200}}})");
    BootToIdle();

    std::map<SpiderType, int> kinds = Kinds();
    EXPECT_EQ(kinds[SpiderType::Warrior], 2);
    EXPECT_EQ(kinds[SpiderType::Knight], 1);
    EXPECT_EQ(kinds[SpiderType::Worker], 1);
    EXPECT_EQ(kinds[SpiderType::Child], 1);
    for (Spiders::Spider* spider : Army())
        EXPECT_FALSE(spider->IsInPool());

    Saves::SaveData saved;
    Units().Save(saved);
    EXPECT_EQ(saved.spiders.warrior.count, 2);
    EXPECT_EQ(saved.spiders.knight.count, 1);
    EXPECT_EQ(saved.spiders.knight.fromCage, 1);
    EXPECT_EQ(saved.spiders.worker.count, 1);
    ASSERT_NE(saved.spiders[SpiderType::Knight], nullptr);
    EXPECT_EQ(saved.spiders[SpiderType::Knight]->count, 1);

    // The baby grows on the stored cocoon.
    ASSERT_TRUE(FramesUntil([&] { return Kinds()[SpiderType::Child] == 0; }, 60 * 40)) << "the baby never grew";
    EXPECT_EQ(Kinds()[SpiderType::Knight], 2);
    EXPECT_EQ(StoredCocoons(), 0);

    // The fighters stay by the player.
    Seconds(6.0);
    const engine::Vector3 player = Spider()->GetTransform().Position();
    for (Spiders::Spider* spider : Army())
    {
        if (spider->ArmyKind() != SpiderType::Worker)
        {
            EXPECT_LT((spider->GetTransform().Position() - player).Magnitude(), 12.0f)
                << Spiders::Data::SpiderTypeName(spider->ArmyKind());
        }
    }

    // A human near the army is killed, and the worker carries its cocoon into the barn.
    auto* config = tw->Assets().Load<Units::HumanConfig>("Data/Settings/Humans/HC_Peasant");
    ASSERT_NE(config, nullptr);
    Units::Human* human = Units().GetHuman(*config);
    ASSERT_NE(human, nullptr);
    human->SetConfig(*config, true);
    human->SetStartPoint(player + engine::Vector3(3, 0, 0));
    ASSERT_TRUE(FramesUntil([&] { return human->IsHealthDead(); }, 60 * 30)) << "the army never killed it";
    // The player would wrap a corpse at its feet itself: it steps away and leaves it to the worker.
    Spider()->GetTransform().SetPosition(player + engine::Vector3(0, 0, 25));
    Body().MovePosition(player + engine::Vector3(0, 0, 25));
    ASSERT_TRUE(FramesUntil([&] { return StoredCocoons() == 1; }, 60 * 60)) << "no cocoon reached the barn";

    Saves::SaveData after;
    Units().Save(after);
    EXPECT_EQ(after.spiders.warrior.count, 2);
    EXPECT_EQ(after.spiders.knight.count, 2) << "the grown baby is saved as its adult";
    EXPECT_EQ(after.spiders.worker.count, 1);
    EXPECT_EQ(after.spiders[SpiderType::Knight]->count, 0);
}

} // namespace
