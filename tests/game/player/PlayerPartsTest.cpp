// The spider's experience, stack, health and attacks on the game's own content.

#include "engine/render/Renderer.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/components/SkinController.h"
#include "game/player/data/mutations/Branch.h"
#include "game/world/units/IHumanUnit.h"
#include "game/world/units/IPoisonable.h"
#include "tests/game/player/PlayerFixture.h"

#include <algorithm>

namespace
{

using silk::test::PlayerFixture;
using namespace Player::StateMachine::States;
using P = Player::Data::Upgrades::PlayerUpgrade::Parameter;
using Branch = Player::Data::Mutations::Branch;

/// A human with health that counts its poisonings.
class TargetHuman final : public engine::Component, public IHealth, public IPoisonable, public Units::IHumanUnit
{
    SILK_TYPE(TargetHuman)
public:
    int poisonings = 0;
    ::HealthHandler* HealthHandler() const override { return GetComponent<::HealthHandler>(); }
    float DamageRadiusModifier() const override { return 0.5f; }
    void GetDamage(int damage, bool playerAttack) override
    {
        if (::HealthHandler* health = HealthHandler(); health && !health->IsDead())
            health->ChangeHealth(-damage, playerAttack);
    }
    void Death(bool) override {}
    bool IsPoisoned() const override { return false; }
    void Poisoning() override { ++poisonings; }
    void StopPoisoning() override {}
    bool IsPreset() const override { return false; }
    void Kill() override {}
    void ReturnToPool() override {}
};

class PlayerParts : public PlayerFixture
{
protected:
    Player::Components::PlayerExperience& Exp() { return *Spider()->experience.Get(); }
    Branch& Current() { return *Mutations().CurrentBranch(); }
    /// The current branch reshaped: thresholds, level, experience and children.
    void Shape(std::vector<int> thresholds, int level, int experience, std::vector<int32_t> children)
    {
        Branch& b = Current();
        b.PlayerLevels.clear();
        for (int t : thresholds)
            b.PlayerLevels.push_back({"", t});
        b.Level = level;
        b.Experience = experience;
        b.ChildrenIds = std::move(children);
        Exp().Init();
    }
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
    const int models = static_cast<int>(stack.cocoons.size());
    const int start = Spider()->Model()->GetParameterValue(P::Capacity);
    EXPECT_EQ(stack.Capacity(), start);
    for (int i = 0; i < models + 2; ++i)
        Upgrades().OnUpgradeLevelUp.Raise(P::Capacity, 3);
    EXPECT_EQ(stack.Capacity(), models) << "one slot per purchase, never more than the models";
    Upgrades().OnUpgradeLevelUp.Raise(P::Damage, 1);
    EXPECT_EQ(stack.Capacity(), models);

    engine::Transform& origin = Spider()->GetTransform();
    int added = 0;
    stack.OnCocoonAdded.Add([&] { ++added; });
    for (int i = 0; i < models + 1; ++i)
        stack.Add(origin);
    EXPECT_EQ(stack.CocoonsCount(), models);
    EXPECT_EQ(added, models);
    stack.UnloadToHole();
    EXPECT_TRUE(stack.IsInUnloading());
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
    EXPECT_GT(bought, 0);
    // The scene's authored heal plus what the restored regeneration is worth, once.
    EXPECT_EQ(Spider()->playerHealth->Heal(), 2 + bought);
}

TEST_F(PlayerParts, AHitShowsNothingWhenItKillsAndNothingWhileInvincible)
{
    BootToIdle();
    Player::Components::PlayerHealth& health = *Spider()->playerHealth.Get();
    health.SetInvincible();
    Spider()->GetDamage(5, false);
    EXPECT_EQ(health.Health(), health.MaxHealth());
    Seconds(5.1);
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
    TargetHuman* target = Target(static_cast<float>(Damage() * 2 + 1));
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "AttackState"; }, 5));
    const int full = Health(target);
    Seconds(Spider()->Model()->DamageDelay + 0.05);
    EXPECT_EQ(Health(target), full - Damage()) << "the bite lands DamageDelay into the swing";
    Swing();
    EXPECT_EQ(Health(target), full - 2 * Damage());
    const int killed = Spider()->statistics->KilledHumans();
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 400));
    EXPECT_TRUE(target->HealthHandler()->IsDead());
    EXPECT_EQ(Spider()->statistics->KilledHumans(), killed + 1) << "a human's kill is counted";
    EXPECT_EQ(target->poisonings, 0);
}

