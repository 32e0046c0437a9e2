/*
 * Checks the scene queries (raycasts, list raycasts, sphere casts and sphere overlaps) against
 * small scenes whose hit points can be worked out by hand. The mask and reach cases share one
 * scene, built afresh for every test, and run as a table through a single parameterised body; the
 * other tests place their own shapes or reuse that scene. Most queries go through the static
 * Physics functions, which depend on a current world, so a TestWorld has to be alive while they
 * run. The last test lets its world end first and expects empty answers instead.
 */
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

using namespace engine;
using silk::test::BodyKind;
using silk::test::MakeSphere;
using silk::test::TestWorld;

namespace
{

constexpr int GROUND = 9;
constexpr int PROPS = 3;
constexpr float INF = std::numeric_limits<float>::infinity();

// Ground (top at y 0), a crate on it (top at y 1) and a small trigger above the crate.
struct Yard
{
    // Held as a member so that the world stays current for the static Physics calls for as long as
    // the test keeps its Yard.
    TestWorld tw;
    Yard()
    {
        GameObject* ground = tw.Create("ground");
        ground->SetLayer(GROUND);
        // The box is 1 high, so its centre at y -0.5 puts the top face at y 0.
        ground->GetTransform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        GameObject* crate = tw.Create("crate");
        crate->SetLayer(PROPS);
        crate->GetTransform().SetPosition({0, 0.5f, 0});
        // The size is left at its default; the cases below count on a unit cube, with its side at
        // x -0.5 and its top at y 1.
        crate->AddComponent<BoxCollider>();
        // The sphere spans y 1.25 to 1.75. It shares the ground layer, so a ground-mask ray that
        // asks for triggers meets it first, at y 1.75, while one that ignores them goes on to y 0.
        GameObject* zone = MakeSphere(tw, "zone", {0, 1.5f, 0}, 0.25f, true, BodyKind::Static);
        zone->SetLayer(GROUND);
    }
};

struct RayCase
{
    const char* name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    uint32_t mask;
    QueryTriggerInteraction triggers;
    const char* hit; // "" for none
    // Point and normal are compared only when a hit is expected, so the miss cases leave them
    // empty.
    Vector3 point;
    Vector3 normal;
};

class Raycasts : public ::testing::TestWithParam<RayCase>
{
};

TEST_P(Raycasts, HitTheNearestColliderOnTheMask)
{
    const RayCase& c = GetParam();
    Yard yard;
    RaycastHit hit;
    const bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.triggers);
    // Wrapping the name in std::string compares text rather than pointers. The assertion ends the
    // test on a mismatch, before the hit is read.
    ASSERT_EQ(found, std::string(c.hit) != "") << c.name;
    if (!found) return;
    EXPECT_EQ(hit.collider->Name(), c.hit) << c.name;
    EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f) << c.name;
    EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f) << c.name;
    EXPECT_NEAR(hit.point.z, c.point.z, 1e-4f) << c.name;
    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f) << c.name;
    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f) << c.name;
    EXPECT_NEAR(hit.normal.z, c.normal.z, 1e-4f) << c.name;
    // Distance is in world units whatever the length of the direction: "beside the crate" passes
    // (0, -4, 0) from y 3 and must report 3, not 0.75.
    EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, c.point), 1e-4f) << c.name;
    EXPECT_EQ(hit.rigidbody, nullptr);
}

const uint32_t ALL = Physics::ALL_LAYERS;
const uint32_t GROUND_MASK = Physics::LayerBit(GROUND);
const uint32_t PROPS_MASK = Physics::LayerBit(PROPS);
const auto IGNORE = QueryTriggerInteraction::Ignore;
const auto COLLIDE = QueryTriggerInteraction::Collide;

