// The spider's experience, stack, health and attacks on the game's own content.

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/components/SkinController.h"
#include "game/player/data/mutations/Branch.h"
#include "game/ui/hud/ExperienceBar.h"
#include "game/ui/hud/HealPotion.h"
#include "game/ui/hud/Potions.h"
#include "game/world/units/IArmyUnit.h"
#include "game/world/units/IHumanUnit.h"
#include "game/world/units/IPoisonable.h"
#include "game/world/units/IWrappable.h"
#include "tests/game/player/PlayerFixture.h"

#include <algorithm>

namespace
{

using silk::test::PlayerFixture;
using namespace Player::StateMachine::States;
using P = Player::Data::Upgrades::PlayerUpgrade::Parameter;
using Branch = Player::Data::Mutations::Branch;

/// A human with health that counts its poisonings; once dead it lies there to be wrapped.
class TargetHuman final : public engine::Component,
                          public IHealth,
                          public IPoisonable,
                          public Units::IHumanUnit,
                          public Units::IWrappable
{
    SILK_TYPE(TargetHuman)
public:
    int poisonings = 0;
    ::HealthHandler* HealthHandler() const override { return GetComponent<::HealthHandler>(); }
    float DamageRadiusModifier() const override { return 0.5f; }
    void GetDamage(int damage, bool playerAttack) override
    {
        // A dead target takes no further damage, so its health stays where the killing blow left
        // it and its death is not raised again.
        if (::HealthHandler* health = HealthHandler(); health && !health->IsDead())
            health->ChangeHealth(-damage, playerAttack);
    }
    void Death(bool) override {}
    // It never reports itself as poisoned, so an attack that checks this beforehand still poisons
    // it at each swing and the counter can be compared with the number of swings.
    bool IsPoisoned() const override { return false; }
    void Poisoning() override { ++poisonings; }
    void StopPoisoning() override {}
    bool IsPreset() const override { return false; }
    void Kill() override {}
    void ReturnToPool() override {}
    engine::Event<>& OnCocoonCreated() override { return cocoonCreated; }
    bool IsCocoonFilled() const override { return false; }
    // The callback is dropped and never called, so this double does not report the end of the
    // turning.
    void RotateToSpider(engine::Transform&, const engine::Vector3&, Stack&, float,
                        const std::function<void()>&) override
    {
    }
    void BackOnGround() override {}

private:
    engine::Event<> cocoonCreated;
};

/// An army spider with health, adult or baby, for the group heal.
class HealedSpider final : public engine::Component, public IHealth, public Units::IArmyUnit
{
    SILK_TYPE(HealedSpider)
public:
    Spiders::Data::SpiderType kind = Spiders::Data::SpiderType::Warrior;
    ::HealthHandler* HealthHandler() const override { return GetComponent<::HealthHandler>(); }
    float DamageRadiusModifier() const override { return 0.5f; }
    // Hits are ignored, so only the test's direct changes and the potion move this spider's
    // health.
    void GetDamage(int, bool) override {}
    void Death(bool) override {}
    // Only this kind differs between the placed spiders; the config type below is Warrior for all
    // of them. A heal that spares the baby must therefore go by this one.
    Spiders::Data::SpiderType ArmyKind() const override { return kind; }
    Spiders::Data::SpiderType ConfigType() const override { return Spiders::Data::SpiderType::Warrior; }
    bool IsFromCage() const override { return false; }
};

class PlayerParts : public PlayerFixture
{
protected:
    Player::Components::PlayerExperience& Exp() { return *Spider()->experience.Get(); }
    Branch& Current() { return *Mutations().CurrentBranch(); }
    /// The current branch reshaped: thresholds, level, experience and children.
    void Shape(std::vector<int> thresholds, int level, int experience, std::vector<int32_t> children)
    {
        // Level n runs from threshold n - 1 to threshold n: with {0, 100, 200, 300}, level 2
        // covers 100 to 200. Init has to come after the writes, because the experience component
        // takes its values from the branch there.
        Branch& b = Current();
        b.PlayerLevels.clear();
        for (int t : thresholds)
            b.PlayerLevels.push_back({"", t});
        b.Level = level;
        b.Experience = experience;
        b.ChildrenIds = std::move(children);
        Exp().Init();
    }
    // The target is registered with the units manager last, when its health and place are already
    // set, so the spider can't notice a half-made one. The default offset of 2 puts it within
    // reach, and an idle spider attacks it within a few frames.
    TargetHuman* Target(float health, engine::Vector3 offset = {2, 0, 0})
    {
        engine::GameObject* object = tw.Create("Target");
        auto* handler = object->AddComponent<::HealthHandler>();
        handler->SetMaxHealth(static_cast<int>(health));
        handler->ResetHealth();
        auto* target = object->AddComponent<TargetHuman>();
        object->GetTransform().SetPosition(Spider()->GetTransform().Position() + offset);
        Units().AddHuman(target);
        return target;
    }
    int Health(TargetHuman* t) { return t->HealthHandler()->Health(); }
    int Damage() { return Spider()->Model()->GetParameterValue(P::Damage); }
    /// Plays one swing's worth of time.
    void Swing() { Seconds(Spider()->Model()->AttackDelay + 1.0 / 60.0); }
};

TEST_F(PlayerParts, ExperienceGainsLevelUpOnceAndStopAtTheEndOfALeaf)
{
    BootToIdle();
    int levelUps = 0;
    int mutations = 0;
    Exp().OnLevelUp.Add([&] { ++levelUps; });
    Exp().OnMutation.Add([&] { ++mutations; });

    // 90 + 250 = 340 passes the thresholds 100, 200 and 300 in one go, yet a single level-up is
    // raised and the surplus is kept. The next gain, of just one point, then brings the second.
    Shape({0, 100, 200, 300}, 1, 90, {1, 2});
    Exp().Add(250);
    EXPECT_EQ(levelUps, 1) << "one level per gain";
    EXPECT_EQ(Exp().Experience(), 340);
    EXPECT_EQ(Current().Experience, 340) << "the branch keeps the live value";
    Exp().Add(1);
    EXPECT_EQ(levelUps, 2) << "the next gain takes the level it passed";

    struct Case
    {
        std::vector<int32_t> children;
        int gain;
        int experience;
        int mutations;
    };
    // Both cases gain 30 from 490 with the last threshold at 500. Without children the total is
    // cut to 500 and nothing is raised. With children it stays at 520 and a mutation is asked for
    // instead of a level-up.
    for (const Case& c : {Case{{}, 30, 500, 0}, Case{{1, 2}, 30, 520, 1}})
    {
        mutations = 0;
        levelUps = 0;
        Shape({0, 100, 500}, 2, 490, c.children);
        Exp().Add(c.gain);
        EXPECT_EQ(Exp().Experience(), c.experience);
        EXPECT_EQ(mutations, c.mutations);
        EXPECT_EQ(levelUps, 0);
    }
    Shape({0, 100, 500}, 2, 500, {});
    Exp().Add(5);
    EXPECT_EQ(Exp().Experience(), 500) << "the leaf's last threshold holds";
}

TEST_F(PlayerParts, TheDeathPenaltyTakesAQuarterOfTheSpanNeverBelowTheLevelsStart)
{
    BootToIdle();
    struct Case
    {
        int experience;
        int expected;
    };
    // The span is 200 - 100, so the penalty is 25. 180 falls to 155, while 110 would fall to 85
    // and is held at 100, the start of the level.
    for (const Case& c : {Case{180, 155}, Case{110, 100}, Case{100, 100}})
    {
        Shape({0, 100, 200}, 2, c.experience, {});
        Exp().ResetExperience();
        EXPECT_EQ(Exp().Experience(), c.expected) << "from " << c.experience;
        EXPECT_EQ(Current().Experience, c.expected);
        EXPECT_EQ(Current().Level, 2) << "levels are never lost";
    }
    Shape({0, 100, 200}, 2, 100, {});
    Exp().AddWithCheats(15);
    EXPECT_EQ(Exp().Experience(), 115) << "15 % of a span of 100";
}

TEST_F(PlayerParts, TheStackOpensASlotPerCapacityPurchaseUpToItsModels)
{
    BootToIdle();
    Player::Components::PlayerStack& stack = *Spider()->stack.Get();
    const int models = static_cast<int>(stack._cocoons.size());
    const int start = Spider()->Model()->GetParameterValue(P::Capacity);
    EXPECT_EQ(stack.Capacity(), start);
    // The event is raised directly, two times more than there are models. Its value of 3 is not
    // added: each purchase opens one slot, and the models set the limit.
    for (int i = 0; i < models + 2; ++i)
        Upgrades().OnUpgradeLevelUp.Raise(P::Capacity, 3);
    EXPECT_EQ(stack.Capacity(), models) << "one slot per purchase, never more than the models";
    Upgrades().OnUpgradeLevelUp.Raise(P::Damage, 1);
    EXPECT_EQ(stack.Capacity(), models);

    engine::Transform& origin = Spider()->GetTransform();
    int added = 0;
    stack.OnCocoonAdded.Add([&] { ++added; });
    // One cocoon more than there is room for is offered. It is refused without an event, so the
    // count of events equals the number of models.
    for (int i = 0; i < models + 1; ++i)
        stack.Add(origin);
    EXPECT_EQ(stack.CocoonsCount(), models);
    EXPECT_EQ(added, models);
    stack.UnloadToHole();
    EXPECT_TRUE(stack.IsInUnloading());
    // A second call while the unloading is running must neither restart it nor keep it from
    // ending.
    stack.UnloadToHole();
    Seconds(1.0);
    EXPECT_EQ(stack.CocoonsCount(), 0);
    EXPECT_FALSE(stack.IsInUnloading());
}

TEST_F(PlayerParts, HealthFollowsTheUpgrades)
{
    BootToIdle();
    Player::Components::PlayerHealth& health = *Spider()->playerHealth.Get();
    const int heal = health.Heal();
    const int max = health.MaxHealth();
    // The spider is at full health, and the gain goes to both the maximum and the current value:
    // 100 of 100 would become 120 of 120.
    Upgrades().OnUpgradeLevelUp.Raise(P::Health, 20);
    EXPECT_EQ(health.MaxHealth(), max + 20);
    EXPECT_EQ(health.Health(), max + 20);
    Upgrades().OnUpgradeLevelUp.Raise(P::Regeneration, 3);
    EXPECT_EQ(health.Heal(), heal + 3);
}

TEST_F(PlayerParts, BoughtRegenerationComesBackWithTheRestore)
{
    StoreSaves(R"({"version": "0.1.0", "quest": {"blockID": 2, "questID": 1, "progress": 0},
        "player": {"currentBranchId": 0, "mutationBranches": [{"id": 0, "level": 1, "experience": 0}],
                   "parameterUpgrades": [{"parameterType": 4, "parameterLevel": 2}]}})");
    BootToIdle();
    const int bought = Upgrades().GetUpgradeValue(P::Regeneration);
    // A value above zero is required first; otherwise the sum below would hold even if the upgrade
    // had been lost in the restore.
    EXPECT_GT(bought, 0);
    // The scene's authored heal plus what the restored regeneration is worth, once.
    EXPECT_EQ(Spider()->playerHealth->Heal(), 2 + bought);
}

