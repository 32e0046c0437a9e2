// The player's spider on the game's own content: set-up, the machine's table and guards, the attack slot,
// movement in the physics step, and the subscriptions that end with the spider.

#include "engine/json/Json.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/StickMovement.h"
#include "game/player/components/SkinController.h"
#include "game/ui/hud/CustomJoystick.h"
#include "tests/game/player/PlayerFixture.h"

#include <cmath>

namespace
{

using silk::test::PlayerFixture;
using namespace Player::StateMachine::States;
using P = Player::Data::Upgrades::PlayerUpgrade::Parameter;

// Adds nothing to PlayerFixture; the empty subclass only gives these tests a suite name of their
// own.
class PlayerSpider : public PlayerFixture
{
};

TEST_F(PlayerSpider, StartsThroughTheResurrectionIntoIdleSetUpFromTheModel)
{
    BootToGame();
    // Either state is accepted, so the test does not depend on how far the machine has come when
    // the boot returns.
    EXPECT_TRUE(StateName() == "InitState" || StateName() == "ResurrectState") << StateName();
    // Recording has to start before the wait, so that the entry into IdleState is in the list when
    // back() reads it; back() on an empty vector is undefined.
    RecordStates();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }));
    EXPECT_EQ(entered.back(), "IdleState");
    Player::Player& spider = *Spider();
    EXPECT_EQ(SlotName(), "AttackState") << "branch 0 bites plainly";
    EXPECT_EQ(spider.playerHealth->MaxHealth(), spider.Model()->GetParameterValue(P::Health));
    EXPECT_EQ(spider.playerHealth->Health(), spider.playerHealth->MaxHealth());
    EXPECT_EQ(spider.stack->Capacity(), spider.Model()->GetParameterValue(P::Capacity));
    EXPECT_EQ(spider.skinController->CurrentSkin(), "0/1");
    EXPECT_EQ(Units().Player(), &spider) << "the registry holds the player on the spider side";
}

TEST_F(PlayerSpider, WorkRequestsAreHonouredOnlyFromIdle)
{
    BootToIdle();
    std::vector<std::string>& states = RecordStates();
    Stick(1, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "MovementState"; }, 10));
    // The targets are null because only the refusal is under test: none of these requests may get
    // as far as using its target.
    Machine().ToPlantingState(nullptr);
    Machine().ToPurchasingState(nullptr);
    Machine().ToBuildingWebState(nullptr);
    Machine().ToLongActionState(1.0f, [] {});
    // A request that was accepted would show in the state after a frame, so one has to pass before
    // the name is read.
    Frame();
    EXPECT_EQ(StateName(), "MovementState") << "a moving spider starts no work";
    Stick(0, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 10));

    bool acted = false;
    // The same request as the refused one above, now from idle. The lambda writes to a local of
    // this test, so the wait for idle further down also makes sure it has run while that local
    // exists.
    Machine().ToLongActionState(2.0f, [&] { acted = true; });
    Frames(2);
    // The list also holds the movement and idle entries from the first half, so the state is
    // searched for and not expected at a fixed place.
    EXPECT_NE(std::find(states.begin(), states.end(), "LongActionState"), states.end());
    EXPECT_FALSE(acted);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 200));
    EXPECT_TRUE(acted) << "the long action's end runs its action";
}

TEST_F(PlayerSpider, DeathIsHonouredFromAnyStateAndHoldsLevelUps)
{
    BootToIdle();
    Stick(1, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "MovementState"; }, 10));
    // The spider is killed through its health and not by a request to the machine, so the link
    // between the two is covered as well.
    Spider()->playerHealth->ChangeHealth(-1000, false);
    Frame();
    EXPECT_EQ(StateName(), "DeathState") << "the health's death reaches the machine";
    Stick(0, 0);

    // Recording starts only after the death, so an empty list later proves that no state was
    // entered during the five frames, not even one that was left again at once.
    std::vector<std::string>& states = RecordStates();
    Machine().ToLevelUpState();
    Machine().ToMutationState();
    Frames(5);
    EXPECT_EQ(StateName(), "DeathState") << "a dead spider neither levels up nor mutates";
    // The refused requests are not dropped: the machine keeps one to be made later.
    EXPECT_TRUE(Machine().HasHeldRequest());
    EXPECT_TRUE(states.empty());

    Machine().ToDeathState();
    Frame();
    EXPECT_EQ(StateName(), "DeathState") << "death from death is honoured too";
}