// From y 3 the crate's top is 2 away, so a reach of 1.5 misses and exactly 2.0 hits: the limit is
// inclusive. A ray that starts inside the crate does not report the crate and finds the ground. An
// empty mask, a zero direction and a negative length are plain misses.
INSTANTIATE_TEST_SUITE_P(
    Masks, Raycasts,
    ::testing::Values(
        RayCase{
            "every layer: the crate", {0, 3, 0}, {0, -1, 0}, INF, ALL, IGNORE, "crate", {0, 1, 0}, {0, 1, 0}},
        RayCase{"ground mask: through the crate",
                {0, 3, 0},
                {0, -1, 0},
                INF,
                GROUND_MASK,
                IGNORE,
                "ground",
                {0, 0, 0},
                {0, 1, 0}},
        RayCase{"triggers asked for",
                {0, 3, 0},
                {0, -1, 0},
                INF,
                GROUND_MASK,
                COLLIDE,
                "zone",
                {0, 1.75f, 0},
                {0, 1, 0}},
        RayCase{"props mask", {0, 3, 0}, {0, -1, 0}, INF, PROPS_MASK, IGNORE, "crate", {0, 1, 0}, {0, 1, 0}},
        RayCase{"empty mask", {0, 3, 0}, {0, -1, 0}, INF, 0, IGNORE, "", {}, {}},
        RayCase{"too short", {0, 3, 0}, {0, -1, 0}, 1.5f, ALL, IGNORE, "", {}, {}},
        RayCase{"just long enough", {0, 3, 0}, {0, -1, 0}, 2.0f, ALL, IGNORE, "crate", {0, 1, 0}, {0, 1, 0}},
        RayCase{"beside the crate", {5, 3, 0}, {0, -4, 0}, INF, ALL, IGNORE, "ground", {5, 0, 0}, {0, 1, 0}},
        RayCase{"from inside the crate",
                {0, 0.5f, 0},
                {0, -1, 0},
                INF,
                ALL,
                IGNORE,
                "ground",
                {0, 0, 0},
                {0, 1, 0}},
        RayCase{
            "sideways", {-5, 0.5f, 0}, {1, 0, 0}, INF, ALL, IGNORE, "crate", {-0.5f, 0.5f, 0}, {-1, 0, 0}},
        RayCase{"up into the sky", {5, 3, 0}, {0, 1, 0}, INF, ALL, IGNORE, "", {}, {}},
        RayCase{"no direction", {5, 3, 0}, {0, 0, 0}, INF, ALL, IGNORE, "", {}, {}},
        RayCase{"negative length", {0, 3, 0}, {0, -1, 0}, -1.0f, ALL, IGNORE, "", {}, {}}));

TEST(Queries, TheLegRigGroundRayFindsTheFootHold)
{
    // From the point raised by castRange, straight down, 2 × castRange long, ground layers only.
    Yard yard;
    const float castRange = 2;
    const Vector3 foot{4, 0.3f, 4};
    RaycastHit hit;
    // The foot at y 0.3 is raised to 2.3 and the ray reaches 4 down, to y -1.7, so it crosses the
    // ground. The second ray starts at y 7 and ends at y 3, short of it.
    ASSERT_TRUE(
        Physics::Raycast(foot + Vector3::Up * castRange, Vector3::Down, hit, 2 * castRange, GROUND_MASK));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-5f);
    // Too far above the ground: the point itself is kept by the caller.
    EXPECT_FALSE(Physics::Raycast(Vector3(4, 5, 4) + Vector3::Up * castRange, Vector3::Down, hit,
                                  2 * castRange, GROUND_MASK));
}

TEST(Queries, RaysSeeEveryShapeKindWithItsNormal)
{
    TestWorld tw;
    GameObject* ball = MakeSphere(tw, "ball", {0, 0, 10}, 1.0f, false, BodyKind::Static);
    GameObject* pill = tw.Create("pill");
    pill->GetTransform().SetPosition({10, 0, 0});
    // The capsule keeps its default radius and height. The checks below expect its side 0.5 from
    // the axis and its tip 1 from the centre along z.
    pill->AddComponent<CapsuleCollider>()->SetDirection(CapsuleCollider::Direction::Z);
    GameObject* turned = tw.Create("turned");
    turned->GetTransform().SetPosition({-10, 0, 0});
    // A yaw of 45 degrees points a vertical edge at the origin. With half sides of 1 that edge
    // lies √2 from the centre, so the ray meets it at about x -8.586.
    turned->GetTransform().SetRotation(Quaternion::Euler(0, 45, 0));
    turned->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
    GameObject* scaled = tw.Create("scaled");
    scaled->GetTransform().SetPosition({0, 0, -10});
    scaled->GetTransform().SetLocalScale({3, 3, 3});
    scaled->AddComponent<SphereCollider>();

    PhysicsWorld& physics = tw->Service<PhysicsWorld>();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, ball->GetComponent<Collider>());
    EXPECT_NEAR(hit.distance, 9.0f, 1e-5f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);

    ASSERT_TRUE(physics.Raycast({10, 5, 0}, {0, -1, 0}, hit)); // onto the capsule's side
    EXPECT_EQ(hit.collider->Name(), "pill");
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    ASSERT_TRUE(physics.Raycast({10, 0, 5}, {0, 0, -1}, hit)); // onto its cap
    EXPECT_NEAR(hit.point.z, 1.0f, 1e-5f);

    ASSERT_TRUE(physics.Raycast({0, 0, 0}, {-1, 0, 0}, hit)); // onto the corner of the turned box
    EXPECT_EQ(hit.collider->Name(), "turned");
    EXPECT_NEAR(hit.point.x, -10.0f + std::sqrt(2.0f), 1e-4f);

    ASSERT_TRUE(physics.Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit));
    EXPECT_EQ(hit.collider->Name(), "scaled");
    EXPECT_NEAR(hit.distance, 10.0f - 1.5f, 1e-5f); // radius 0.5 × scale 3
}

