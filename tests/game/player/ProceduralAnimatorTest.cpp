// The simple foot stepper: planted feet stay put while the body moves, a foot that falls behind steps
// ahead, and feet on the ground come back to their rest pose once the body stops.

#include "game/player/components/ProceduralAnimator.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

using Player::Components::ProceduralAnimator;

// A body with two feet, one unit to either side of it, run by fixed steps alone.
class ProceduralAnimatorTest : public ::testing::Test
{
protected:
    ProceduralAnimatorTest()
    {
        body = tw.Create("Body");
        for (float side : {1.0f, -1.0f})
        {
            engine::GameObject* foot = tw.Create("Foot", body);
            foot->GetTransform().SetLocalPosition({side, 0.0f, 0.0f});
            feet.push_back(&foot->GetTransform());
        }
        animator = body->AddComponent<ProceduralAnimator>();
        // The limbs are handed over before the first fixed step, so that step already finds both
        // feet.
        for (engine::Transform* foot : feet)
            animator->_limbTargets.emplace_back(foot);
        animator->_smoothness = 2;
        tw.FixedSteps(1);
    }
    int Moving() const
    {
        int n = 0;
        for (const ProceduralAnimator::ProceduralLimb& limb : animator->Limbs())
            n += limb.moving ? 1 : 0;
        return n;
    }

    // The world owns the objects behind the raw pointers below, so these are good only as long as
    // tw lives.
    silk::test::TestWorld tw;
    engine::GameObject* body = nullptr;
    std::vector<engine::Transform*> feet;
    ProceduralAnimator* animator = nullptr;
};

TEST_F(ProceduralAnimatorTest, PlantedFeetStayWhileTheBodyMovesAndComeBackToRestWhenItStops)
{
    tw.FixedSteps(5);
    EXPECT_EQ(Moving(), 0) << "a body standing still moves no foot";
    EXPECT_FLOAT_EQ(feet[0]->Position().x, 1.0f);

    int stepped = 0;
    float farthestLanding = 0.0f;
    for (int i = 1; i <= 12; ++i)
    {
        // The limbs' places and flags are copied before the step, because the step changes them in
        // place.
        std::vector<engine::Vector3> before;
        for (const ProceduralAnimator::ProceduralLimb& limb : animator->Limbs())
            before.push_back(limb.lastPosition);
        std::vector<bool> wasMoving;
        for (const ProceduralAnimator::ProceduralLimb& limb : animator->Limbs())
            wasMoving.push_back(limb.moving);
        // The body gains 0.4 a step and so ends at z = 4.8 after twelve steps.
        body->GetTransform().SetPosition({0.0f, 0.0f, 0.4f * static_cast<float>(i)});
        tw.FixedSteps(1);
        for (size_t f = 0; f < feet.size(); ++f)
        {
            const ProceduralAnimator::ProceduralLimb& limb = animator->Limbs()[f];
            // Only a foot that was down both before and after the step has to be still; one that
            // lifts off or lands within the step may rightly have moved.
            if (!wasMoving[f] && !limb.moving)
            {
                EXPECT_LT((feet[f]->Position() - before[f]).Magnitude(), 1e-5f)
                    << "foot " << f << " is planted at step " << i;
            }
            // Counts the starts of steps and not the time spent in the air: a foot moving over
            // several fixed steps adds one.
            if (!wasMoving[f] && limb.moving) ++stepped;
            farthestLanding = std::max(farthestLanding, limb.lastPosition.z);
        }
    }
    EXPECT_GE(stepped, 2) << "feet that fall behind step";
    EXPECT_GT(farthestLanding, 2.0f) << "they land ahead, where the body went";

    // Creeping on, too little for a step, lets the feet in the air land; once the body stops, they come
    // back to rest one by one.
    for (int i = 1; i <= 6; ++i)
    {
        // Goes on from 4.8, where the first loop ended, and adds 0.006 in all.
        body->GetTransform().SetPosition({0.0f, 0.0f, 4.8f + 0.001f * static_cast<float>(i)});
        tw.FixedSteps(1);
    }
    EXPECT_EQ(Moving(), 0);
    tw.FixedSteps(30);
    EXPECT_EQ(Moving(), 0);
    for (size_t f = 0; f < feet.size(); ++f)
    {
        // The default position is kept in the body's space, so it has to be carried to where the
        // body stands now: a foot one unit to the side rests at about (1, 0, 4.806).
        const engine::Vector3 rest =
            body->GetTransform().TransformPoint(animator->Limbs()[f].defaultPosition);
        EXPECT_LE((feet[f]->Position() - rest).Magnitude(), 0.005f) << "foot " << f << " back at rest";
    }
}

} // namespace
