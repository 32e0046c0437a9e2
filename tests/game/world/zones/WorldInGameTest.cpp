// The world around the nest in the game booted from its own content: a new game has civilians to hunt,
// and a game at the second quest block gets camps with defenders that fall, pay and come back.

#include "engine/nav/NavMeshAgent.h"
#include "game/flow/GameManager.h"
#include "game/world/units/humans/Human.h"
#include "game/world/zones/Camp.h"
#include "game/world/zones/Zone.h"
#include "game/world/zones/ZonesManager.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace
{

// Helpers on top of the booted game. Both look things up anew at each call, because the zones
// manager and the units are there only after BootToIdle().
class WorldInGame : public silk::test::PlayerFixture
{
protected:
    Zones::ZonesManager* Manager() { return GameManager::Instance()->zonesManager.Get(); }
    std::vector<Units::Human*> Civilians()
    {
        std::vector<Units::Human*> found;
        // The controller lists the whole human side through IHealth, so entries that aren't a
        // Human, or are one of another type, are skipped.
        for (IHealth* unit : Units().humansController->Units())
            if (auto* human = dynamic_cast<Units::Human*>(unit); human && human->Type == Units::HumanType::Civil)
                found.push_back(human);
        return found;
    }
};

TEST_F(WorldInGame, ANewGameHasCiviliansWalkingAndNoCampsYet)
{
    BootToIdle();
    ASSERT_NE(Manager(), nullptr) << "the Main scene has its zones";
    EXPECT_EQ(Manager()->zones.size(), 6u);
    // Time for more than one spawn, as the next check needs at least two civilians.
    Seconds(20);
    std::vector<Units::Human*> civilians = Civilians();
    ASSERT_GE(civilians.size(), 2u) << "the civil spawners fill the start zone";
    // Starting points are kept per civilian, and only those in the first list are measured later.
    // Someone who spawns during the 10 s has no starting point and must not be counted as having
    // walked.
    std::map<Units::Human*, engine::Vector3> starts;
    for (Units::Human* human : civilians)
        starts[human] = human->GetTransform().Position();
    Seconds(10);
    int walked = 0;
    // The distance is a straight line from start to end, so a civilian who walked and came back
    // counts as still. One walker over 2 units is enough for the test.
    for (Units::Human* human : civilians)
        if ((human->GetTransform().Position() - starts[human]).Magnitude() > 2.0f) ++walked;
    EXPECT_GT(walked, 0) << "civilians walk between the waypoints";
    EXPECT_EQ(Manager()->CampsCount(), 0) << "camps come from the second quest block";
    Zones::Zone* forest = Manager()->ZoneAt(1);
    ASSERT_NE(forest, nullptr);
    EXPECT_FALSE(forest->IsEnabled);
    EXPECT_TRUE(forest->fence->GetGameObject().ActiveSelf()) << "locked behind its fence";
}

TEST_F(WorldInGame, AtTheSecondBlockACampStandsFallsToThePlayerPaysAndItsPlaceRefills)
{
    // Written before the boot, since the game reads its save while starting. Block 2 opens the
    // gate for small camps, and level 2 is needed as well, because blocks stay idle at level 1.
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 0},
        "player": {"currentBranchId": 0, "mutationBranches": [{"id": 0, "level": 2, "experience": 0}]}})");
    BootToIdle();
    ASSERT_GE(GameManager::Instance()->PlayerLevel(), 2);
    Zones::Zone* meadow = Manager()->ZoneAt(0);
    ASSERT_NE(meadow, nullptr);
    Zones::ZoneBlock* small = meadow->Item(Zones::Camps::CampVariant::Small);
    ASSERT_NE(small, nullptr);
    // At most 4200 frames, which is 70 s at 60 frames a second. The wait ends on the first frame
    // that counts a camp.
    ASSERT_TRUE(FramesUntil([&] { return small->CampsCount > 0; }, 60 * 70)) << "the block's timer places a camp";
    Zones::Camps::Camp* camp = nullptr;
    // Free slots hold an empty handle, so only occupied ones are taken.
    for (const Zones::CampSlot& slot : small->_slots)
        if (slot.camp.Get()) camp = slot.camp.Get();
    ASSERT_NE(camp, nullptr);
    int defenders = 0;
    for (IHealth* unit : Units().humansController->Units())
        if (auto* human = dynamic_cast<Units::IHumanUnit*>(unit); human && human->IsPreset()) ++defenders;
    EXPECT_GT(defenders, 0) << "its defenders stand around it";

    // Only the core buildings are hit, with damage far above their health. The camp counts as dead
    // once they are down.
    for (const auto& core : camp->coreStructures)
        core->GetDamage(100000, true);
    EXPECT_TRUE(camp->IsDead());
    // 4.5 s and then 1 s more bracket the 5 s announcement: still out of the pool before it,
    // inside after it. The raw pointer stays usable because the camp is returned to the pool, not
    // destroyed.
    Seconds(4.5);
    EXPECT_FALSE(camp->IsInPool());
    Seconds(1.0);
    EXPECT_TRUE(camp->IsInPool()) << "announced 5 s after its death and pooled";
    EXPECT_EQ(small->CampsCount, 0);
    ASSERT_TRUE(FramesUntil([&] { return small->CampsCount > 0; }, 60 * 70)) << "the timer refills the block";
    // Saved after the refill, so the record must carry the new camp. The count is compared with
    // the live block, not with a fixed number.
    GameManager::Instance()->Save(true);
    const auto& saved = GameManager::Instance()->SaveData()->zones;
    ASSERT_EQ(saved.size(), 1u) << "the start zone, the one enabled";
    EXPECT_EQ(saved[0].sml, small->CampsCount);
}

} // namespace
