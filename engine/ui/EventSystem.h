#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"

#include <deque>
#include <string_view>

namespace engine
{

class Canvas;
class CanvasSystem;
class Component;
class GameObject;
class World;

/// What a pointer hit on the interface found.
struct PointerHit
{
    /// The topmost blocking element under the point, or null.
    GameObject* object = nullptr;
    /// The canvas that orders it among canvases.
    Canvas* canvas = nullptr;
};

/// Pointer events on the interface. Every frame, right after the input is sampled, each finger (or, when no
/// finger is down, the mouse's primary button) is turned into events on the topmost blocking element under
/// it: pointer down when it goes down, pointer up and click when it comes up (a click only on the object
/// that took the press and only when the release is over it and no drag began), and begin drag, drag and
/// end drag once it moves past the drag threshold on an element that takes drags, such as a scroll view.
///
/// An event goes to the first object from the hit element up its parents that has an active and enabled
/// component for that event, and there to every such component. The hit test takes overlay canvases
/// topmost first (higher sorting order, then the later enabled) and inside a canvas the last drawn element
/// first (later siblings over earlier ones, children over their parent). An element blocks when its object
/// is active, it has an active and enabled graphic that is a raycast target, the point lies inside its
/// rectangle and inside every mask above it, and the canvas groups above it (up to one that ignores parent
/// groups) all block raycasts. Elements scaled to nothing are never hit.
class EventSystem
{
public:
    /// The pixels a pointer must move from its press before a drag begins.
    static constexpr float DEFAULT_DRAG_THRESHOLD = 10.0f;

    /// The event system of a world's interface.
    EventSystem(World& world, CanvasSystem& canvases);

    /// The world's event system (makes the interface state on first use).
    static EventSystem& Of(World& world);

    /// Whether pointers are turned into events each frame.
    bool Enabled() const { return enabled; }
    /// Turns pointer handling on or off (presses in progress are dropped when turned off).
    void SetEnabled(bool value);
    /// The drag threshold in pixels.
    float DragThreshold() const { return dragThreshold; }
    /// Sets the drag threshold (negative values count as 0).
    void SetDragThreshold(float pixels) { dragThreshold = pixels > 0.0f ? pixels : 0.0f; }

    /// Turns this frame's input into pointer events (the engine calls this each frame).
    void ProcessInput();

    /// The topmost blocking element at a screen point.
    PointerHit HitTest(const Vector2& screenPoint);
    /// Whether a blocking element lies at a screen point.
    bool IsPointOverInterface(const Vector2& screenPoint) { return HitTest(screenPoint).object != nullptr; }
    /// Whether the finger at touch index lies over a blocking element. With no finger down, index 0 stands
    /// for the mouse while its primary button is held. False when there is no such touch.
    bool IsTouchOverInterface(int touchIndex = 0);
    /// The pointer record of a finger id (or MOUSE_POINTER) while it is down, else null.
    const PointerEventData* Pointer(int pointerId) const;

    /// Taps an object as a finger would that hit it: pointer down, then pointer up and click, through the
    /// same handlers, with the object as the hit element. The tap lands at the centre of the object's
    /// rectangle. Nothing is tapped when the object is inactive or a canvas group above it does not block
    /// raycasts (a finger would pass through it); whether the tap does anything is then up to its handlers
    /// (a button in a non-interactable group ignores it). Returns whether the tap was sent.
    bool TapObject(GameObject& object);
    /// Finds the topmost interface element named `name` (or, for a text starting with '/', the element at
    /// that path from its scene root, "/Canvas/GameScreen/Button") that has a pointer handler or a raycast
    /// graphic and taps it with TapObject. Logs a warning and returns false when there is none.
    bool TapObjectByName(std::string_view name);
    /// The topmost active element named `name` (or, for a text starting with '/', at that path from its
    /// scene root) on an active overlay canvas, or null: how tests and tools address the interface tree.
    GameObject* FindElement(std::string_view nameOrPath);
    /// A press and release at a screen point, at once, through the hit test (for tests and tools).
    void TapAt(const Vector2& screenPoint);

    /// The object from `start` up its parents that has an active and enabled component of interface I.
    template <class I> static GameObject* GetEventHandler(GameObject* start);

private:
    struct PointerSlot
    {
        PointerEventData data;
        bool active = false;
    };

    PointerSlot& SlotFor(int pointerId);
    void Press(PointerSlot& slot, const Vector2& position, GameObject* hit);
    void Move(PointerSlot& slot, const Vector2& position);
    void Release(PointerSlot& slot, GameObject* hit, bool allowClick);
    void ReleaseAll();
    void ProcessTouches();
    void ProcessMouse();
    GameObject* FindOnCanvases(std::string_view name, bool tapTarget);

    World& world;
    CanvasSystem& canvases;
    // A deque: handlers may start new pointers (a tap by name) while a reference to another is in use.
    std::deque<PointerSlot> pointers;
    bool enabled = true;
    float dragThreshold = DEFAULT_DRAG_THRESHOLD;
};

/// Taps the topmost interface element with that name or path (see EventSystem::TapObjectByName); for the
/// app's `tap-object NAME` script lines.
bool TapObjectByName(World& world, std::string_view name);

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine
{

template <class I> GameObject* EventSystem::GetEventHandler(GameObject* start)
{
    for (GameObject* object = start; object;)
    {
        for (const auto& component : object->Components())
        {
            if (dynamic_cast<I*>(component.get()) && component->IsActiveAndEnabled()) return object;
        }
        Transform* parent = object->GetTransform().Parent();
        object = parent ? &parent->GetGameObject() : nullptr;
    }
    return nullptr;
}

} // namespace engine
