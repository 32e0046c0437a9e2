/*
 * Loads a small arena from scene text and checks what the navigation components make of it: the
 * fields they read, the mesh built from them and an agent's walk across it. The loading test and
 * the copying test share that text, but each loads it into a TestWorld of its own, so what one
 * does to the agent cannot reach the other. The remaining tests look the components up by name in
 * the registry and put two surfaces with unlike settings into one world.
 */
#include "tests/engine/nav/NavFixture.h"

#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

namespace
{

using namespace engine;
using silk::test::Clearance;
using silk::test::FlatDistance;

// Ground, a wall declared on the surface, a rock as its own obstacle object, a marked patch and an agent.
const char* ARENA_SCENE = R"({"objects": [
    {"name": "Ground", "position": [0, 0, 0],
     "components": [{"type": "NavMeshSurface", "fields": {
        "settings": {"agentRadius": 0.4, "cellSize": 0.2},
        "shapes": [
            {"type": 1, "size": [20, 0, 20]},
            {"type": 0, "use": 1, "center": [0, 1, 0], "size": [1, 2, 12]},
            {"type": 0, "use": 2, "center": [-5, 0, -5], "size": [4, 2, 4], "area": 3}
        ]}}]},
    {"name": "Rock", "position": [5, 1, 5], "rotation": [0, 45, 0],
     "components": [{"type": "NavMeshObstacle", "fields": {"size": [2, 2, 2]}}]},
    {"name": "Human", "position": [-5, 0, 0],
     "components": [{"type": "NavMeshAgent", "fields": {
        "speed": 5, "angularSpeed": 360, "acceleration": 20, "stoppingDistance": 0.5,
        "autoBraking": false, "baseOffset": 0.25, "areaMask": 9, "updateRotation": false}}]}
]})";

TEST(NavMeshContent, ASceneDeclaresTheGroundObstaclesAreasAndAgents)
{
    silk::test::TestWorld tw;
    tw.LoadSceneText("Arena", ARENA_SCENE);

    auto* surface = tw->Find("Ground")->GetComponent<NavMeshSurface>();
    ASSERT_NE(surface, nullptr);
    EXPECT_FLOAT_EQ(surface->Settings().agentRadius, 0.4f);
    EXPECT_FLOAT_EQ(surface->Settings().cellSize, 0.2f);
    // The scene text gives no agentHeight, so a setting left out must keep its default of 2 while
    // its neighbours are overwritten.
    EXPECT_FLOAT_EQ(surface->Settings().agentHeight, 2.0f);
    ASSERT_EQ(surface->Shapes().size(), 3u);
    EXPECT_EQ(surface->Shapes()[0].type, NavMeshShapeType::Plane);
    // Scene text stores these enums as numbers: type 1 must read back as Plane and use 1 as
    // Obstacle. Renumbering either enum would change what saved scenes mean.
    EXPECT_EQ(surface->Shapes()[1].use, NavMeshShapeUse::Obstacle);
    EXPECT_EQ(surface->Shapes()[2].area, 3);
    auto* rock = tw->Find("Rock")->GetComponent<NavMeshObstacle>();
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->Size(), Vector3(2, 2, 2));

    auto* agent = tw->Find("Human")->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->Speed(), 5);
    EXPECT_FLOAT_EQ(agent->AngularSpeed(), 360);
    EXPECT_FLOAT_EQ(agent->Acceleration(), 20);
    EXPECT_FLOAT_EQ(agent->StoppingDistance(), 0.5f);
    EXPECT_FALSE(agent->AutoBraking());
    EXPECT_FLOAT_EQ(agent->BaseOffset(), 0.25f);
    // 9 is bits 0 and 3, so this agent may walk plain ground and the patch of area 3, which the
    // InMask check below relies on.
    EXPECT_EQ(agent->AreaMask(), 9);
    EXPECT_FALSE(agent->UpdateRotation());

    // Placed at scene load, at its base offset above the ground.
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(agent->GetTransform().Position().y, 0.25f, 0.01f);
    // The surface and the rock arrive in one load and must cost one build together, not one each.
    EXPECT_EQ(tw->Service<NavMeshSystem>().BuildCount(), 1);

    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({-5, 0, -5}, 0.1f, NavMesh::ALL_AREAS, hit));
    EXPECT_EQ(hit.area, 3);
    EXPECT_TRUE(hit.InMask(agent->AreaMask()));
    // The rock, turned 45 degrees, covers its centre, and its faces now look along the diagonals.
    EXPECT_FALSE(NavMesh::SamplePosition({5, 0, 5}, 0.5f, NavMesh::ALL_AREAS, hit));
    // This point is 1.2 * sqrt(2), about 1.7, from the rock's centre along the diagonal. The
    // turned face is 1 away and the agent radius adds 0.4, so 1.4 is blocked and the point is
    // free. Unturned, the rock's corner at (6, 6) would be only 0.28 away and would block it.
    EXPECT_TRUE(NavMesh::SamplePosition({6.2f, 0, 6.2f}, 0.1f, NavMesh::ALL_AREAS, hit));

    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // The ten second limit turns an agent that never arrives into a failed distance check below
    // instead of a test that hangs.
    while (agent->HasPath() && tw->GetTime().FrameTime() < 10)
        tw.Frame();
    EXPECT_NEAR(FlatDistance(agent->GetTransform().Position(), {5, 0, 0}), 0.5f, 0.01f);
}

TEST(NavMeshContent, TheComponentsAreKnownByNameWithTheirFields)
{
    for (const char* name : {"NavMeshAgent", "NavMeshSurface", "NavMeshObstacle"})
    {
        const ComponentType* type = ComponentRegistry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->hasFields) << name;
    }
}

TEST(NavMeshContent, ACopiedAgentKeepsItsSettingsAndFindsItsOwnPlace)
{
    silk::test::TestWorld tw;
    tw.LoadSceneText("Arena", ARENA_SCENE);
    GameObject* original = tw->Find("Human");
    GameObject* copy = tw->Instantiate(*original, Vector3(-6, 0, 6), Quaternion::Identity);
    auto* agent = copy->GetComponent<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->Speed(), 5);
    EXPECT_EQ(agent->AreaMask(), 9);
    EXPECT_FALSE(agent->HasPath());
    tw.Frame();
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_LT(FlatDistance(copy->GetTransform().Position(), {-6, 0, 6}), 1e-4f);
    EXPECT_EQ(tw->Service<NavMeshSystem>().AgentCount(), 2u);
}

TEST(NavMeshContent, SurfacesWithOtherSettingsWarnAndTheFirstOnesBuild)
{
    silk::test::TestWorld tw;
    auto* first = tw.Add<NavMeshSurface>("First");
    first->AddShape(silk::test::GroundPlane());
    auto* second = tw.Add<NavMeshSurface>("Second");
    NavMeshBuildSettings other;
    other.agentRadius = 1.5f;
    second->SetSettings(other);
    NavMeshSystem& system = tw->Service<NavMeshSystem>();
    // Nothing sets the first surface's radius, so 0.5 is the default; 1.5 here would mean the
    // second surface had won. The mesh is asked for before the log is searched.
    EXPECT_FLOAT_EQ(system.Mesh().Settings().agentRadius, 0.5f);
    EXPECT_TRUE(tw.Log().Contains("NavMeshSurface on 'Second' has other build settings than 'First'"));
}

} // namespace
