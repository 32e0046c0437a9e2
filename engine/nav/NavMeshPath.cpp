/*
 * Measures, empties and refills a path's corners, setting the status whenever the list is replaced
 * or emptied.
 */
#include "engine/nav/NavMeshPath.h"

namespace engine
{

float NavMeshPath::Length() const
{
    float length = 0;
    // Starting at 1 gives length 0 for no corners or one.
    for (size_t i = 1; i < corners.size(); ++i)
        length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

void NavMeshPath::ClearCorners()
{
    corners.clear();
    status = NavMeshPathStatus::PathInvalid;
}

void NavMeshPath::Assign(const float* xyz, size_t count, NavMeshPathStatus pathStatus)
{
    corners.clear();
    // For example, 20 corners with capacity 16 reserve 32.
    ReservePathBuffer(corners, count, CORNERS_ROOM);
    for (size_t i = 0; i < count; ++i)
        corners.emplace_back(xyz[i * 3], xyz[i * 3 + 1], xyz[i * 3 + 2]);
    status = pathStatus;
}

} // namespace engine
