/*
 * Static navigation queries that look up the current world on each call and hand over to its
 * NavMeshSystem.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/World.h"

namespace engine
{

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path)
{
    World* world = World::Current();
    if (!world)
    {
        path.ClearCorners();
        return false;
    }
    return world->Service<NavMeshSystem>().CalculatePath(from, to, areaMask, path);
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, int areaMask, NavMeshHit& hit)
{
    World* world = World::Current();
    if (!world)
    {
        // Overwrites whatever an earlier query left in the caller's hit, then reports the queried
        // point itself as the position.
        hit = NavMeshHit{};
        hit.position = point;
        return false;
    }
    return world->Service<NavMeshSystem>().SamplePosition(point, maxDistance, areaMask, hit);
}

} // namespace engine
