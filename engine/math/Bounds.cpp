#include "engine/math/Bounds.h"

#include "engine/math/Mathf.h"

#include <limits>
#include <utility>

namespace engine
{

bool Bounds::IntersectRay(const Ray& ray, float& distance) const
{
    // Slab test. An axis the ray runs parallel to only constrains the origin, so it is checked directly
    // instead of dividing by a zero direction component.
    const Vector3 min = Min();
    const Vector3 max = Max();
    const Vector3& origin = ray.Origin();
    const Vector3& direction = ray.Direction();
    const float origins[3] = {origin.x, origin.y, origin.z};
    const float directions[3] = {direction.x, direction.y, direction.z};
    const float mins[3] = {min.x, min.y, min.z};
    const float maxs[3] = {max.x, max.y, max.z};

    float enter = 0.0f;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis)
    {
        if (directions[axis] == 0.0f)
        {
            if (origins[axis] < mins[axis] || origins[axis] > maxs[axis]) return false;
            continue;
        }
        float near = (mins[axis] - origins[axis]) / directions[axis];
        float far = (maxs[axis] - origins[axis]) / directions[axis];
        if (near > far) std::swap(near, far);
        enter = Mathf::Max(enter, near);
        leave = Mathf::Min(leave, far);
        if (enter > leave) return false;
    }
    distance = enter;
    return true;
}

} // namespace engine
