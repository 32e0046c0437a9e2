#pragma once

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace silk::test
{

/// The test arena: a 20 x 20 ground plane round the origin at height 0.
inline engine::NavMeshShape GroundPlane(float size = 20.0f)
{
    engine::NavMeshShape shape;
    shape.type = engine::NavMeshShapeType::Plane;
    shape.size = {size, 0, size};
    return shape;
}

/// A box shape of the given use.
inline engine::NavMeshShape BoxShape(const engine::Vector3& center, const engine::Vector3& size,
                                     engine::NavMeshShapeUse use, int area = engine::NavMesh::WALKABLE_AREA)
{
    engine::NavMeshShape shape;
    shape.type = engine::NavMeshShapeType::Box;
    shape.use = use;
    shape.center = center;
    shape.size = size;
    shape.area = area;
    return shape;
}

/// A wall across the middle of the arena along z, from z -6 to 6: a path from x -5 to x 5 goes round an end.
inline engine::NavMeshShape Wall()
{
    return BoxShape({0, 1, 0}, {1, 2, 12}, engine::NavMeshShapeUse::Obstacle);
}

/// A wall that cuts the arena in two.
inline engine::NavMeshShape SplittingWall()
{
    return BoxShape({0, 1, 0}, {1, 2, 30}, engine::NavMeshShapeUse::Obstacle);
}

/// An area volume marking the ground of a square round `center`.
inline engine::NavMeshShape AreaPatch(const engine::Vector3& center, float size, int area)
{
    return BoxShape(center, {size, 2, size}, engine::NavMeshShapeUse::AreaVolume, area);
}

/// A build input of the given shapes in world space with default settings.
inline engine::NavMeshBuildInput ShapesInput(const std::vector<engine::NavMeshShape>& shapes)
{
    engine::NavMeshBuildInput input;
    for (const auto& shape : shapes)
        input.Add(shape);
    return input;
}

/// The least distance in the ground plane between the segment a-b and the rectangle (centre, size), 0 where
/// the segment enters it.
inline float Clearance(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& center,
                       const engine::Vector3& size)
{
    float least = 1e9f;
    for (int i = 0; i <= 400; ++i)
    {
        const engine::Vector3 p = engine::Vector3::Lerp(a, b, static_cast<float>(i) / 400.0f);
        const float dx = std::max(std::fabs(p.x - center.x) - size.x * 0.5f, 0.0f);
        const float dz = std::max(std::fabs(p.z - center.z) - size.z * 0.5f, 0.0f);
        least = std::min(least, std::hypot(dx, dz));
    }
    return least;
}

/// A test world with a surface made in code and helpers to add agents.
struct NavWorld
{
    TestWorld tw;
    engine::NavMeshSurface* surface = nullptr;

    explicit NavWorld(const std::vector<engine::NavMeshShape>& shapes = {GroundPlane(), Wall()})
    {
        surface = tw.Add<engine::NavMeshSurface>("Ground");
        for (const auto& shape : shapes)
            surface->AddShape(shape);
    }

    engine::NavMeshSystem& System() { return tw->Service<engine::NavMeshSystem>(); }

    /// An agent on a new object placed at `at` before the agent is added.
    engine::NavMeshAgent* Agent(const engine::Vector3& at, const std::string& name = "Agent")
    {
        engine::GameObject* object = tw.Create(name);
        object->GetTransform().SetPosition(at);
        return object->AddComponent<engine::NavMeshAgent>();
    }

    /// Runs frames until the agent has no path or `seconds` of scaled time went by.
    void RunUntilArrived(engine::NavMeshAgent& agent, double seconds = 20)
    {
        const double end = tw->GetTime().FrameTime() + seconds;
        while (agent.HasPath() && tw->GetTime().FrameTime() < end)
            tw.Frame();
    }
};

/// Horizontal distance.
inline float FlatDistance(const engine::Vector3& a, const engine::Vector3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace silk::test