TEST_F(PlayerParts, TheHealPotionPulsesAtHalfHealthAndHealsTheSpiderAndItsAdultsInReach)
{
    BootToIdle();
    // The potion is hidden until the quest line shows it; it works all the same.
    auto* potion = dynamic_cast<UI::Potions::HealPotion*>(
        (*UI::Potions::Potions::Instance())[UI::Potions::PotionType::Heal]);
    ASSERT_NE(potion, nullptr);
    // The call takes a difference, so this makes the stock exactly two whatever the game started
    // with.
    GameManager::Instance()->ChangeHealPotionsCount(2 - GameManager::Instance()->HealPotions());
    ASSERT_EQ(potion->count, 2);
    EXPECT_TRUE(potion->IsAvailable()) << "potions from none are ready at once";

    Player::Components::PlayerHealth& health = *Spider()->playerHealth.Get();
    const int max = health.MaxHealth();
    struct Case
    {
        int health;
        bool pulses;
    };
    // The limit is inclusive: with a maximum of 100 the potion is still at 51 and pulses at 50.
    // The third case shows that it stops again at full health, and the last leaves the spider at 1
    // for the healing below.
    for (const Case& c : {Case{max / 2 + 1, false}, Case{max / 2, true}, Case{max, false}, Case{1, true}})
    {
        health.SetHealth(c.health);
        // A change of zero keeps the value just set and only runs the path the potion reacts to.
        health.ChangeHealth(0, false);
        EXPECT_EQ(potion->IsBouncing(), c.pulses) << "health " << c.health << " of " << max;
    }

    // Spiders near and far, adult and baby, all hurt.
    struct Placed
    {
        float distance;
        Spiders::Data::SpiderType kind;
        bool healed;
    };
    std::vector<std::pair<HealedSpider*, bool>> spiders;
    // The first spider is near and adult and is healed. Each of the others fails one condition:
    // the child its kind, the knight its distance.
    for (const Placed& p : {Placed{3.0f, Spiders::Data::SpiderType::Warrior, true},
                            Placed{3.0f, Spiders::Data::SpiderType::Child, false},
                            Placed{30.0f, Spiders::Data::SpiderType::Knight, false}})
    {
        engine::GameObject* object = tw.Create("Army");
        auto* handler = object->AddComponent<::HealthHandler>();
        handler->SetMaxHealth(50);
        auto* spider = object->AddComponent<HealedSpider>();
        spider->kind = p.kind;
        object->GetTransform().SetPosition(Spider()->GetTransform().Position() +
                                           engine::Vector3(p.distance, 0, 0));
        Units().AddSpider(spider);
        spiders.emplace_back(spider, p.healed);
    }
    // One frame passes before the damage, so the new components have started. Hurt from a full 50
    // by 40, each spider stands at 10, the value the unhealed ones must keep.
    Frame();
    for (auto& [spider, healed] : spiders)
        spider->HealthHandler()->ChangeHealth(-40, false);
    potion->OnPotionUsed();
    EXPECT_EQ(GameManager::Instance()->HealPotions(), 1) << "one potion is spent at once";
    EXPECT_FALSE(potion->IsAvailable()) << "cooling down";
    // The potion is already spent, but the healing comes later. The spider still has the single
    // point from the last case above and is full only after the wait.
    EXPECT_EQ(health.Health(), 1);
    Seconds(0.6);
    EXPECT_EQ(health.Health(), max);
    for (auto& [spider, healed] : spiders)
        EXPECT_EQ(spider->HealthHandler()->Health(), healed ? 50 : 10) << static_cast<int>(spider->kind);
    EXPECT_FALSE(potion->IsBouncing());

    Spider()->GetDamage(max * 2, false);
    Frame();
    ASSERT_EQ(StateName(), "DeathState");
    // The wait outlasts the cooldown, so the potion can only be unavailable because the spider is
    // dead.
    Seconds(potion->cooldown + 1.0);
    EXPECT_FALSE(potion->IsAvailable()) << "a dead spider drinks nothing";
}

