#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine
{
class Transform;
}

/// Where the health bars of the hit-and-killed live on the interface canvas, read by the health handlers
/// without depending on the interface: the interface manager provides it in the world's single instances.
class IHealthBarCanvas
{
public:
    virtual ~IHealthBarCanvas() = default;
    /// The container the health bars are moved under, or null when it is not authored.
    virtual engine::Transform* HPContainer() const = 0;
    /// A world position as a position on the interface canvas.
    virtual engine::Vector2 WorldToCanvasPosition(const engine::Vector3& position) const = 0;
};