TEST(Queries, RaycastAllListsHitsNearestFirstAndTiesInRegistrationOrder)
{
    TestWorld tw;
    MakeSphere(tw, "far", {0, 0, 10}, 1, false, BodyKind::Static);
    MakeSphere(tw, "twinA", {0, 0, 5}, 1, false, BodyKind::Static);
    MakeSphere(tw, "twinB", {0, 0, 5}, 1, false, BodyKind::Static);
    // Kinematic, so this sphere has a Rigidbody, which its hit must name; it is also created last,
    // so coming first in the list is due to distance alone.
    MakeSphere(tw, "near", {0, 0, 2}, 1, false, BodyKind::Kinematic);
    // From z -1 the front surfaces lie at distances 2 (near), 5 (both twins) and 10 (far).
    const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, -1}, {0, 0, 1});
    std::vector<std::string> names;
    for (const RaycastHit& h : hits)
        names.push_back(h.collider->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "twinA", "twinB", "far"}));
    EXPECT_NE(hits[0].rigidbody, nullptr);
    RaycastHit hit;
    // z 3.5 is past the near sphere, which ends at z 3, and before the twins at z 4. The single
    // ray must settle the tie as the list does.
    ASSERT_TRUE(Physics::Raycast({0, 0, 3.5f}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->Name(), "twinA");
}

TEST(Queries, SphereCastAndOverlapSphere)
{
    Yard yard;
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->Name(), "crate");
    // The distance is how far the sphere's centre travels: from y 5 to 1.5, where its lower side
    // touches the crate's top. The point is the contact on the surface, not the centre.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // A sweep that grazes past the crate lands on the ground.
    ASSERT_TRUE(Physics::SphereCast({2, 5, 0}, 0.5f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->Name(), "ground");
    // At x 2 the sphere reaches in to x 1.5, clear of the crate's side at 0.5, and its centre
    // stops at y 0.5.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The crate is touched after 3.5, beyond the reach of 3.
    EXPECT_FALSE(Physics::SphereCast({0, 5, 0}, 0.5f, {0, -1, 0}, hit, 3.0f));

    // Keeps the order of the result, so the comparisons below check the order as well as the
    // contents.
    auto names = [](const std::vector<Collider*>& list)
    {
        std::vector<std::string> out;
        for (Collider* c : list)
            out.push_back(c->Name());
        return out;
    };
    using Names = std::vector<std::string>;
    // The sphere spans y 0.9 to 1.5, so it meets both the crate and the zone; by default the
    // trigger is left out.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1.2f, 0}, 0.3f)), (Names{"crate"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1.2f, 0}, 0.3f, Physics::ALL_LAYERS,
                                           QueryTriggerInteraction::Collide)),
              (Names{"crate", "zone"}));
    // At y 0 the small sphere touches the ground's top and the crate's underside, and the ground
    // was created first.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.1f)), (Names{"ground", "crate"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 0.1f, Physics::LayerBit(PROPS))), (Names{"crate"}));
    EXPECT_TRUE(Physics::OverlapSphere({0, 10, 0}, 1.0f).empty());
}

TEST(Queries, DisabledAndDestroyedCollidersAreNotFound)
{
    Yard yard;
    GameObject* crate = yard.tw->Find("crate");
    RaycastHit hit;
    // No step or frame runs between these changes and the rays, so disabling, enabling and
    // destroying must show in the very next query.
    crate->GetComponent<BoxCollider>()->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::Down, hit));
    EXPECT_EQ(hit.collider->Name(), "ground");
    crate->GetComponent<BoxCollider>()->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::Down, hit));
    EXPECT_EQ(hit.collider->Name(), "crate");
    yard.tw->Destroy(crate);
    ASSERT_TRUE(Physics::Raycast({0, 3, 0}, Vector3::Down, hit));
    EXPECT_EQ(hit.collider->Name(), "ground");
}

TEST(Queries, AColliderAloneAndWithoutAWorld)
{
    {
        // The inner block ends the world's life, which is what the checks after it need.
        TestWorld tw;
        GameObject* ball = MakeSphere(tw, "ball", {0, 0, 5}, 1.0f, true, BodyKind::Static);
        ball->SetLayer(31);
        auto* collider = ball->GetComponent<SphereCollider>();
        RaycastHit hit;
        // Its own raycast ignores layers and the trigger flag.
        ASSERT_TRUE(collider->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 10));
        EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
        // The surface is 4 away, so a reach of 3 falls short.
        EXPECT_FALSE(collider->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 3));
        EXPECT_NEAR(collider->ClosestPoint({0, 0, 0}).z, 4.0f, 1e-5f);
        EXPECT_NEAR(collider->WorldBounds().Min().z, 4.0f, 1e-5f);
    }
    EXPECT_EQ(World::Current(), nullptr);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    EXPECT_EQ(Physics::Current(), nullptr);
}

} // namespace
