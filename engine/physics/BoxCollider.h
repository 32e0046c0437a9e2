#pragma once

#include "engine/physics/Collider.h"

namespace engine
{

/// A box around the centre, turned with the object and sized by the object's world scale.
class BoxCollider : public Collider
{
    SILK_TYPE(BoxCollider)

    /// The full size in local units.
    const Vector3& Size() const { return size; }
    /// Sets the full size (negative components act as their size).
    void SetSize(const Vector3& value) { size = value; }

    /// The box in world space.
    ColliderShape WorldShape() const override;

    /// Authored fields: isTrigger, center, size.
    template <class V> void Fields(V& v)
    {
        ColliderFields(v);
        v("size", size);
    }

private:
    Vector3 size{1.0f, 1.0f, 1.0f};
};

} // namespace engine
