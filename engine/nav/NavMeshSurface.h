#pragma once

#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshShape.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{

/// Declares walkable ground, obstacles and area volumes for the world's navigation mesh, as simple shapes
/// in this object's space. While it is enabled its shapes are part of the mesh; enabling, disabling or
/// changing it rebuilds the mesh when next needed. The first enabled surface's settings build the mesh.
class NavMeshSurface : public Component
{
    SILK_TYPE(NavMeshSurface)

    /// Surfaces come before the agents made with them, so an agent can be placed as it is enabled.
    static constexpr int CREATION_ORDER = -50;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("settings", settings);
        v("shapes", shapes);
    }

    /// Adds the shapes to the world's mesh.
    void OnEnable() override;
    /// Takes the shapes out of the world's mesh.
    void OnDisable() override;

    /// How the mesh is built.
    const NavMeshBuildSettings& Settings() const { return settings; }
    /// Changes the build settings.
    void SetSettings(const NavMeshBuildSettings& value);
    /// The shapes, in this object's space.
    const std::vector<NavMeshShape>& Shapes() const { return shapes; }
    /// Adds a shape.
    void AddShape(const NavMeshShape& shape);
    /// Removes every shape.
    void ClearShapes();
    /// Rebuilds the world's mesh now (after moving this object, say).
    void BuildNavMesh();

    /// Adds this surface's shapes, placed at this object's current pose, to a build.
    void AppendSources(std::vector<NavMeshBuildSource>& sources) const;

private:
    void Changed();

    NavMeshBuildSettings settings;
    std::vector<NavMeshShape> shapes;
    bool registered = false;
};

} // namespace engine