TEST_F(PlayerParts, TheExperienceBarShowsTheLevelAndTheProgressWithinIt)
{
    BootToIdle();
    auto* bar = tw->FindObjectOfType<ExperienceBar>();
    ASSERT_NE(bar, nullptr);
    engine::Slider& slider = *bar->experienceBar.Get();
    engine::Text& counter = *bar->counter.Get();
    engine::Text& header = *bar->experienceHeader.Get();

    // The slider carries absolute experience between the level's ends, 100 to 200, while the text
    // counts within the level: 120 - 100 gives 20/100.
    Shape({0, 100, 200, 300}, 2, 120, {});
    EXPECT_EQ(header.GetText(), std::to_string(Exp().Level()));
    EXPECT_FLOAT_EQ(slider.MinValue(), 100.0f);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 200.0f);
    EXPECT_FLOAT_EQ(slider.Value(), 120.0f);
    EXPECT_EQ(counter.GetText(), "20/100");

    Exp().Add(30);
    EXPECT_EQ(counter.GetText(), "50/100") << "the numbers are final at once";
    EXPECT_LT(slider.Value(), 150.0f) << "the slider fills over time";
    Seconds(5.0);
    EXPECT_NEAR(slider.Value(), 150.0f, 1.0f);

    const int levelBefore = Exp().Level();
    // 150 + 60 = 210 crosses the threshold of 200. Header, limits and text must switch to the
    // level from 200 to 300 at once, with 10 of 100 done.
    Exp().Add(60);
    EXPECT_EQ(Exp().Level(), levelBefore + 1);
    EXPECT_EQ(header.GetText(), std::to_string(levelBefore + 1));
    EXPECT_FLOAT_EQ(slider.MinValue(), 200.0f);
    EXPECT_FLOAT_EQ(slider.MaxValue(), 300.0f);
    EXPECT_EQ(counter.GetText(), "10/100");
    // The level-up show is given time to finish, so that the death below starts from idle and is
    // taken within one frame.
    FramesUntil([this] { return StateName() == "IdleState"; });

    Spider()->GetDamage(Spider()->playerHealth->MaxHealth() * 2, false);
    Frame();
    const float stopped = slider.Value();
    // The points still count after the death: 210 + 50 gives 60/100 in the text, while the slider
    // stays where it was.
    Exp().Add(50);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(slider.Value(), stopped) << "a dead spider's bar does not fill";
    EXPECT_EQ(counter.GetText(), "60/100");
}

