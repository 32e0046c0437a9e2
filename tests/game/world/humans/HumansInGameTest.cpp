// Humans in the game scene booted from the game's own content: set down by the developer placer (until
// the spawners do it), they walk the Main scene's navigation surface toward the player and hunt it.

#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/world/units/IHumanUnit.h"
#include "game/world/units/humans/DeveloperHumans.h"
#include "game/world/units/humans/Human.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class HumansInGame : public silk::test::PlayerFixture
{
};

/// A dead unit of the human side that no spider can wrap (it has no cocoon to spin).
class UnwrappableCorpse final : public engine::Component, public IHealth, public Units::IHumanUnit
{
    SILK_TYPE(UnwrappableCorpse)
public:
    ::HealthHandler* HealthHandler() const override { return nullptr; }
    float DamageRadiusModifier() const override { return 0.0f; }
    void GetDamage(int, bool) override {}
    void Death(bool) override {}
    bool IsPreset() const override { return false; }
    void Kill() override {}
    void ReturnToPool() override {}
};

TEST_F(HumansInGame, PlacedHumansWalkTheNavigationSurfaceTowardThePlayer)
{
    BootToIdle();
    auto* placer = tw->FindObjectOfType<Units::DeveloperHumans>();
    ASSERT_NE(placer, nullptr);
    std::vector<Units::Human*> humans;
    std::vector<engine::Vector3> starts;
    for (int i = 0; i < 4; ++i)
    {
        Units::Human* human = placer->PlaceNext();
        ASSERT_NE(human, nullptr) << "the pool Human gives every kind placed";
        humans.push_back(human);
        starts.push_back(human->GetTransform().Position());
    }
    EXPECT_EQ(Units().HumansCount(), 4);
    Frames(60 * 2);
    const engine::Vector3 player = Spider()->GetTransform().Position();
    for (size_t i = 0; i < humans.size(); ++i)
    {
        SCOPED_TRACE(humans[i]->GetGameObject().Name());
        engine::NavMeshAgent* agent = humans[i]->agent.Get();
        ASSERT_NE(agent, nullptr);
        EXPECT_TRUE(agent->IsOnNavMesh()) << "the Main scene has ground to walk";
        if (humans[i]->Type == Units::HumanType::Civil)
        {
            // Out of its sight the player is no threat: a civilian walks between the waypoints.
            EXPECT_GT((humans[i]->GetTransform().Position() - starts[i]).Magnitude(), 2.0f);
            continue;
        }
        EXPECT_NE(humans[i]->Target(), nullptr) << "the player is the one spider to hunt";
        const float before = (starts[i] - player).Magnitude();
        const float now = (humans[i]->GetTransform().Position() - player).Magnitude();
        EXPECT_LT(now, before - 2.0f) << "it walked toward the player";
    }
}

TEST_F(HumansInGame, ThePlayerWrapsAKilledHumanOntoItsStackAndTheHumanGoesBackToThePool)
{
    BootToIdle();
    auto* placer = tw->FindObjectOfType<Units::DeveloperHumans>();
    ASSERT_NE(placer, nullptr);
    Units::Human* human = placer->PlaceNext();
    ASSERT_NE(human, nullptr);
    Frames(2);
    const int carried = Spider()->stack->CocoonsCount();
    human->GetDamage(100000, true);
    // The corpse lies beside the spider, within its sight.
    human->GetTransform().SetPosition(Spider()->GetTransform().Position() + engine::Vector3(1.5f, 0, 0));
    ASSERT_TRUE(FramesUntil([this] { return StateName() == "CocoonCreationState"; }, 10));
    ASSERT_TRUE(FramesUntil([human] { return human->IsInPool(); }, 60 * 20)) << "wrapped and taken";
    EXPECT_EQ(Spider()->stack->CocoonsCount(), carried + 1);
    EXPECT_FALSE(Units().humansController->DeadHumans().Contains(human));
    EXPECT_TRUE(FramesUntil([this] { return StateName() == "IdleState"; }, 10));
}

TEST_F(HumansInGame, ACorpseNoSpiderCanWrapLeavesTheIdleSpiderIdle)
{
    BootToIdle();
    engine::GameObject* body = tw.Create("Corpse");
    body->GetTransform().SetPosition(Spider()->GetTransform().Position() + engine::Vector3(1, 0, 0));
    auto* corpse = body->AddComponent<UnwrappableCorpse>();
    Units().AddHuman(corpse);
    Units().RemoveHuman(corpse);
    std::vector<std::string>& states = RecordStates();
    Frames(30);
    EXPECT_EQ(StateName(), "IdleState");
    EXPECT_TRUE(states.empty()) << "idle does not hand the corpse to the wrapping state and back";
    EXPECT_FALSE(tw.Log().Contains("hand over to each other"));
}

} // namespace