TEST_F(PlayerSpider, ALevelUpDuringTheStartWaitsForIdle)
{
    BootToGame();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "ResurrectState"; }));
    // The start fills the slot with the tree's branch once the initial state is over.
    Frame();
    // Recording starts inside ResurrectState, so the first entry on the list is the idle state
    // that follows it.
    std::vector<std::string>& states = RecordStates();
    Machine().ToLevelUpState(2, true);
    EXPECT_EQ(SlotName(), "SpikesAttackState") << "the branch's attack takes the slot at once";
    // The second request replaces the held one and does not queue behind it. Branch 2 and then
    // branch 1 are asked for, yet a single LevelUpState follows, and the slot ends on branch 1's
    // poison attack.
    Machine().ToLevelUpState(1, false);
    // The wait counts entries and does not look at the state's name, because IdleState comes twice
    // and the name alone would end the wait before the level-up.
    ASSERT_TRUE(FramesUntil([&states] { return states.size() >= 3; }));
    EXPECT_EQ((std::vector<std::string>(states.begin(), states.begin() + 3)),
              (std::vector<std::string>{"IdleState", "LevelUpState", "IdleState"}))
        << "the latest held request is made when the spider becomes idle";
    EXPECT_EQ(SlotName(), "PoisonAttackState");
    EXPECT_FALSE(Machine().HasHeldRequest());
}

TEST_F(PlayerSpider, TheAttackSlotFollowsTheBranchAndKeepsItsOccupantForUnknownIds)
{
    BootToIdle();
    struct Case
    {
        int branch;
        const char* slot;
    };
    // The order of the cases matters, since each one starts with the slot the last one left.
    // Branch 0 puts the plain attack back and branch 2 the spikes, so for 3 and -1 the expected
    // spikes can only be the occupant that was kept.
    for (const Case& c :
         {Case{1, "PoisonAttackState"}, Case{2, "SpikesAttackState"}, Case{0, "AttackState"},
          Case{2, "SpikesAttackState"}, Case{3, "SpikesAttackState"}, Case{-1, "SpikesAttackState"}})
    {
        Spider()->ChangeBranch(c.branch, false);
        EXPECT_EQ(SlotName(), c.slot) << "branch " << c.branch;
        // Lets any state the change has set off run out, so that the next case starts from idle.
        FramesUntil([this] { return StateName() == "IdleState"; });
    }
    // The last known branch was 2, so its attack must be the very object in the slot, not just one
    // of the same name.
    EXPECT_EQ(Machine().AttackOf(2), Machine().AttackSlot());
    EXPECT_NE(Machine().AttackOf(0), Machine().AttackOf(2));
    EXPECT_TRUE(tw.Log().Contains("Branch 3 has no attack"));
}

