#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"

namespace engine
{

class GameObject;

/// Which pointer button an event is about.
enum class PointerButton : int
{
    /// The primary button (every finger counts as this one).
    Left = 0,
    /// The secondary button.
    Right = 1,
    /// The middle button.
    Middle = 2,
};

/// One pointer (a finger or the mouse) as the interface sees it, from press to release. Handlers get it
/// with every pointer event; the same record lives on between events of one press.
struct PointerEventData
{
    /// The finger id, or MOUSE_POINTER for the mouse and TAP_POINTER for taps by name.
    int pointerId = 0;
    /// The pointer id of the mouse.
    static constexpr int MOUSE_POINTER = -1;
    /// The pointer id of taps made by name (scripts, tests).
    static constexpr int TAP_POINTER = -100;

    /// Screen position in pixels.
    Vector2 position;
    /// Movement since the last event in pixels.
    Vector2 delta;
    /// Where the press happened.
    Vector2 pressPosition;
    /// The button.
    PointerButton button = PointerButton::Left;
    /// The element hit under the pointer now (topmost blocking element).
    Handle<GameObject> pointerCurrentRaycast;
    /// The object that took the press (the one that gets up and click).
    Handle<GameObject> pointerPress;
    /// The element that was hit at the press, whether or not it handled it.
    Handle<GameObject> rawPointerPress;
    /// The object that takes the drag, if any.
    Handle<GameObject> pointerDrag;
    /// Whether a release now would still count as a click.
    bool eligibleForClick = false;
    /// Whether a drag is going on.
    bool dragging = false;
    /// Whether a drag waits for the drag threshold (handlers may turn it off when a drag may start).
    bool useDragThreshold = true;
    /// Clicks in this press (1 for a click).
    int clickCount = 0;
    /// Whether a handler marked the event as used.
    bool used = false;

    /// Marks the event as used.
    void Use() { used = true; }
    /// Whether the pointer moved since the last event.
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

/// Gets pointer-down events (the press began on it or on a child that does not handle it).
class IPointerDownHandler
{
public:
    virtual ~IPointerDownHandler() = default;
    /// A press began.
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

/// Gets pointer-up events for presses it took.
class IPointerUpHandler
{
public:
    virtual ~IPointerUpHandler() = default;
    /// The press it took ended.
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

/// Gets clicks: a press and a release on it without a drag in between.
class IPointerClickHandler
{
public:
    virtual ~IPointerClickHandler() = default;
    /// A click.
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

/// Told at the press when it may take a drag.
class IInitializePotentialDragHandler
{
public:
    virtual ~IInitializePotentialDragHandler() = default;
    /// A press that may become a drag began.
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

/// Gets the start of a drag (the pointer moved past the drag threshold).
class IBeginDragHandler
{
public:
    virtual ~IBeginDragHandler() = default;
    /// A drag began.
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

/// Gets every move of a drag.
class IDragHandler
{
public:
    virtual ~IDragHandler() = default;
    /// The pointer moved during a drag.
    virtual void OnDrag(PointerEventData& data) = 0;
};

/// Gets the end of a drag.
class IEndDragHandler
{
public:
    virtual ~IEndDragHandler() = default;
    /// The drag ended.
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// Vetoes pointer hits on an element and everything below it (masks clip this way).
class ICanvasRaycastFilter
{
public:
    virtual ~ICanvasRaycastFilter() = default;
    /// Whether a hit at this screen point may reach the element or its children.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;
};

} // namespace engine