TEST_F(PlayerParts, AHitShowsNothingWhenItKillsAndNothingWhileInvincible)
{
    BootToIdle();
    Player::Components::PlayerHealth& health = *Spider()->playerHealth.Get();
    health.SetInvincible();
    Spider()->GetDamage(5, false);
    EXPECT_EQ(health.Health(), health.MaxHealth());
    // The invincibility lasts about five seconds, so just after it the same kind of hit must count
    // again.
    Seconds(5.1);
    // This leaves exactly 3 points, so the next hit of 5 is larger than what remains and kills.
    Spider()->GetDamage(health.MaxHealth() - 3, false);
    EXPECT_EQ(health.Health(), 3);
    Spider()->GetDamage(5, false);
    EXPECT_TRUE(health.IsDead());
    Frame();
    EXPECT_EQ(StateName(), "DeathState");
}

TEST_F(PlayerParts, ThePlainAttackBitesSwingBySwingUntilTheTargetDies)
{
    BootToIdle();
    // Twice the damage plus one survives two bites with a single point left and dies at the third:
    // with a damage of 10, 21 goes to 11, then 1, then death.
    TargetHuman* target = Target(static_cast<float>(Damage() * 2 + 1));
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "AttackState"; }, 5));
    const int full = Health(target);
    // The margin of 0.05 s puts the check just after the bite. Swing then moves on by one attack,
    // so the next check falls at the same point of the following swing.
    Seconds(Spider()->Model()->DamageDelay + 0.05);
    EXPECT_EQ(Health(target), full - Damage()) << "the bite lands DamageDelay into the swing";
    Swing();
    EXPECT_EQ(Health(target), full - 2 * Damage());
    // The counter is read while the target still has its last point, so the kill falls between the
    // two readings.
    const int killed = Spider()->statistics->KilledHumans();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 400));
    EXPECT_TRUE(target->HealthHandler()->IsDead());
    EXPECT_EQ(Spider()->statistics->KilledHumans(), killed + 1) << "a human's kill is counted";
    EXPECT_EQ(target->poisonings, 0);
}