TEST_F(PlayerParts, ThePoisonAttackPoisonsALivingTarget)
{
    BootToIdle();
    Spider()->ChangeBranch(1, false);
    FramesUntil([this] { return StateName() == "IdleState"; });
    TargetHuman* target = Target(1000.0f);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "PoisonAttackState"; }, 5));
    Seconds(Spider()->Model()->AttackDelay * 2 + 0.1);
    EXPECT_EQ(Health(target), 1000 - 2 * Damage());
    EXPECT_EQ(target->poisonings, 2);
}

TEST_F(PlayerParts, TheSpikesAttackThrowsSpikesOnEveryFourthSwing)
{
    BootToIdle();
    Mutations().SetCurrentBranch(Mutations().GetBranch(2));
    Spider()->ChangeBranch(2, false);
    FramesUntil([this] { return StateName() == "IdleState"; });
    TargetHuman* target = Target(1000.0f);
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "SpikesAttackState"; }, 5));
    auto* spikes = Machine().Find<SpikesAttackState>();
    std::vector<int> healthAfter;
    std::vector<int> hits;
    Seconds(Spider()->Model()->DamageDelay + 0.05);
    for (int swing = 0; swing < 5; ++swing)
    {
        healthAfter.push_back(Health(target));
        hits.push_back(spikes->HitCount());
        Swing();
    }
    const int d = Damage();
    EXPECT_EQ(healthAfter, (std::vector<int>{1000 - d, 1000 - 2 * d, 1000 - 3 * d, 1000 - 3 * d, 1000 - 4 * d}))
        << "swings 1 to 3 bite, swing 4 throws spikes, swing 5 bites again";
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

    skins.SetSkin(2, 9);
    EXPECT_EQ(body.SharedMesh(), "Spider_ThornsLarge");
    EXPECT_TRUE(spikes.ActiveSelf());
    EXPECT_TRUE(bones.ActiveSelf());
    EXPECT_FLOAT_EQ(spikes.GetTransform().LocalScale().x, 1.3f);
    skins.SetSkin(1, 6);
    EXPECT_EQ(body.SharedMesh(), "Spider_Venom");
    EXPECT_FALSE(spikes.ActiveSelf());
    skins.SetSkin(1, 7);
    EXPECT_EQ(body.SharedMesh(), "Spider_Venom") << "no skin for the level: the body keeps its look";
    EXPECT_FALSE(spikes.ActiveSelf());
    EXPECT_FALSE(bones.ActiveSelf());
}

TEST_F(PlayerParts, FeetStandStillWithTheBodyAndSpreadFromTheRestPoseOnce)
{
    BootToIdle();
    Player::Components::IKLegsAnimator& legs = *Spider()->ikLegsAnimator.Get();
    Seconds(1.0);
    const int64_t settled = legs.Steps();
    Seconds(1.0);
    EXPECT_EQ(legs.Steps(), settled) << "no foot steps while the body stands still";

    engine::Transform& frame = *legs.rotationBody.Get();
    const Player::Components::IKLegsAnimator::LimbData& foot = legs.movingLimbsArray[0].limbsData[0];
    const engine::Vector3 rest = frame.TransformPoint(foot.RestDefaultPosition);
    legs.SetStartOffset(0.1f);
    legs.SetStartOffset(0.1f);
    const float spread = (foot.LimbTarget->Position() - frame.Position()).Magnitude() -
                         (rest - frame.Position()).Magnitude();
    EXPECT_NEAR(spread, 0.1f, 1e-4f) << "measured from the rest pose each time";

    Stick(1, 0);
    Seconds(1.0);
    EXPECT_GT(legs.Steps(), settled + 4) << "walking, the groups step in turn";
}

} // namespace
