#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine
{
class Transform;
}

/// An icon at the screen's edge that points at something off screen, as the world's camps and raiders
/// drive it without depending on the interface.
class IEdgeIcon
{
public:
    virtual ~IEdgeIcon() = default;
    /// Shows the icon.
    virtual void ShowIcon() = 0;
    /// Hides the icon.
    virtual void HideIcon() = 0;
    /// Places the icon for a target at a canvas position, on a canvas of a size.
    virtual void UpdatePosition(const engine::Vector2& screenSize, const engine::Vector2& objectPosition) = 0;
};

/// What the edge icons' owners read of the interface canvas: the interface manager provides it in the
/// world's single instances.
class INotifyCanvas
{
public:
    virtual ~INotifyCanvas() = default;
    /// A world position as a position on the interface canvas.
    virtual engine::Vector2 WorldToCanvasPosition(const engine::Vector3& position) const = 0;
    /// Whether a canvas position lies off the screen.
    virtual bool IsPointOffScreen(const engine::Vector2& canvasPosition) const = 0;
    /// The canvas size (zero without a canvas).
    virtual engine::Vector2 CanvasSize() const = 0;
    /// The container the edge icons are moved under, or null.
    virtual engine::Transform* NotifiesContainer() const = 0;
};
