// Placement helpers: range tests, directions, single-coordinate moves and turns, and the purchase bounce.

#include "game/core/util/TransformExtensions.h"
#include "engine/tween/TweenManager.h"
#include "game/core/util/FloatExtensions.h"
#include "game/core/util/TransformExtension.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using engine::Vector3;
using silk::test::TestWorld;
using Space = TransformExtensions::Space;

// Checks distances, directions, single-coordinate moves and the scale bounce against a small scene
// whose parent sits away from the origin. That offset makes a mix-up of world and local
// coordinates change the result. The bounce is a tween, so those tests advance frames and compare
// the scale with the curve or with its resting value. Starting a new bounce or resetting the scale
// first ends the one still running on the same transform.
constexpr float EPS = 1e-5f;

/// A parent moved off the origin with one child, so world and local coordinates differ.
struct Family
{
    // The child ends up at (10, 0, 3) in the world while its local position is (0, 0, 3). The
    // third transform is a root, so its local and world positions are equal.
    explicit Family(TestWorld& tw)
    {
        parent = &tw.Create("parent")->GetTransform();
        parent->SetPosition({10.0f, 0.0f, 0.0f});
        child = &tw.Create("child", &parent->GetGameObject())->GetTransform();
        child->SetLocalPosition({0.0f, 0.0f, 3.0f});
        other = &tw.Create("other")->GetTransform();
    }
    // Borrowed pointers: the objects belong to the test world, which must outlive this struct.
    engine::Transform* parent = nullptr;
    engine::Transform* child = nullptr;
    engine::Transform* other = nullptr;
};

TEST(TransformExtensions, SquaredDistancesUseWorldPositions)
{
    TestWorld tw;
    Family f(tw);
    f.other->SetPosition({10.0f, 4.0f, 3.0f});
    // The world positions differ only by 4 in y, giving 16. Using the child's local position would
    // give 100 + 16 = 116.
    EXPECT_FLOAT_EQ(TransformExtensions::GetSqrDistance(*f.child, *f.other), 16.0f);
    EXPECT_FLOAT_EQ(TransformExtensions::GetSqrDistance(*f.child, Vector3(10.0f, 0.0f, 0.0f)), 9.0f);
    // The range test the units make: inside a range of 5, outside one of 3.
    EXPECT_LT(TransformExtensions::GetSqrDistance(*f.child, *f.other), FloatExtensions::GetSqr(5.0f));
    // Squares are compared with squares, 16 against 25 and 9, which saves the square root.
    EXPECT_GT(TransformExtensions::GetSqrDistance(*f.child, *f.other), FloatExtensions::GetSqr(3.0f));
    EXPECT_TRUE(TransformExtensions::IsSameTransform(f.child, f.child));
    EXPECT_FALSE(TransformExtensions::IsSameTransform(f.child, f.other));
    // A null second transform is allowed and counts as different.
    EXPECT_FALSE(TransformExtensions::IsSameTransform(f.child, nullptr));
}

struct DirectionCase
{
    const char* name;
    Vector3 otherPosition; // world
    Space space;
    Vector3 expected;
};

TEST(TransformExtensions, DirectionToPointIsAUnitVectorOrZero)
{
    // The world case is (0, 0, 4) divided by its length 4. Points nearly on top of each other give
    // zero, as there is no usable length to divide by. The local case is (0, 4, 3) - (0, 0, 3),
    // straight up; in world space it would lean by -10 in x.
    const DirectionCase cases[] = {
        {"world", {10.0f, 0.0f, 7.0f}, Space::World, {0.0f, 0.0f, 1.0f}},
        {"same place", {10.0f, 0.0f, 3.0f}, Space::World, {0.0f, 0.0f, 0.0f}},
        {"within 0.00001", {10.0f, 0.0f, 3.000005f}, Space::World, {0.0f, 0.0f, 0.0f}},
        // Local: the child's local (0, 0, 3) against the root's position taken as local.
        {"local", {0.0f, 4.0f, 3.0f}, Space::Local, {0.0f, 1.0f, 0.0f}},
    };
    for (const DirectionCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        Family f(tw);
        f.other->SetPosition(c.otherPosition);
        EXPECT_VEC3_NEAR(TransformExtensions::GetDirectionToPoint(*f.child, *f.other, c.space), c.expected,
                         EPS);
        // The overload taking a point must agree with the one taking a transform, so it is given
        // the position in the same space.
        EXPECT_VEC3_NEAR(
            TransformExtensions::GetDirectionToPoint(
                *f.child, c.space == Space::World ? c.otherPosition : f.other->LocalPosition(), c.space),
            c.expected, EPS);
    }
}

