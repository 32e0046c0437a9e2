// Zones keep their camps standing behind their quest gates, open on the player's level with the fence
// sinking, and come back from the save with their timers caught up; camps fall with their core buildings,
// pay, and go back to the pool.

#include "engine/text/DateTime.h"
#include "game/core/saves/SaveDates.h"
#include "game/ui/components/EventPopUpText.h"
#include "game/world/spawners/HumanSpawner.h"
#include "tests/game/world/zones/ZonesWorld.h"

#include <gtest/gtest.h>

namespace
{

using Zones::Zone;
using Zones::ZoneBlock;
using Zones::Camps::Camp;
using Zones::Camps::CampStructure;
using Zones::Camps::CampType;
using Zones::Camps::CampVariant;

// Block and quest are compared as a pair, block first. Lab at (4, 0) passes although its quest is
// below 2, because block 4 is already past block 3, while (2, 9) fails however high its quest is.
TEST(ZoneGate, SmallNeedsBlockTwoBonusAndLabNeedTheThirdBlocksSecondQuest)
{
    struct Case
    {
        CampVariant variant;
        int block;
        int quest;
        bool passes;
    } cases[] = {
        {CampVariant::Small, 1, 9, false}, {CampVariant::Small, 2, 0, true},  {CampVariant::Bonus, 3, 1, false},
        {CampVariant::Bonus, 3, 2, true},  {CampVariant::Lab, 2, 9, false},   {CampVariant::Lab, 4, 0, true},
        {CampVariant::Bonus, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Zone::GatePasses(c.variant, c.block, c.quest), c.passes)
            << static_cast<int>(c.variant) << " at (" << c.block << ", " << c.quest << ")";
}

// The start zone used by these tests has one small block with room for one camp, a 10 s timer and
// two slots. The spare slot matters: a fallen camp's slot stays closed for 20 s, the default of
// AddZone, and the refill needs another place meanwhile. The world is a base class, so it is
// complete before this constructor adds the manager and the zone.
class ZonesTest : public ::testing::Test, public silk::test::ZonesWorld
{
protected:
    ZonesTest()
    {
        manager = AddManager();
        start = AddZone(*manager, CampType::Default, true, 0,
                        {{CampVariant::Small, 1, 10.0f, {{30, 0, 30}, {-30, 0, 30}}}});
        tw.Frames(1);
    }
    // Null when the slot is free.
    Camp* CampAt(const Zone& zone, size_t block, size_t slot)
    {
        return zone.blocks[block]._slots[slot].camp.Get();
    }
    // Returns the first camp found in block and slot order, or null if none stands. With two camps
    // standing it can't tell them apart, so such tests use CampAt.
    Camp* OnlyCamp(const Zone& zone)
    {
        for (const ZoneBlock& block : zone.blocks)
            for (const Zones::CampSlot& slot : block._slots)
                if (Camp* camp = slot.camp.Get()) return camp;
        return nullptr;
    }
    Zones::ZonesManager* manager = nullptr;
    Zone* start = nullptr;
};

TEST_F(ZonesTest, NoBlockTicksBeforeTheQuestLineOrAtLevelOne)
{
    above->level = 5;
    // 15 s exceeds the block's 10 s timer, so a count of 0 comes from the closed gate here, and
    // from the level in the next step.
    tw.AdvanceScaled(15);
    EXPECT_EQ(start->blocks[0].CampsCount, 0) << "before the quest line is initialised every gate is closed";
    QuestAt(2, 0);
    above->level = 1;
    tw.AdvanceScaled(15);
    EXPECT_EQ(start->blocks[0].CampsCount, 0) << "level 1 keeps every block idle";
    above->level = 2;
    // Just over one full timer, now that both the gate and the level allow it.
    tw.AdvanceScaled(10.2);
    EXPECT_EQ(start->blocks[0].CampsCount, 1);
}

TEST_F(ZonesTest, ACampStandsItsDefendersComeItFallsWithItsCoreAndItsPlaceRefills)
{
    above->level = 2;
    QuestAt(2, 0);
    // The camp is left to the timer here, while other tests call SpawnCamp directly to skip the
    // wait.
    tw.AdvanceScaled(10.2);
    Camp* camp = OnlyCamp(*start);
    ASSERT_NE(camp, nullptr) << "the block's timer placed a camp in a free slot";
    EXPECT_TRUE(dynamic_cast<Zones::Camps::NotifiedCamp*>(camp)) << "the start zone's small camps show an icon";
    EXPECT_EQ(camp->Type, CampType::Default) << "only the default type below level 3";
    EXPECT_GT(PresetHumans(), 0) << "its defenders stand around it";
    EXPECT_EQ(manager->CampsCount(), 1);
    EXPECT_EQ(manager->GetRandomCamp(CampVariant::Small), camp);
    EXPECT_EQ(manager->GetRandomCamp(CampVariant::Bonus), nullptr);

    // The full block's timer waits while the camp stands.
    tw.AdvanceScaled(20);
    EXPECT_EQ(start->blocks[0].CampsCount, 1);

    int announced = 0;
    // The event is static and shared by all camps, so the counter hears any camp's death. A final
    // value of 1 therefore also means that no other camp was announced.
    engine::ScopedConnection heard = Camp::OnDeath.Add([&announced](Camp*) { ++announced; });
    // Plain pointers are taken while the camp stands, so the same three buildings can be examined
    // after the fall. The checks below treat index 2 as the building outside the core, which rests
    // on there being three structures and two core ones.
    std::vector<CampStructure*> buildings;
    for (const auto& handle : camp->structures)
        buildings.push_back(handle.Get());
    ASSERT_EQ(buildings.size(), 3u);
    ASSERT_EQ(camp->coreStructures.size(), 2u);
    // Sums what the building's providers have been told to hand out. An entry whose provider is
    // gone counts as 0.
    auto pending = [](CampStructure& building)
    {
        int count = 0;
        for (const auto& entry : building.providers)
            count += entry.provider.Get() ? entry.provider->ItemsToAdd() : 0;
        return count;
    };
    // Sums what the building is configured to pay, for comparison with the growth in pending
    // items.
    auto rewards = [](CampStructure& building)
    {
        int count = 0;
        for (const auto& entry : building.providers)
            count += entry.rewardCount;
        return count;
    };
    // Without a reward to pay, the comparison after the fall would hold as 0 = 0 and prove
    // nothing.
    ASSERT_GT(rewards(*buildings[2]), 0);
    const int extraBefore = pending(*buildings[2]);
    // The damage is exactly the remaining health, so reaching 0 must be enough to bring a core
    // building down. The third building is never hit, and its death has to come from the camp.
    for (const auto& core : camp->coreStructures)
        core->GetDamage(core->HealthHandler()->Health(), true);
    EXPECT_TRUE(camp->IsDead());
    EXPECT_TRUE(buildings[2]->IsDead()) << "the third building falls with the core";
    // This check and the upper bound after it together demand equality. If the building owes 3
    // items, pending must grow by 3: a missed payment fails here, and a double one, growing by 6,
    // fails the upper bound.
    EXPECT_GE(pending(*buildings[2]) - extraBefore, rewards(*buildings[2]))
        << "and pays its rewards once, though its fall runs twice";
    EXPECT_LE(pending(*buildings[2]) - extraBefore, rewards(*buildings[2]));
    // Death and its announcement are separate moments: the camp is already dead, but listeners
    // haven't been told yet.
    EXPECT_EQ(announced, 0);
    tw.AdvanceScaled(Camp::ANNOUNCE_DELAY + 0.1);
    EXPECT_EQ(announced, 1) << "announced once, five seconds later";
    EXPECT_TRUE(camp->IsInPool()) << "back in the pool, once, whichever spawners heard it";
    EXPECT_EQ(manager->CampsCount(), 0);
    EXPECT_EQ(start->blocks[0].CampsCount, 0);

    // The fallen camp's place stays closed for the zone's delay; the timer refills a free place.
    tw.AdvanceScaled(10.2);
    EXPECT_EQ(start->blocks[0].CampsCount, 1);
    EXPECT_EQ(start->blocks[0]._slots.size(), 2u);
}

TEST_F(ZonesTest, ACampDestroyedTwiceOverItsPoolLifePaysEachTime)
{
    above->level = 2;
    QuestAt(2, 0);
    start->SpawnCamp(start->blocks[0]);
    Camp* camp = OnlyCamp(*start);
    ASSERT_NE(camp, nullptr);
    CampStructure* extra = camp->structures[2].Get();
    // Two rounds of fall, pooling and return. State left over from the first life, such as a death
    // flag or a building's health, would show in the second.
    for (int life = 0; life < 2; ++life)
    {
        SCOPED_TRACE(life);
        for (const auto& core : camp->coreStructures)
            core->GetDamage(100000, true);
        EXPECT_TRUE(extra->IsDead());
        tw.AdvanceScaled(Camp::ANNOUNCE_DELAY + 0.1);
        ASSERT_TRUE(camp->IsInPool());
        // 20.1 s reopens the old slot, but it is also longer than the block's 10 s timer, which
        // may place a camp during the wait. OnlyCamp then simply takes the camp that stands.
        tw.AdvanceScaled(start->releaseSlotDelay + 0.1);
        camp = nullptr;
        start->SpawnCamp(start->blocks[0]);
        camp = OnlyCamp(*start);
        ASSERT_NE(camp, nullptr);
        EXPECT_FALSE(camp->IsDead());
        for (const auto& handle : camp->structures)
            EXPECT_FALSE(handle->IsDead()) << "a camp from the pool stands whole";
        // Read again from the camp now standing, because the pool may hand out a different one
        // than before.
        extra = camp->structures[2].Get();
    }
}

TEST_F(ZonesTest, PotionsStayOnlyOnCampsSetUpAtTheirQuestAndLeaveWhenAnotherCampFalls)
{
    above->level = 2;
    // Counts provider entries of the potion type, not the potions that each would give.
    auto potions = [](Camp& camp)
    {
        int count = 0;
        for (const auto& handle : camp.structures)
            for (const auto& entry : handle->providers)
                count += entry.type == PickupObjects::Providers::RewardType::HealPotion ? 1 : 0;
        return count;
    };
    QuestAt(2, 0);
    start->SpawnCamp(start->blocks[0]);
    tw.Frames(2);
    Camp* first = OnlyCamp(*start);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(potions(*first), 2) << "at (2, 0) the core buildings keep their potions";
    // The block was built for one camp. It needs room for two, so that one can fall while the
    // other stands.
    start->blocks[0].MaxCampsCount = 2;
    // The quest moves on while the first camp stands, so the two camps differ only in the position
    // at which they were set up.
    QuestAt(2, 1);
    start->SpawnCamp(start->blocks[0]);
    tw.Frames(2);
    // The test doesn't rely on which slot a spawn picks: the second camp is in the slot that the
    // first doesn't hold.
    Camp* second = start->blocks[0]._slots[0].camp.Get() == first ? CampAt(*start, 0, 1) : CampAt(*start, 0, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(potions(*second), 0) << "past (2, 0) no potion is set up";
    for (const auto& core : second->coreStructures)
        core->GetDamage(100000, true);
    tw.AdvanceScaled(Camp::ANNOUNCE_DELAY + 0.1);
    // The first camp was never hit. It loses its potions only through hearing of the other's
    // death.
    EXPECT_EQ(potions(*first), 0) << "another camp's fall takes the potion away";
}

TEST_F(ZonesTest, AZoneUnlocksAtItsLevelWithTheFenceTheCampsAndOneMessage)
{
    // Three zones separate the cases: two share unlock level 3, so their openings must queue, and
    // the third, at level 7, must not react to the same level-up.
    Zone* forest = AddZone(*manager, CampType::Woodcutter, false, 3,
                           {{CampVariant::Small, 2, 60.0f, {{0, 0, 80}, {30, 0, 80}, {-30, 0, 80}}},
                            {CampVariant::Bonus, 1, 300.0f, {{20, 0, 105}}}});
    Zone* mines = AddZone(*manager, CampType::Mine, false, 3, {{CampVariant::Small, 1, 60.0f, {{80, 0, 0}}}});
    Zone* quarry = AddZone(*manager, CampType::Shaft, false, 7, {{CampVariant::Small, 1, 60.0f, {{0, 0, -80}}}});
    auto* line = tw.Add<UI::EventPopUpText>("Popup");
    engine::Text* popup = line->GetGameObject().AddComponent<engine::Text>();
    line->text = engine::Handle<engine::Text>(popup);
    // The text sits on the same object as the popup component, and it starts hidden so that its
    // appearance can be noticed.
    popup->GetGameObject().SetActive(false);
    manager->popupText = engine::Handle<engine::Component>(line);
    QuestAt(2, 0);
    // Two frames at level 2 let the manager take this as its starting level. The change to 3 is
    // then seen as a level-up and not as the first reading.
    above->level = 2;
    tw.Frames(2);
    EXPECT_FALSE(forest->IsEnabled) << "the level the game was restored at opens nothing by itself";
    // The height is taken before the unlock, as the sinking is measured against it.
    const float fenceY = forest->fence->Position().y;
    above->level = 3;  // the level-up
    tw.Frames(1);
    EXPECT_TRUE(forest->IsEnabled);
    EXPECT_TRUE(mines->IsEnabled);
    EXPECT_FALSE(quarry->IsEnabled) << "its level is not reached";
    // 8.4 s in all: enough for the first fence to go and its camps to stand, but too early for the
    // second zone, so the mines' fence and the message are still as they were.
    tw.AdvanceScaled(5.0 + 2.0 + 0.3 + 1.0 + 0.1);
    EXPECT_FALSE(forest->fence->GetGameObject().ActiveSelf()) << "the first zone's fence sank after 5 + 2 s";
    EXPECT_LT(forest->fence->Position().y, fenceY - 1.9f);
    EXPECT_EQ(forest->blocks[0].CampsCount, 2) << "the small block fills its first MaxCampsCount places";
    EXPECT_EQ(forest->blocks[1].CampsCount, 1) << "and the bonus block its place";
    // Two camps for three slots: the maximum decides how many are placed, not the number of slots.
    EXPECT_EQ(forest->blocks[0]._slots[2].isFree, true) << "places past the maximum stay free";
    EXPECT_EQ(OnlyCamp(*forest)->Type, CampType::Woodcutter);
    EXPECT_TRUE(mines->fence->GetGameObject().ActiveSelf()) << "the second zone follows 2 s later";
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
    tw.AdvanceScaled(2.0 + 0.1);
    EXPECT_FALSE(mines->fence->GetGameObject().ActiveSelf());
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf()) << "one message after both";
    EXPECT_EQ(popup->GetText(), "New zone is unlocked");
    // The message's visible time, its glow delay and its fade run one after another, so all three
    // must pass before the text is hidden.
    tw.AdvanceScaled(manager->popupTextVisibleTime + UI::EventPopUpText::GLOW_DELAY +
                     UI::EventPopUpText::FADE_DURATION + 0.1);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "the message fades out after its time";
}

TEST_F(ZonesTest, ZonesSaveTheirCampsAndTimersAndCatchUpFromTheSavedMoment)
{
    Zone* forest = AddZone(*manager, CampType::Woodcutter, false, 3,
                           {{CampVariant::Small, 3, 60.0f, {{0, 0, 80}, {30, 0, 80}, {-30, 0, 80}}}});
    above->level = 4;
    QuestAt(2, 0);
    std::vector<Saves::ZoneData> none = manager->CastData();
    // The forest's level is reached, yet it has no record: saving goes by whether a zone is
    // enabled, not by the player's level.
    ASSERT_EQ(none.size(), 1u) << "only enabled zones: the start zone";
    EXPECT_FALSE(none[0].locked);

    const engine::DateTime now = tw.World().DateClock().UtcNow();
    // The expected value is the saved time less the time away. 30 - 10 leaves 20. 30 - 50 falls
    // below 0 and reads as -1, a timer that has run out. A negative absence is taken as 0, so the
    // full 30 stays.
    struct Case
    {
        const char* name;
        double savedSecondsAgo;
        float savedLeft;
        float expectedLeft;
    } cases[] = {
        {"50 s later, 30 s were left: it ends at the next tick", 50, 30, -1},
        {"10 s later", 10, 30, 20},
        {"a clock set back counts as no time away", -3600, 30, 30},
        {"a huge gap only runs it out", 1e9, 30, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Saves::SaveData data;
        // The saved moment is placed relative to the world's own clock, so the gap is exact. A
        // negative number of seconds puts it in the future.
        data.time.offline = Saves::SaveDates::Format(now - engine::TimeSpan::FromSeconds(c.savedSecondsAgo));
        Saves::ZoneData record;
        record.id = forest->ID;
        record.sml = 2;
        record.smlTime = c.savedLeft;
        data.zones.push_back(record);
        // A fresh zone per case, as after a new start.
        Zone* zone = AddZone(*manager, CampType::Woodcutter, false, 3,
                             {{CampVariant::Small, 3, 60.0f, {{0, 0, 80}, {30, 0, 80}, {-30, 0, 80}}}});
        // Each zone gets its own ID, so the record must be pointed at the zone of this case. With
        // the forest's ID, Load would restore the forest and leave the new zone shut.
        data.zones[0].id = zone->ID;
        manager->Load(data);
        EXPECT_TRUE(zone->IsEnabled);
        EXPECT_EQ(zone->blocks[0].CampsCount, 2) << "the saved camps stand again";
        EXPECT_NEAR(zone->blocks[0].timer.Remained(), c.expectedLeft, 0.01);
        const Saves::ZoneData saved = zone->CastData();
        EXPECT_EQ(saved.sml, 2);
        // A timer that ran out reads -1 while live, but that value must not reach the save.
        EXPECT_GE(saved.smlTime, 0.0f) << "never saved below 0";
        EXPECT_FALSE(saved.locked);
    }
    (void)forest;
}

TEST_F(ZonesTest, AZoneNeverSavedWhoseLevelIsReachedOpensItsFenceButStaysLocked)
{
    Zone* forest = AddZone(*manager, CampType::Woodcutter, false, 3,
                           {{CampVariant::Small, 1, 60.0f, {{0, 0, 80}}}});
    above->level = 5;
    QuestAt(2, 0);
    // An empty save has no record for the forest, so only the player's level, 5 against the needed
    // 3, speaks for opening it.
    manager->Load(Saves::SaveData{});
    tw.AdvanceScaled(1.5);
    EXPECT_FALSE(forest->IsEnabled);
    EXPECT_FALSE(forest->fence->GetGameObject().ActiveSelf());
    EXPECT_EQ(forest->blocks[0].CampsCount, 1) << "its camps stand after the fence";
    // The one record is the start zone's. An open fence and standing camps aren't enough: a zone
    // is saved only once it is enabled.
    EXPECT_EQ(manager->CastData().size(), 1u) << "not saved until a level-up unlocks it";
}

TEST_F(ZonesTest, ATutorialSpawnWithoutSuchABlockSpawnsNothingAndReports)
{
    // The only zone has a single small block, so no block matches a lab. The report names the
    // variant by its enum number.
    manager->TutorialSpawn(CampVariant::Lab);
    EXPECT_TRUE(tw.Log().Contains("has no block of camp variant 2"));
    EXPECT_EQ(manager->CampsCount(), 0);
}

TEST_F(ZonesTest, StaticEventSubscribersLeaveWithTheirObjects)
{
    above->level = 2;
    QuestAt(2, 0);
    // The second zone exists only to be destroyed. Level 99 keeps it from unlocking in the
    // meantime.
    Zone* other = AddZone(*manager, CampType::Default, false, 99, {{CampVariant::Small, 1, 60.0f, {{0, 0, 80}}}});
    start->SpawnCamp(start->blocks[0]);
    Camp* camp = OnlyCamp(*start);
    ASSERT_NE(camp, nullptr);
    // The other zone's spawner goes with its object. The frame after this lets the removal finish
    // before the camp's death is announced, since a subscription left behind would be called on an
    // object that no longer exists.
    tw->Destroy(&other->GetGameObject());
    tw.Frames(1);
    for (const auto& core : camp->coreStructures)
        core->GetDamage(100000, true);
    tw.AdvanceScaled(Camp::ANNOUNCE_DELAY + 0.1);
    EXPECT_TRUE(camp->IsInPool()) << "the living spawners still pool the camp; the destroyed ones are gone";
}

} // namespace
