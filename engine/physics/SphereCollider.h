#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

/// A sphere around the centre. Its world radius is the radius times the largest absolute axis of the
/// object's world scale.
class SphereCollider : public Collider
{
    SILK_TYPE(SphereCollider)

    /// The radius in local units.
    float Radius() const { return radius; }
    /// Sets the radius (negative values act as their size).
    void SetRadius(float value) { radius = value; }

    /// The sphere in world space.
    ColliderShape WorldShape() const override;

    /// Authored fields: isTrigger, center, radius.
    template <class V> void Fields(V& v)
    {
        ColliderFields(v);
        v("radius", radius);
    }

private:
    float radius = 0.5f;
};

} // namespace engine
