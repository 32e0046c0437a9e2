#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>

namespace engine
{

/// A capsule: a cylinder with half-sphere caps along one of the object's axes. The height is the whole
/// length, caps included; a height below twice the radius leaves a sphere.
class CapsuleCollider : public Collider
{
    SILK_TYPE(CapsuleCollider)

    /// The object axis the capsule lies along.
    enum class Direction : int32_t
    {
        /// Along the object's right axis.
        X = 0,
        /// Along the object's up axis (the default: standing).
        Y = 1,
        /// Along the object's forward axis.
        Z = 2,
    };

    /// The radius in local units.
    float Radius() const { return radius; }
    /// Sets the radius (negative values act as their size).
    void SetRadius(float value) { radius = value; }
    /// The whole length in local units, caps included.
    float Height() const { return height; }
    /// Sets the whole length.
    void SetHeight(float value) { height = value; }
    /// The axis the capsule lies along.
    Direction GetDirection() const { return direction; }
    /// Sets the axis the capsule lies along.
    void SetDirection(Direction value) { direction = value; }

    /// The capsule in world space.
    ColliderShape WorldShape() const override;

    /// Authored fields: isTrigger, center, radius, height, direction (0 X, 1 Y, 2 Z).
    template <class V> void Fields(V& v)
    {
        ColliderFields(v);
        v("radius", radius);
        v("height", height);
        v("direction", direction);
    }

private:
    float radius = 0.5f;
    float height = 2.0f;
    Direction direction = Direction::Y;
};

} // namespace engine
