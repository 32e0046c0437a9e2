/*
 * Takes a unit-frame point to world space: shape size, rotation and centre first, then holder
 * scale, rotation and position.
 */
#include "engine/nav/NavMeshShape.h"

namespace engine
{

Vector3 NavMeshBuildSource::WorldPoint(const Vector3& unitPoint) const
{
    const Vector3 local =
        shape.center + Quaternion::Euler(shape.rotation) * Vector3::Scale(unitPoint, shape.size);
    return position + rotation * Vector3::Scale(local, scale);
}

} // namespace engine
