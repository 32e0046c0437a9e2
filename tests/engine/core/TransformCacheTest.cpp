// World positions and rotations are kept between reads and forgotten when the transform or an ancestor
// moves, turns, scales or changes parent. Kept values must equal a fresh walk up the ancestors to the bit.

#include "engine/random/Random.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace engine;
using silk::test::TestWorld;

namespace
{

// The world values worked out from the local ones alone, as every read did before they were kept.
Vector3 FreshPosition(const Transform& t)
{
    return t.Parent() ? t.Parent()->TransformPoint(t.LocalPosition()) : t.LocalPosition();
}

Quaternion FreshRotation(const Transform& t)
{
    return t.Parent() ? FreshRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}

bool SameBits(const Vector3& a, const Vector3& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameBits(const Quaternion& a, const Quaternion& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

TEST(TransformCache, KeptValuesEqualAFreshWalkThroughRandomMovesAndReparents)
{
    TestWorld tw;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coordinate(-5.0f, 5.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);
    std::uniform_real_distribution<float> scale(0.5f, 2.0f);
    std::vector<Transform*> all;
    for (int i = 0; i < 40; ++i)
    {
        Transform* parent = all.empty() || i % 5 == 0 ? nullptr : all[rng() % all.size()];
        all.push_back(&tw.Create("t" + std::to_string(i), parent ? &parent->GetGameObject() : nullptr)->GetTransform());
    }
    for (int step = 0; step < 400; ++step)
    {
        Transform& t = *all[rng() % all.size()];
        switch (rng() % 7)
        {
        case 0: t.SetLocalPosition({coordinate(rng), coordinate(rng), coordinate(rng)}); break;
        case 1: t.SetLocalEulerAngles({angle(rng), angle(rng), angle(rng)}); break;
        case 2: t.SetLocalScale({scale(rng), scale(rng), scale(rng)}); break;
        case 3: t.SetPosition({coordinate(rng), coordinate(rng), coordinate(rng)}); break;
        case 4: t.Rotate({0, angle(rng), 0}); break;
        case 5:
        {
            Transform* parent = all[rng() % all.size()];
            t.SetParent(parent->IsChildOf(t) ? nullptr : parent, rng() % 2 == 0);
            break;
        }
        default: break; // a step of reads only
        }
        // Read some, not all, so that dirty and kept values mix in every shape.
        for (int r = 0; r < 10; ++r)
        {
            const Transform& read = *all[rng() % all.size()];
            ASSERT_TRUE(SameBits(read.Position(), FreshPosition(read))) << "step " << step;
            ASSERT_TRUE(SameBits(read.Rotation(), FreshRotation(read))) << "step " << step;
        }
    }
    for (const Transform* t : all)
    {
        EXPECT_TRUE(SameBits(t->Position(), FreshPosition(*t)));
        EXPECT_TRUE(SameBits(t->Rotation(), FreshRotation(*t)));
    }
}

TEST(TransformCache, AChildReadBeforeItsParentFollowsTheParentsLaterMoves)
{
    TestWorld tw;
    GameObject* root = tw.Create("root");
    GameObject* middle = tw.Create("middle", root);
    GameObject* leaf = tw.Create("leaf", middle);
    leaf->GetTransform().SetLocalPosition({1, 0, 0});
    // Only the leaf is read: its ancestors' values are worked out on the way.
    EXPECT_EQ(leaf->GetTransform().Position(), Vector3(1, 0, 0));
    root->GetTransform().SetLocalPosition({0, 2, 0});
    EXPECT_EQ(leaf->GetTransform().Position(), Vector3(1, 2, 0));
    middle->GetTransform().SetLocalScale({3, 3, 3});
    EXPECT_EQ(leaf->GetTransform().Position(), Vector3(3, 2, 0));
    root->GetTransform().SetLocalEulerAngles({0, 0, 90});
    const Vector3 turned = leaf->GetTransform().Position();
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turned.y, 5.0f, 1e-5f);
    GameObject* other = tw.Create("other");
    other->GetTransform().SetLocalPosition({10, 0, 0});
    middle->GetTransform().SetParent(&other->GetTransform(), false);
    EXPECT_EQ(leaf->GetTransform().Position(), Vector3(13, 0, 0));
}
