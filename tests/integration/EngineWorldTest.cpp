// A small world of the engine's own parts together: ground, two obstacles, three agents, a trigger zone,
// a layer pair the matrix ignores and a falling body.

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;

namespace
{

// Records the trigger calls its object receives, with the other collider's object name.
class ZoneProbe : public Component
{
    SILK_TYPE(ZoneProbe)
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void Note(const char* what, Collider& other)
    {
        // Consecutive stays are folded into one entry to keep the sequence readable.
        const std::string entry = std::string(what) + " " + other.Name();
        if (log && (log->empty() || log->back() != entry || entry.rfind("stay", 0) != 0))
            log->push_back(entry);
    }
};

NavMeshShape Shape(NavMeshShapeType type, NavMeshShapeUse use, Vector3 center, Vector3 size)
{
    NavMeshShape shape;
    shape.type = type;
    shape.use = use;
    shape.center = center;
    shape.size = size;
    return shape;
}

TEST(EngineWorld, AgentsTriggersAndBodiesBehaveTogether)
{
    std::vector<std::string> zoneLog;
    TestWorld tw;
    auto& physics = tw->Service<PhysicsWorld>();
    physics.IgnoreLayerCollision(7, 8);

    // Ground with two walls; the third agent's target is boxed in by a ring of walls and can only be
    // reached partially.
    auto* surface = tw.Add<NavMeshSurface>("ground");
    surface->AddShape(Shape(NavMeshShapeType::Plane, NavMeshShapeUse::Walkable, {0, 0, 0}, {40, 0, 40}));
    surface->AddShape(Shape(NavMeshShapeType::Box, NavMeshShapeUse::Obstacle, {-4, 1, 0}, {1, 2, 14}));
    surface->AddShape(Shape(NavMeshShapeType::Box, NavMeshShapeUse::Obstacle, {4, 1, 0}, {1, 2, 14}));
    for (const auto& [c, s] : std::vector<std::pair<Vector3, Vector3>>{
             {{15, 1, 12}, {7, 2, 1}}, {{15, 1, 18}, {7, 2, 1}}, {{12, 1, 15}, {1, 2, 7}}, {{18, 1, 15}, {1, 2, 7}}})
        surface->AddShape(Shape(NavMeshShapeType::Box, NavMeshShapeUse::Obstacle, c, s));

    std::vector<NavMeshAgent*> agents;
    const std::vector<std::pair<Vector3, Vector3>> routes = {
        {{-8, 0, 0}, {8, 0, 0}}, {{0, 0, -5}, {-8, 0, 5}}, {{0, 0, 14}, {15, 0, 15}}};
    for (size_t i = 0; i < routes.size(); ++i)
    {
        GameObject* object = tw.Create("agent" + std::to_string(i));
        object->GetTransform().SetPosition(routes[i].first);
        auto* agent = object->AddComponent<NavMeshAgent>();
        agent->SetSpeed(6);
        agents.push_back(agent);
    }
    tw.Frame();
    for (size_t i = 0; i < routes.size(); ++i)
        agents[i]->SetDestination(routes[i].second);
    EXPECT_EQ(agents[0]->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(agents[1]->PathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_EQ(agents[2]->PathStatus(), NavMeshPathStatus::PathPartial);

    // A trigger zone, a runner that crosses it, and a ghost on the ignored layer that crosses it too.
    GameObject* zone = tw.Create("zone");
    zone->GetTransform().SetPosition({0, 0.5f, -12});
    zone->AddComponent<BoxCollider>()->SetSize({4, 1, 4});
    zone->GetComponent<BoxCollider>()->SetTrigger(true);
    zone->SetLayer(7);
    zone->AddComponent<ZoneProbe>()->log = &zoneLog;
    for (const auto& [name, layer] : std::vector<std::pair<std::string, int>>{{"runner", 0}, {"ghost", 8}})
    {
        GameObject* body = tw.Create(name);
        body->SetLayer(layer);
        body->GetTransform().SetPosition({-6, 0.5f, -12});
        body->AddComponent<SphereCollider>()->SetRadius(0.4f);
        auto* rb = body->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->SetVelocity({4, 0, 0});
    }

    // A falling body with drag.
    GameObject* rock = tw.Create("rock");
    rock->GetTransform().SetPosition({0, 20, 20});
    rock->AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* rockBody = rock->AddComponent<Rigidbody>();
    rockBody->SetDrag(0.5f);

    tw.FixedSteps(10);
    const float fallSpeed = -rockBody->Velocity().y;
    EXPECT_GT(fallSpeed, 0.0f);
    EXPECT_LT(fallSpeed, 9.81f * 0.2f + 1e-3f); // drag keeps it below free fall
    tw.FixedSteps(390);

    EXPECT_EQ(zoneLog, (std::vector<std::string>{"enter runner", "stay runner", "exit runner"}));
    EXPECT_LT(Vector3::Distance(agents[0]->GetTransform().Position(), routes[0].second), 0.5f);
    EXPECT_LT(Vector3::Distance(agents[1]->GetTransform().Position(), routes[1].second), 0.5f);
    EXPECT_GT(Vector3::Distance(agents[2]->GetTransform().Position(), routes[2].second), 2.0f);
    EXPECT_FALSE(agents[2]->HasPath());
    EXPECT_NEAR(rock->GetTransform().Position().y, 0.5f, 0.1f); // resting on the ground plane
}

} // namespace