TEST_F(PlayerSpider, TheStickMovesTheSpiderTurnedForTheCameraAtABoundedSpeed)
{
    BootToIdle();
    engine::Transform& root = Spider()->GetTransform();
    // A copy, not a reference: root follows the spider, so the starting point has to be kept by
    // value.
    const engine::Vector3 start = root.Position();
    Stick(1, 0);
    Seconds(2.0);
    const engine::Vector3 moved = root.Position() - start;
    // The stick's right, turned 30 degrees about the vertical for the camera.
    const float angle = std::atan2(-moved.z, moved.x) * 180.0f / 3.14159265f;
    // Right is (1, 0, 0); turned by 30 degrees it becomes about (0.87, 0, -0.5). The z part is
    // negated before atan2, so this gives atan2(0.5, 0.87), which is +30 degrees.
    EXPECT_NEAR(angle, 30.0f, 0.5f);
    EXPECT_FLOAT_EQ(root.Position().y, start.y) << "the spider stays on the ground";
    const float speed = Body().Velocity().Magnitude();
    // A step's push adds Speed * step / mass to the velocity and drag takes about velocity * drag
    // * step away. The two balance at Speed / (mass * drag), whatever the step's length. With a
    // Speed of 60, a mass of 2 and a drag of 5, for example, the spider would level off at 6.
    const float bound = Spider()->Model()->GetParameterValue(P::Speed) / (Body().Mass() * Body().Drag());
    // After two seconds the spider must be near that speed, or the upper bound below would hold
    // even for one that hardly moves.
    EXPECT_GT(speed, 0.8f * bound);
    EXPECT_LE(speed, bound * 1.01f) << "drag bounds the speed";
    const engine::Vector3 facing = Spider()->body->Forward();
    EXPECT_NEAR(std::atan2(-facing.z, facing.x) * 180.0f / 3.14159265f, 30.0f, 1.0f)
        << "the body faces the way";

    Stick(0, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 10));
    // Compared with exactly zero on purpose: drag alone only brings the velocity closer to zero,
    // so this passes only if the velocity is cleared.
    EXPECT_EQ(Body().Velocity().SqrMagnitude(), 0.0f) << "releasing the stick stops the spider at once";
}

TEST_F(PlayerSpider, MovementStandsStillWhileTheGameIsPaused)
{
    BootToIdle();
    engine::Transform& root = Spider()->GetTransform();
    // The pause comes before the stick, so no step of normal length can move the spider before its
    // start is noted.
    GameManager::Instance()->PauseGame(true);
    Stick(0, 1);
    const engine::Vector3 start = root.Position();
    Frames(60);
    EXPECT_EQ(StateName(), "MovementState") << "the stick is read with a zero step";
    EXPECT_EQ(root.Position().x, start.x);
    EXPECT_EQ(root.Position().z, start.z);
    GameManager::Instance()->PauseGame(false);
    // The stick is still held from before, so the same input that did nothing in 60 paused frames
    // must now move the spider.
    Frames(30);
    EXPECT_GT((root.Position() - start).Magnitude(), 0.5f);
}

TEST_F(PlayerSpider, ABarelyTouchedStickMovesWithoutTurning)
{
    BootToIdle();
    engine::Transform& body = *Spider()->body.Get();
    const float speed = static_cast<float>(Spider()->Model()->GetParameterValue(P::Speed));
    struct Case
    {
        engine::Vector3 direction;
        bool turns;
    };
    // At a length of 0.00001 the stick still counts as touched, but the direction has no look rotation.
    for (const Case& c : {Case{{0.00001f, 0, 0}, false}, Case{{0, 0, 0}, false}, Case{{0, 0, 1}, true}})
    {
        // Each case starts from no rotation, so a y part found afterwards comes from this one
        // step.
        body.SetRotation(engine::Quaternion::Identity);
        const int64_t forces = Body().AppliedForceCount();
        // The body already looks along z at the start, so the last case can turn only because the
        // step itself turns the direction before facing it.
        Player::StickMovement::Step(c.direction, &Body(), &body, 15.0f, speed, 0.02f);
        const engine::Quaternion after = body.Rotation();
        // NaN is unequal to zero, so without this check a broken rotation would count as a turn in
        // the last case.
        EXPECT_FALSE(std::isnan(after.x) || std::isnan(after.y) || std::isnan(after.z) ||
                     std::isnan(after.w));
        EXPECT_EQ(after.y != 0.0f, c.turns) << c.direction.x << ", " << c.direction.z;
        EXPECT_EQ(Body().AppliedForceCount(), forces + 1) << "the push is made whatever the turn";
        const engine::Vector3 push = Body().LastAppliedForce().value;
        // The push scales with the stick's length, the step of 0.02 and the speed. At a speed of
        // 100 a full stick gives 2 and an untouched one gives 0, which is still counted as a push.
        EXPECT_NEAR(push.Magnitude(), c.direction.Magnitude() * 0.02f * speed, 1e-6f);
    }
}

