/*
 * Ties the box to the world's NavMeshSystem: enabling adds it, disabling removes it, and centre or
 * size edits in between mark the system dirty.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine
{

SILK_REGISTER_COMPONENT(NavMeshObstacle);

void NavMeshObstacle::OnEnable()
{
    GetWorld().Service<NavMeshSystem>().AddObstacle(*this);
    registered = true;
}

void NavMeshObstacle::OnDisable()
{
    registered = false;
    // Looked up with a null check, so disabling also works in a world without the system.
    if (auto* system = GetWorld().FindService<NavMeshSystem>()) system->RemoveObstacle(*this);
}

void NavMeshObstacle::SetCenter(const Vector3& value)
{
    center = value;
    Changed();
}

void NavMeshObstacle::SetSize(const Vector3& value)
{
    size = value;
    Changed();
}

NavMeshBuildSource NavMeshObstacle::Source() const
{
    NavMeshShape shape;
    shape.type = NavMeshShapeType::Box;
    shape.use = NavMeshShapeUse::Obstacle;
    shape.center = center;
    shape.size = size;
    const Transform& transform = GetTransform();
    // The pose is read on each call; moving the object runs no setter here, so it does not reach
    // Changed.
    return NavMeshBuildSource{shape, transform.Position(), transform.Rotation(), transform.LossyScale()};
}

void NavMeshObstacle::Changed()
{
    // While disabled, an edit is only stored, and the next Source call picks it up.
    if (registered) GetWorld().Service<NavMeshSystem>().MarkDirty();
}

} // namespace engine
