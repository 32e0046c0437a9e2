/*
 * Feeds a component's shapes to the world's NavMeshSystem, which holds the one mesh. Enabling and
 * disabling join and leave the system's surface list, edits mark the mesh for a check, and the
 * system calls AppendSources back when it collects its build input.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine
{

SILK_REGISTER_COMPONENT(NavMeshSurface);

void NavMeshSurface::OnEnable()
{
    GetWorld().Service<NavMeshSystem>().AddSurface(*this);
    registered = true;
}

void NavMeshSurface::OnDisable()
{
    registered = false;
    // FindService may give null, and then there is no list to leave.
    if (auto* system = GetWorld().FindService<NavMeshSystem>()) system->RemoveSurface(*this);
}

void NavMeshSurface::SetSettings(const NavMeshBuildSettings& value)
{
    settings = value;
    Changed();
}

void NavMeshSurface::AddShape(const NavMeshShape& shape)
{
    shapes.push_back(shape);
    Changed();
}

void NavMeshSurface::ClearShapes()
{
    shapes.clear();
    Changed();
}

void NavMeshSurface::BuildNavMesh()
{
    GetWorld().Service<NavMeshSystem>().Rebuild();
}

void NavMeshSurface::AppendSources(std::vector<NavMeshBuildSource>& sources) const
{
    const Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    for (const NavMeshShape& shape : shapes)
        sources.push_back(NavMeshBuildSource{shape, position, rotation, scale});
}

void NavMeshSurface::Changed()
{
    // Edits made before OnEnable need no mark, since AddSurface marks the surfaces dirty itself.
    if (registered) GetWorld().Service<NavMeshSystem>().MarkDirty();
}

} // namespace engine