TEST_F(PlayerParts, IdleTakesACorpseBeforeAnEnemyAndBothBeforeTheStick)
{
    BootToIdle();
    std::vector<std::string>& states = RecordStates();
    struct Case
    {
        bool stick;
        bool enemy;
        bool corpse;
        bool onPurchasingArea;
        const char* next;
    };
    // The rows are stick, enemy, corpse, purchasing area. A corpse beats an enemy and an enemy
    // beats the stick, even when all are present. In the fourth row the spider stands on a
    // purchasing area, which makes it pass over the corpse and attack.
    for (const Case& c :
         {Case{true, false, false, false, "MovementState"}, Case{true, true, false, false, "AttackState"},
          Case{true, true, true, false, "CocoonCreationState"}, Case{false, true, true, true, "AttackState"},
          Case{false, false, true, false, "CocoonCreationState"}})
    {
        // An attack notices its target is gone at its next swing.
        ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 200));
        // The list is cleared only once the spider is idle again, so its first entry is the
        // decision made for this case.
        states.clear();
        std::vector<TargetHuman*> made;
        // Everything is set up within one frame, so the idle step sees it all at once.
        if (c.enemy) made.push_back(Target(1000.0f));
        if (c.corpse)
        {
            // The corpse is killed first and then taken off the living humans, so the idle state
            // meets it as something to wrap and not as an enemy.
            made.push_back(Target(1000.0f, {-1, 0, 0}));
            made.back()->HealthHandler()->ChangeHealth(-1000, false);
            Units().RemoveHuman(made.back());
        }
        if (c.stick) Stick(1, 0);
        Spider()->IsOnPurchasingArea = c.onPurchasingArea;
        ASSERT_TRUE(FramesUntil([&states] { return !states.empty(); }, 5));
        EXPECT_EQ(states.front(), c.next) << "stick " << c.stick << " enemy " << c.enemy << " corpse "
                                          << c.corpse << " on an area " << c.onPurchasingArea;
        Stick(0, 0);
        Spider()->IsOnPurchasingArea = false;
        for (TargetHuman* t : made)
        {
            // The target is taken from both the living and the dead list before it is destroyed.
            // An entry left behind would point to a destroyed object and spoil the next case.
            Units().humansController->Remove(t);
            Units().humansController->DeadHumans().Remove(t);
            tw->Destroy(&t->GetGameObject());
        }
    }
}