TEST_F(PlayerSpider, OnlyTheLivingSpiderHearsTheTreeAndTheUpgradesAfterAReload)
{
    BootToIdle();
    // Both references are taken before the reload and used after it, so the test relies on these
    // two objects outliving the scene.
    auto& mutations = Mutations();
    auto& upgrades = Upgrades();
    const size_t branchSubscribers = mutations.OnChangeBranch.SubscriberCount();
    const size_t upgradeSubscribers = upgrades.OnUpgradeLevelUp.SubscriberCount();
    // The game scene again: the old spider goes, a new one comes.
    tw->Scenes().LoadSceneNow(tw->Scenes().BuildList().front());
    // The order of the conditions matters: while the scene starts there may be no game manager or
    // spider yet, and StateName() is asked only once both are there.
    ASSERT_TRUE(FramesUntil(
        [this]
        {
            return GameManager::Instance() && GameManager::Instance()->Initialized() && Spider() &&
                   StateName() == "IdleState";
        }));
    // Equal counts rule out both mistakes: a subscription left by the old spider would raise the
    // count, and one the new spider failed to make would lower it.
    EXPECT_EQ(mutations.OnChangeBranch.SubscriberCount(), branchSubscribers);
    EXPECT_EQ(upgrades.OnUpgradeLevelUp.SubscriberCount(), upgradeSubscribers);
    // The events are raised by hand. A handler left behind by the old spider would run here on an
    // object that is gone.
    mutations.OnChangeBranch.Raise(1, false);
    upgrades.OnUpgradeLevelUp.Raise(P::Damage, 1);
    EXPECT_EQ(SlotName(), "PoisonAttackState");
}

