#include "engine/window/LimbPose.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

LimbPose PoseLimb(const Transform& body, const Bounds& bodyBounds, const Vector3& target, float weight)
{
    const Vector3 up = body.Up();
    const Vector3 centre = body.TransformPoint(bodyBounds.center);
    const Vector3 scale = body.LossyScale();
    const Vector3 half = bodyBounds.Size() * 0.5f;
    const float rim = std::min(std::fabs(scale.x) * half.x, std::fabs(scale.z) * half.z) * 0.8f;
    const float belly = std::fabs(scale.y) * half.y;

    // The side of the body the target is on, flat in the body's plane (straight ahead for a target
    // right under the middle).
    Vector3 side = target - centre;
    side = side - up * Vector3::Dot(side, up);
    const float sideLength = side.Magnitude();
    side = sideLength > 1e-4f ? side / sideLength : body.Right() * -1.0f;

    LimbPose pose;
    pose.hip = centre + side * rim;
    const Vector3 rest = centre + side * (rim * 1.5f) - up * belly;
    const float w = std::clamp(std::isnan(weight) ? 0.0f : weight, 0.0f, 1.0f);
    pose.foot = Vector3::Lerp(rest, target, w);

    // Two bones of equal length: a foot out of reach is reached for with the limb straight.
    const float bone = LIMB_REACH * rim * 0.5f;
    Vector3 along = pose.foot - pose.hip;
    float reach = along.Magnitude();
    if (reach < 1e-5f)
    {
        pose.knee = pose.hip + up * bone;
        return pose;
    }
    along = along / reach;
    if (reach > 2.0f * bone)
    {
        reach = 2.0f * bone;
        pose.foot = pose.hip + along * reach;
    }
    // The knee bends up, away from the ground, in the plane of the limb and the body's up.
    Vector3 bend = up - along * Vector3::Dot(up, along);
    const float bendLength = bend.Magnitude();
    bend = bendLength > 1e-5f ? bend / bendLength : side;
    const float rise = std::sqrt(std::max(0.0f, bone * bone - reach * reach * 0.25f));
    pose.knee = pose.hip + along * (reach * 0.5f) + bend * rise;
    return pose;
}

} // namespace engine