TEST_F(PlayerParts, AnAttackLeavesForTheStickAfterItsBiteAndForIdleWhenTheTargetIsOutOfReach)
{
    BootToIdle();
    TargetHuman* target = Target(1000.0f);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "AttackState"; }, 5));
    Seconds(Spider()->Model()->DamageDelay + 0.05);
    EXPECT_EQ(Health(target), 1000 - Damage());
    Stick(1, 0);
    // Three frames are far less than a swing, so the state must leave for the stick right after
    // the bite and not at the swing's end.
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "MovementState"; }, 3))
        << "the stick wins the swing";
    EXPECT_EQ(Health(target), 1000 - Damage()) << "the bite of that swing was dealt once";
    Stick(0, 0);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "AttackState"; }, 10)) << "back at it from idle";

    Seconds(Spider()->Model()->DamageDelay + 0.05);
    const int bitten = Health(target);
    EXPECT_EQ(bitten, 1000 - 2 * Damage());
    // The reach includes the target's own radius, so both are added and one unit on top: a
    // detection radius of 5 with 0.5 for the target gives 6.5.
    const float far = Spider()->Model()->DetectionRadius() + target->DamageRadiusModifier() + 1.0f;
    target->GetTransform().SetPosition(Spider()->GetTransform().Position() + engine::Vector3(far, 0, 0));
    std::vector<std::string>& states = RecordStates();
    // The target was moved after this swing's bite, so the loss is noticed only when the next
    // swing begins. This wait just crosses that point.
    Swing();
    EXPECT_EQ(states, (std::vector<std::string>{"IdleState"})) << "out of reach at the next swing";
    EXPECT_EQ(Health(target), bitten) << "the swing that starts out of reach deals nothing";
    EXPECT_FALSE(target->HealthHandler()->IsDead());
}

TEST_F(PlayerParts, ThePoisonAttackPoisonsALivingTarget)
{
    BootToIdle();
    // A change of branch leads to the level-up state by itself, with no experience gained, so the
    // test must let that show end before it places a target.
    Spider()->ChangeBranch(1, false);
    // The branch change's level-up shows first (3.3 s).
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "LevelUpState"; }, 5));
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 400));
    TargetHuman* target = Target(1000.0f);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "PoisonAttackState"; }, 5));
    // Two whole swings and a tenth of a second hold two bites. The third would land DamageDelay
    // into the next swing, so that delay must be longer than the 0.1 s margin.
    Seconds(Spider()->Model()->AttackDelay * 2 + 0.1);
    EXPECT_EQ(Health(target), 1000 - 2 * Damage());
    EXPECT_EQ(target->poisonings, 2);
}