TEST(TransformExtension, SetsOneCoordinateAndTurnsAboutTheOwnZ)
{
    TestWorld tw;
    Family f(tw);
    TransformExtension::SetX(*f.child, 2.0f);
    EXPECT_VEC3_NEAR(f.child->Position(), Vector3(2.0f, 0.0f, 3.0f), EPS);
    // World x 2 under a parent at x 10 is local x -8. Setting local x to 1 next gives world x 11.
    EXPECT_VEC3_NEAR(f.child->LocalPosition(), Vector3(-8.0f, 0.0f, 3.0f), EPS);
    TransformExtension::SetLocalX(*f.child, 1.0f);
    EXPECT_VEC3_NEAR(f.child->Position(), Vector3(11.0f, 0.0f, 3.0f), EPS);

    // Turned 90 degrees about y first, the own z axis is the world x axis: a z turn spins the up axis about
    // it.
    f.other->SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    TransformExtension::RotateZ(*f.other, 90.0f);
    // Forward must stay put. A turn about the world z axis would have carried it from x to y.
    EXPECT_VEC3_NEAR(f.other->Forward(), Vector3(1.0f, 0.0f, 0.0f), EPS);
    EXPECT_VEC3_NEAR(f.other->Up(), Vector3(0.0f, 0.0f, 1.0f), EPS);
}

TEST(TransformExtensions, BounceGrowsInSineAndComesBackOnce)
{
    TestWorld tw;
    engine::Transform& body = tw.Create("body")->GetTransform();
    const Vector3 origin(2.0f, 2.0f, 2.0f);
    const float duration = 0.1f;
    // The duration covers one way only: 0.1 s to grow by 0.15 and 0.1 s to shrink back.
    engine::Tweener<Vector3> bounce = TransformExtensions::Bounce(body, origin, 0.15f, duration);
    EXPECT_VEC3_NEAR(body.LocalScale(), origin, EPS);
    float peak = 0.0f;
    // Forty frames of 0.01 s are twice the full length, so a bounce that never ends fails the
    // check below instead of looping forever.
    for (int i = 0; i < 40 && bounce.IsActive(); ++i)
    {
        tw.Frame(0.01);
        const double t = bounce.Elapsed();
        // In-sine there, and the same curve back.
        const double loop = t <= duration ? t : 2.0 * duration - t;
        const double eased = 1.0 - std::cos(loop / duration * 3.14159265358979 / 2.0);
        // The bounce may have ended during this frame; its resting scale is then checked after the
        // loop.
        if (bounce.IsActive())
        {
            EXPECT_NEAR(body.LocalScale().x, 2.0 + 0.15 * eased, 1e-4) << "at " << t;
        }
        // All axes must grow alike, so the body keeps its shape.
        EXPECT_FLOAT_EQ(body.LocalScale().x, body.LocalScale().z);
        peak = std::fmax(peak, body.LocalScale().y);
    }
    EXPECT_FALSE(bounce.IsActive());
    EXPECT_NEAR(peak, 2.15f, 1e-4f);
    EXPECT_VEC3_NEAR(body.LocalScale(), origin, EPS);
}

TEST(TransformExtensions, ResetScaleEndsABounceMidway)
{
    TestWorld tw;
    engine::Transform& body = tw.Create("body")->GetTransform();
    engine::Tweener<Vector3> first = TransformExtensions::Bounce(body, Vector3::One, 0.5f, 1.0f);
    // Half of the growing second has passed, so the scale is near 1 + 0.5 * 0.293 = 1.146 when the
    // next bounce starts.
    tw.Frames(10, 0.05);
    EXPECT_GT(body.LocalScale().x, 1.0f);

    // A second payment starts the bounce again from the resting scale.
    engine::Tweener<Vector3> second = TransformExtensions::Bounce(body, Vector3::One, 0.5f, 1.0f);
    // Had the first one stayed alive, two tweens would write the same scale. The new one starts
    // from the given origin, not from the half-grown size, so repeated payments do not add up.
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    EXPECT_VEC3_NEAR(body.LocalScale(), Vector3::One, EPS);

    // The running tween has to end as well as the scale being set, or its next frame would
    // overwrite the 3s. The ten frames below show that nothing does.
    TransformExtensions::ResetScale(body, Vector3(3.0f, 3.0f, 3.0f));
    EXPECT_FALSE(second.IsActive());
    EXPECT_FALSE(engine::TweenManager::Of(tw.World()).IsTweening(&body));
    tw.Frames(10, 0.05);
    EXPECT_VEC3_NEAR(body.LocalScale(), Vector3(3.0f, 3.0f, 3.0f), EPS);

    // Without any tween made yet in the world it only sets the scale.
    TestWorld fresh;
    engine::Transform& plain = fresh.Create("plain")->GetTransform();
    TransformExtensions::ResetScale(plain, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_VEC3_NEAR(plain.LocalScale(), Vector3(0.5f, 0.5f, 0.5f), EPS);
}

} // namespace
