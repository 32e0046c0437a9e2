#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

/// Range tests, directions and scale effects on placements.
class TransformExtensions
{
public:
    /// Which coordinates GetDirectionToPoint compares.
    enum class Space
    {
        /// World positions.
        World,
        /// Local positions (relative to each object's parent).
        Local,
    };

    /// Squared distance between two objects' world positions: the range test of units, towers and
    /// projectiles (compare with FloatExtensions::GetSqr of the range).
    static float GetSqrDistance(const engine::Transform& a, const engine::Transform& b);
    /// Squared distance between an object's world position and a point.
    static float GetSqrDistance(const engine::Transform& a, const engine::Vector3& point);
    /// Whether both are the same object (two nulls count as the same).
    static bool IsSameTransform(const engine::Transform* a, const engine::Transform* b) { return a == b; }
    /// The unit vector from origin to target; zero when they are at most 0.00001 apart.
    static engine::Vector3 GetDirectionToPoint(const engine::Transform& origin,
                                               const engine::Transform& target, Space space = Space::World);
    /// The unit vector from origin to a point (a world point, or in the origin's parent space for Local);
    /// zero when they are at most 0.00001 apart.
    static engine::Vector3 GetDirectionToPoint(const engine::Transform& origin, const engine::Vector3& target,
                                               Space space = Space::World);
    /// Kills the tweens running on the transform and sets its local scale.
    static void ResetScale(engine::Transform& transform, const engine::Vector3& scale);
    /// The purchase bounce: ResetScale to originScale, then the local scale to originScale + scaleMultiplier
    /// on every axis over `duration` seconds, easing in-sine, there and back once.
    static engine::Tweener<engine::Vector3> Bounce(engine::Transform& transform,
                                                   const engine::Vector3& originScale, float scaleMultiplier,
                                                   float duration);
};