TEST_F(PlayerSpider, EveryTriggerRunsTheContactChecksInTheirOrderAndLeavingClearsTheMarks)
{
    BootToIdle();
    using Order = Player::Player::ContactOrder;
    std::vector<std::string> calls;
    // Registered out of their order; each check removed again when the test ends.
    struct Registered
    {
        std::vector<uint64_t> ids;
        // The checks are registered on the class and not on one spider, so they would outlive the
        // test while holding references to its locals. A destructor also covers the ASSERT_TRUE
        // below, which returns from the test when it fails.
        ~Registered()
        {
            for (uint64_t id : ids)
                Player::Player::UnregisterContact(id);
        }
    } registered;
    // The spider stands in the ground's collider too: the checks act on the zone only.
    engine::Collider* zoneCollider = nullptr;
    // The lambda captures zoneCollider by reference, so it sees the value set further down. Until
    // then the pointer is null and no collider's address matches it.
    registered.ids.push_back(Player::Player::RegisterContact(Order::Tower,
                                                             [&](Player::Player&, engine::Collider& c)
                                                             {
                                                                 if (&c == zoneCollider) calls.push_back("tower");
                                                             }));
    registered.ids.push_back(Player::Player::RegisterContact(Order::Barn,
                                                             [&](Player::Player&, engine::Collider& c)
                                                             {
                                                                 if (&c == zoneCollider) calls.push_back("barn");
                                                             }));
    registered.ids.push_back(Player::Player::RegisterContact(Order::PurchasingArea,
                                                             [&](Player::Player& p, engine::Collider& c)
                                                             {
                                                                 if (&c != zoneCollider) return;
                                                                 p.IsOnPurchasingArea = true;
                                                                 calls.push_back("area");
                                                             }));
    // An id of 0 means that nothing was registered, so there is nothing to remove later.
    EXPECT_EQ(Player::Player::RegisterContact(Order::Skull, nullptr), 0u) << "an empty check is not kept";

    engine::GameObject* zone = tw.Create("Zone");
    zone->GetTransform().SetPosition(Spider()->GetTransform().Position());
    auto* trigger = zone->AddComponent<engine::SphereCollider>();
    trigger->SetTrigger(true);
    trigger->SetRadius(1.0f);
    // Set last, once the trigger is fully set up; from here on the checks record their calls.
    zoneCollider = trigger;
    ASSERT_TRUE(FramesUntil([&calls] { return calls.size() >= 3; }, 10));
    // Registered as tower, barn, area but run as barn, area, tower, so ContactOrder decides and
    // not the time of registration. Only the first three calls are compared, since the checks may
    // run again while the contact lasts.
    EXPECT_EQ((std::vector<std::string>(calls.begin(), calls.begin() + 3)),
              (std::vector<std::string>{"barn", "area", "tower"}));
    EXPECT_TRUE(Spider()->IsOnPurchasingArea);
    // No check in this test sets this mark, so it is set by hand to give the leaving something to
    // clear.
    Spider()->SetInOvipositorArea(true);

    // 50 units away is far outside the trigger's radius of 1, so the contact is sure to end.
    zone->GetTransform().SetPosition(Spider()->GetTransform().Position() + engine::Vector3(50, 0, 0));
    Frames(3);
    EXPECT_FALSE(Spider()->IsOnPurchasingArea) << "leaving a trigger clears the marks";
    EXPECT_FALSE(Spider()->InOvipositorArea());

    for (uint64_t id : registered.ids)
        Player::Player::UnregisterContact(id);
    // Emptied so that the destructor does not remove the same ids a second time.
    registered.ids.clear();
    calls.clear();
    // The zone goes back to the place where it set the checks off before, so silence now can only
    // come from their removal.
    zone->GetTransform().SetPosition(Spider()->GetTransform().Position());
    Frames(3);
    EXPECT_TRUE(calls.empty()) << "a removed check runs no more";
}

TEST_F(PlayerSpider, TheSaveWritesThePlayerOnlyPastTheFirstBlock)
{
    struct Case
    {
        int block;
        bool written;
    };
    // The two runs differ only in the quest block. With block 0 the stored level and experience
    // stay at the loaded 0 and 0; with block 2 they become 1 and 7.
    for (const Case& c : {Case{0, false}, Case{2, true}})
    {
        // The save has to be in place before the boot, which reads it.
        StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": )" + std::to_string(c.block) +
                   R"(, "questID": 1, "progress": 0}, "player": {"currentBranchId": 0,
                   "mutationBranches": [{"id": 0, "level": 1, "experience": 0}],
                   "parameterUpgrades": [{"parameterType": 1, "parameterLevel": 0}]}})");
        BootToIdle();
        Upgrades().UpgradeLevelUp(P::Damage);
        Spider()->experience->Add(7);
        GameManager::Instance()->Save(true);
        engine::Json stored;
        ASSERT_TRUE(engine::ParseJson(StoredSaves(), stored, nullptr));
        // -1 matches neither expected level, so a missing record fails the test and cannot pass as
        // level 0.
        int damageLevel = -1;
        for (const engine::Json& record : stored["player"]["parameterUpgrades"])
            if (record["parameterType"] == 1) damageLevel = record["parameterLevel"].get<int>();
        EXPECT_EQ(damageLevel, c.written ? 1 : 0) << "block " << c.block;
        EXPECT_EQ(stored["player"]["mutationBranches"][0]["experience"].get<int>(), c.written ? 7 : 0)
            << "block " << c.block;
    }
}

} // namespace
