// Humans in the game scene booted from the game's own content: set down by the developer placer (until
// the spawners do it), they walk the Main scene's navigation surface toward the player and hunt it.

#include "engine/nav/NavMeshAgent.h"
#include "game/world/units/humans/DeveloperHumans.h"
#include "game/world/units/humans/Human.h"
#include "tests/game/player/PlayerFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class HumansInGame : public silk::test::PlayerFixture
{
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

} // namespace
