#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ComponentRegistry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using silk::test::ContactLog;
using silk::test::Probe;
using silk::test::TestWorld;
using ::testing::ElementsAre;

namespace
{

// A yard as content describes it: ground, two obstacles, a trigger zone on layer 7, a walker that crosses
// the zone, a second walker on layer 8 (ignored against 7), and a body dropped from a height.
const char* YARD = R"({"objects": [
    {"name": "Ground", "layer": 9, "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
    {"name": "RockA", "position": [4, 1, 0], "components": [{"type": "BoxCollider", "fields": {"size": [1, 2, 1]}}]},
    {"name": "RockB", "position": [-4, 1, 0],
     "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.5, "height": 2, "direction": 1}}]},
    {"name": "HealZone", "tag": "Heal", "layer": 7, "position": [0, 0.5, 6],
     "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 1.4, "center": [0, 0, 0]}}]},
    {"name": "Walker", "tag": "Player", "layer": 0, "position": [-5, 0.5, 6],
     "components": [{"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
                    {"type": "SphereCollider", "fields": {"radius": 0.5}}]},
    {"name": "Ghost", "layer": 8, "position": [-5, 0.5, 6.2],
     "components": [{"type": "Rigidbody", "fields": {"isKinematic": true}},
                    {"type": "SphereCollider", "fields": {"radius": 0.5}}]},
    {"name": "Faller", "position": [0, 6, -6],
     "components": [{"type": "Rigidbody", "fields": {"mass": 2, "drag": 0.5, "angularDrag": 0, "constraints": 0}},
                    {"type": "SphereCollider", "enabled": true, "fields": {"radius": 0.5}}]}
]})";

TEST(Content, ComponentsAreNamedAndReadTheirFields)
{
    for (const char* name : {"SphereCollider", "BoxCollider", "CapsuleCollider", "Rigidbody"})
        EXPECT_NE(ComponentRegistry::Find(name), nullptr) << name;

    TestWorld tw;
    tw.LoadSceneText("Yard", YARD);
    auto* zone = tw->Find("HealZone")->GetComponent<SphereCollider>();
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(zone->IsTrigger());
    EXPECT_FLOAT_EQ(zone->Radius(), 1.4f);
    EXPECT_FLOAT_EQ(tw->Find("Ground")->GetComponent<BoxCollider>()->Size().x, 40.0f);
    auto* rock = tw->Find("RockB")->GetComponent<CapsuleCollider>();
    EXPECT_EQ(rock->GetDirection(), CapsuleCollider::Direction::Y);
    EXPECT_FLOAT_EQ(rock->Height(), 2.0f);
    auto* faller = tw->Find("Faller")->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(faller->Mass(), 2.0f);
    EXPECT_FLOAT_EQ(faller->Drag(), 0.5f);
    EXPECT_TRUE(faller->UseGravity());
    EXPECT_TRUE(tw->Find("Walker")->GetComponent<Rigidbody>()->IsKinematic());
    EXPECT_EQ(tw->Service<PhysicsWorld>().ColliderCount(), 7u);

    // A copy keeps the fields.
    GameObject* copy = tw->Instantiate(*tw->Find("Faller"));
    EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->Drag(), 0.5f);
    EXPECT_EQ(tw->Service<PhysicsWorld>().ColliderCount(), 8u);
}

TEST(Content, TheYardBehaves)
{
    ContactLog log;
    TestWorld tw;
    tw.LoadSceneText("Yard", YARD);
    Physics::IgnoreLayerCollision(7, 8); // as the game does at start
    Probe(tw->Find("HealZone"), log, "zone");
    GameObject* walker = tw->Find("Walker");
    GameObject* ghost = tw->Find("Ghost");
    auto* faller = tw->Find("Faller")->GetComponent<Rigidbody>();

    // Both walkers cross the zone, 0.5 units a step along x.
    std::vector<std::string> perStep;
    for (int step = 0; step < 20; ++step)
    {
        const float x = -5.0f + 0.5f * static_cast<float>(step + 1);
        walker->GetComponent<Rigidbody>()->MovePosition({x, 0.5f, 6});
        ghost->GetComponent<Rigidbody>()->MovePosition({x, 0.5f, 6.2f});
        tw.FixedSteps(1);
        perStep.push_back(log.empty() ? "-" : log.back());
        log.clear();
    }
    // In reach while |x| <= 1.9: from x = -1.5 (step 6) to x = 1.5 (step 12); never the ghost.
    std::vector<std::string> expected(20, "-");
    expected[6] = "zone.TriggerEnter:Walker";
    for (int s = 7; s <= 12; ++s)
        expected[static_cast<size_t>(s)] = "zone.TriggerStay:Walker";
    expected[13] = "zone.TriggerExit:Walker";
    EXPECT_EQ(perStep, expected);

    // The body fell on the ground (top at 0) and rests there.
    tw.FixedSteps(100);
    EXPECT_NEAR(faller->GetTransform().Position().y, 0.5f, 0.02f);
    EXPECT_LT(std::fabs(faller->Velocity().y), 0.25f);

    // Its velocity follows its impulses and drag: J / m, then shrinking by 1 / (1 + drag × step).
    faller->SetVelocity(Vector3::Zero);
    faller->AddForce({4, 0, 0}, ForceMode::Impulse);
    tw.FixedSteps(1);
    const float step = static_cast<float>(Time::FIXED_DELTA_TIME);
    EXPECT_NEAR(faller->Velocity().x, 2.0f / (1.0f + 0.5f * step), 1e-5f);
    tw.FixedSteps(1);
    EXPECT_NEAR(faller->Velocity().x, 2.0f / ((1.0f + 0.5f * step) * (1.0f + 0.5f * step)), 1e-5f);
}

TEST(Content, UnknownFieldsAreContentErrors)
{
    TestWorld tw;
    EXPECT_ANY_THROW(tw.LoadSceneText(
        "Bad",
        R"({"objects": [{"name": "A", "components": [{"type": "SphereCollider", "fields": {"size": 1}}]}]})"));
}

} // namespace
