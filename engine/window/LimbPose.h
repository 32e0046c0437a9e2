#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine
{

class Transform;

/// The three joints of one drawn limb, in world space.
struct LimbPose
{
    /// Where the limb leaves the body.
    Vector3 hip;
    /// The bend, raised above the line from hip to foot.
    Vector3 knee;
    /// Where the limb ends.
    Vector3 foot;
};

/// How far a limb reaches from its hip, in rims (the rim: 0.8 of the body's smaller half width).
constexpr float LIMB_REACH = 4.0f;

/// How a rig's limb is drawn from a body whose renderer has local bounds `bodyBounds` and whose transform is
/// `body`: the hip sits on the rim of the body's middle, on the side of the target; the foot is the target
/// at weight 1 and, as the weight falls to 0, is drawn in to rest on the body's base near the hip (the pose
/// with no targets). The limb is two bones of equal length, LIMB_REACH rims together: the knee bends up
/// between hip and foot as a spider's leg does, and a foot farther than that is reached for with the limb
/// straight, pointing at it.
LimbPose PoseLimb(const Transform& body, const Bounds& bodyBounds, const Vector3& target, float weight);

} // namespace engine