TEST_F(PlayerParts, TheSpikesAttackThrowsSpikesOnEveryFourthSwing)
{
    BootToIdle();
    Mutations().SetCurrentBranch(Mutations().GetBranch(2));
    Spider()->ChangeBranch(2, false);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "LevelUpState"; }, 5));
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 400));
    TargetHuman* target = Target(1000.0f);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "SpikesAttackState"; }, 5));
    auto* spikes = Machine().Find<SpikesAttackState>();
    std::vector<int> healthAfter;
    std::vector<int> hits;
    // Each sample is taken just after the point where a bite lands, and every Swing moves on to
    // the same point of the next one.
    Seconds(Spider()->Model()->DamageDelay + 0.05);
    for (int swing = 0; swing < 5; ++swing)
    {
        healthAfter.push_back(Health(target));
        hits.push_back(spikes->HitCount());
        Swing();
    }
    const int d = Damage();
    EXPECT_EQ(healthAfter,
              (std::vector<int>{1000 - d, 1000 - 2 * d, 1000 - 3 * d, 1000 - 3 * d, 1000 - 4 * d}))
        << "swings 1 to 3 bite, swing 4 throws spikes, swing 5 bites again";
    // The counter starts over on the fourth swing, the one with the spikes. That swing does not
    // bite, which is why the third and fourth health samples are equal.
    EXPECT_EQ(hits, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_GE(spikes->LastSpikesCount(), 8);
}

TEST_F(PlayerParts, SkinsFollowBranchAndLevelAndAMissingEntryKeepsTheBody)
{
    BootToIdle();
    Player::Components::SkinController& skins = *Spider()->skinController.Get();
    engine::SkinnedMeshRenderer& body = *skins.mesh.Get();
    engine::GameObject& spikes = *skins.meshObjects[0].gameObject.Get();
    engine::GameObject& bones = *skins.meshObjects[1].gameObject.Get();

    // The extras must come and go with the entry. This skin shows both and scales the spikes; the
    // next one changes the body and hides the spikes.
    skins.SetSkin(2, 9);
    EXPECT_EQ(body.SharedMesh(), "Spider_ThornsLarge");
    EXPECT_TRUE(spikes.ActiveSelf());
    EXPECT_TRUE(bones.ActiveSelf());
    EXPECT_FLOAT_EQ(spikes.GetTransform().LocalScale().x, 1.3f);
    skins.SetSkin(1, 6);
    EXPECT_EQ(body.SharedMesh(), "Spider_Venom");
    EXPECT_FALSE(spikes.ActiveSelf());
    // Branch 1 has no entry for level 7. The body keeps the mesh of the last skin found, while
    // both extras are hidden.
    skins.SetSkin(1, 7);
    EXPECT_EQ(body.SharedMesh(), "Spider_Venom") << "no skin for the level: the body keeps its look";
    EXPECT_FALSE(spikes.ActiveSelf());
    EXPECT_FALSE(bones.ActiveSelf());
}

TEST_F(PlayerParts, FeetStandStillWithTheBodyAndSpreadFromTheRestPoseOnce)
{
    BootToIdle();
    Player::Components::IKLegsAnimator& legs = *Spider()->ikLegsAnimator.Get();
    // The first second lets the feet settle after the boot; only the second one is measured.
    Seconds(1.0);
    const int64_t settled = legs.Steps();
    Seconds(1.0);
    EXPECT_EQ(legs.Steps(), settled) << "no foot steps while the body stands still";

    engine::Transform& frame = *legs.rotationBody.Get();
    const Player::Components::IKLegsAnimator::LimbData& foot = legs.movingLimbsArray[0].limbsData[0];
    // The rest position is stored relative to the rotation body, so it is turned into a world
    // point before distances are compared.
    const engine::Vector3 rest = frame.TransformPoint(foot.RestDefaultPosition);
    // The same offset is set twice on purpose. If it were added to the current pose, the foot
    // would end 0.2 further out and not 0.1.
    legs.SetStartOffset(0.1f);
    legs.SetStartOffset(0.1f);
    const float spread =
        (foot.LimbTarget->Position() - frame.Position()).Magnitude() - (rest - frame.Position()).Magnitude();
    EXPECT_NEAR(spread, 0.1f, 1e-4f) << "measured from the rest pose each time";

    Stick(1, 0);
    Seconds(1.0);
    // More than four steps in a second of walking show that the stepping goes on, beyond a single
    // reaction to the start.
    EXPECT_GT(legs.Steps(), settled + 4) << "walking, the groups step in turn";
}

} // namespace
