/*
 * Turns touches, the mouse's primary button and scripted taps into pointer events on interface
 * objects. ProcessInput picks the frame's source, and each pointer id gets a slot that goes
 * through Press, Move and Release. HitTest supplies the object under a point by walking the
 * canvases top first. Execute then calls the handlers found on that object or its nearest suitable
 * parent. The slot remembers who took the press and who takes the drag, so Press has to come
 * before Move and Release.
 */
#include "engine/ui/EventSystem.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/ReferenceFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace engine
{

namespace
{

// Scales smaller than this count as zero, and OverlayLocalPoint gives up on them before it asks
// for the inverse transform.
constexpr float ZERO_SCALE = 1e-12f;

// The screen point on an overlay element's plane, in its local space (its Transform is already in step).
bool OverlayLocalPoint(const Transform& transform, const Vector2& screenPoint, Vector2& local)
{
    const Vector3 scale = transform.LossyScale();
    if (std::fabs(scale.x) < ZERO_SCALE || std::fabs(scale.y) < ZERO_SCALE) return false;
    const Vector3 normal = transform.Rotation() * Vector3::Back;
    const Vector3 origin(screenPoint.x, screenPoint.y, 0.0f);
    // How directly the line through the screen point meets the element's plane. Near zero the
    // plane is seen edge-on and the division below would blow up.
    const float along = Vector3::Dot(Vector3::Forward, normal);
    if (std::fabs(along) < 1e-8f) return false;
    // Line and plane intersection; the normal's sign cancels out. With Forward as (0, 0, 1), an
    // unrotated element at z = 5 gives (5 x -1) / -1 = 5.
    const float distance = Vector3::Dot(transform.Position() - origin, normal) / along;
    if (!std::isfinite(distance)) return false;
    const Vector3 point = transform.InverseTransformPoint(origin + Vector3::Forward * distance);
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return false;
    local = Vector2(point.x, point.y);
    return true;
}

// What one object contributes to a hit test.
struct NodeParts
{
    Graphic* graphic = nullptr;
    bool hidden = false;   // a nested canvas that is switched off
    bool separate = false; // a canvas drawn on its own (its own sorting order, or world space)
    bool filtered = false; // a mask or filter turns the point away
    bool blocks = true;    // the canvas groups' verdict so far
};

// Gathers everything in one pass over the components. Name searches pass a null point, which skips
// the masks and filters. The blocks verdict comes in from the parent, and HitWalk hands the result
// on to the children.
NodeParts Inspect(GameObject& node, const Canvas& sortRoot, const Vector2* point, bool blocks)
{
    NodeParts parts;
    parts.blocks = blocks;
    for (const auto& owned : node.Components())
    {
        Component* component = owned.get();
        if (auto* canvas = dynamic_cast<Canvas*>(component))
        {
            // The walk's own canvas must not count as separate, or an overriding sort order on it
            // would end the walk at its first node.
            if (canvas == &sortRoot) continue;
            if (!canvas->IsEnabled())
                parts.hidden = true;
            else if (canvas->OverrideSorting() ||
                     canvas->RenderMode() != CanvasRenderMode::ScreenSpaceOverlay)
                parts.separate = true;
        }
        else if (auto* group = dynamic_cast<CanvasGroup*>(component))
        {
            // A group that ignores its parents replaces the verdict; another can only narrow it.
            // With false coming in, a blocking group gives true if it ignores its parents and
            // false if it does not.
            if (group->IsActiveAndEnabled())
                parts.blocks = group->IgnoreParentGroups() ? group->BlocksRaycasts()
                                                           : parts.blocks && group->BlocksRaycasts();
        }
        else if (auto* graphic = dynamic_cast<Graphic*>(component))
        {
            if (!parts.graphic) parts.graphic = graphic;
        }
        if (point)
        {
            // Tested apart from the chain above, because one component can be a graphic and a
            // filter at once.
            auto* filter = dynamic_cast<ICanvasRaycastFilter*>(component);
            if (filter && component->IsActiveAndEnabled() && !filter->IsRaycastLocationValid(*point))
                parts.filtered = true;
        }
    }
    return parts;
}

// Children are drawn over their parent and later siblings over earlier ones, so the walk goes the other
// way round and stops at the first hit.
GameObject* HitWalk(GameObject& node, const Canvas& sortRoot, const Vector2& point, bool blocks,
                    const Rect* parentArea)
{
    if (!node.ActiveInHierarchy()) return nullptr;
    const NodeParts parts = Inspect(node, sortRoot, &point, blocks);
    // These three cut off the whole subtree. A false blocks verdict does not, since a group
    // further down that ignores its parents can turn it back to true.
    if (parts.hidden || parts.separate || parts.filtered) return nullptr;
    auto* rect = node.GetComponent<RectTransform>();
    Rect own;
    // Has to come before the loop and the point test: the children are laid out under this
    // rectangle, and OverlayLocalPoint reads the Transform.
    if (rect) own = rect->SyncUnder(parentArea);
    const auto& children = node.GetTransform().Children();
    for (size_t i = children.size(); i-- > 0;)
    {
        if (GameObject* hit =
                HitWalk(children[i]->GetGameObject(), sortRoot, point, parts.blocks, rect ? &own : nullptr))
            return hit;
    }
    // Reached only when no child was hit. The node's own rectangle is not tested before the
    // children, so a child that sticks out of its parent can still be hit.
    if (!parts.graphic || !parts.blocks || !rect || !parts.graphic->IsRaycastable()) return nullptr;
    Vector2 local;
    if (OverlayLocalPoint(node.GetTransform(), point, local) && own.Contains(local)) return &node;
    return nullptr;
}

template <class I> bool HasActiveHandler(const GameObject& object)
{
    for (const auto& component : object.Components())
    {
        if (dynamic_cast<I*>(component.get()) && component->IsActiveAndEnabled()) return true;
    }
    return false;
}

// Looks at the object's own components only. A raycastable label inside a button counts too, as
// Press searches upwards for the handler.
bool IsTapTarget(GameObject& object)
{
    if (HasActiveHandler<IPointerClickHandler>(object) || HasActiveHandler<IPointerDownHandler>(object) ||
        HasActiveHandler<IPointerUpHandler>(object))
        return true;
    auto* graphic = object.GetComponent<Graphic>();
    return graphic && graphic->IsRaycastable();
}

bool NameMatches(const GameObject& object, std::string_view name, bool isPath)
{
    if (!isPath) return object.Name() == name;
    const size_t slash = name.rfind('/');
    // For "/Canvas/Menu/Play" this is "Play". Comparing the short name first means the full path
    // is worked out only for objects that could match.
    const std::string_view last = name.substr(slash + 1);
    return object.Name() == last && ObjectPath(object) == name;
}

// Goes in the same order as HitWalk, so among objects sharing a name the topmost wins. Masks and
// canvas groups play no part here, so TapObject may still refuse what this finds.
GameObject* FindWalk(GameObject& node, const Canvas& sortRoot, std::string_view name, bool isPath,
                     bool tapTarget)
{
    if (!node.ActiveInHierarchy()) return nullptr;
    const NodeParts parts = Inspect(node, sortRoot, nullptr, true);
    if (parts.hidden || parts.separate) return nullptr;
    const auto& children = node.GetTransform().Children();
    for (size_t i = children.size(); i-- > 0;)
    {
        if (GameObject* found = FindWalk(children[i]->GetGameObject(), sortRoot, name, isPath, tapTarget))
            return found;
    }
    return NameMatches(node, name, isPath) && (!tapTarget || IsTapTarget(node)) ? &node : nullptr;
}

// Calls every active and enabled handler of interface I on target; false when it has none.
template <class I>
bool Execute(GameObject* target, PointerEventData& data, void (I::*method)(PointerEventData&),
             const char* name)
{
    if (!target) return false;
    // Handlers found first, then called: a handler may add or remove components. Held in a fixed buffer so
    // that pointer events allocate nothing; an object with more handlers than that has the rest called
    // from a second look.
    constexpr size_t BUFFER = 16;
    std::array<Component*, BUFFER> handlers{};
    size_t found = 0;
    size_t total = 0;
    for (const auto& component : target->Components())
    {
        if (!dynamic_cast<I*>(component.get()) || !component->IsActiveAndEnabled()) continue;
        if (found < BUFFER) handlers[found++] = component.get();
        ++total;
    }
    auto call = [&](Component& component)
    {
        // An earlier handler may have switched this one off.
        if (!component.IsActiveAndEnabled()) return;
        struct Call
        {
            I* handler;
            void (I::*method)(PointerEventData&);
            PointerEventData* data;
        } invocation{dynamic_cast<I*>(&component), method, &data};
        // One small capture, so the guard's function holds it without allocating.
        World::Guard(component, name,
                     [&invocation] { (invocation.handler->*invocation.method)(*invocation.data); });
    };
    for (size_t i = 0; i < found; ++i)
        call(*handlers[i]);
    if (total > found)
    {
        // The index and size are read afresh each turn because a call may change the list. With 20
        // handlers, found is 16 and total is 20, so this pass calls the four that did not fit.
        for (size_t i = 0; i < target->Components().size(); ++i)
        {
            Component* component = target->Components()[i].get();
            if (!dynamic_cast<I*>(component)) continue;
            if (std::find(handlers.begin(), handlers.begin() + static_cast<std::ptrdiff_t>(found),
                          component) == handlers.begin() + static_cast<std::ptrdiff_t>(found))
                call(*component);
        }
    }
    // Counts what the first look found, so the result is true even if an earlier handler switched
    // the others off before their turn.
    return total > 0;
}

// Execute on the first object from start up its parents that has a handler; returns that object.
template <class I>
GameObject* ExecuteHierarchy(GameObject* start, PointerEventData& data, void (I::*method)(PointerEventData&),
                             const char* name)
{
    // Only the nearest object with such a handler gets the event; its parents are not told, even
    // if they have one too.
    GameObject* target = EventSystem::GetEventHandler<I>(start);
    if (target) Execute<I>(target, data, method, name);
    return target;
}

// Takes the middle of corners 0 and 2: (100, 40) and (300, 80) give (200, 60). An object without a
// RectTransform uses its position.
Vector2 TapPoint(GameObject& object)
{
    if (auto* rect = object.GetComponent<RectTransform>())
    {
        const auto corners = rect->WorldCorners();
        return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    const Vector3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

} // namespace

EventSystem::EventSystem(World& world, CanvasSystem& canvases) : world(world), canvases(canvases) {}

EventSystem& EventSystem::Of(World& world)
{
    return CanvasSystem::Of(world).Events();
}

void EventSystem::SetEnabled(bool value)
{
    // Comes before the flag changes, because ProcessInput does nothing once disabled and held
    // pointers would get no pointer up or end drag. No click is sent. Scripted taps do not check
    // the flag.
    if (!value) ReleaseAll();
    enabled = value;
}

PointerHit EventSystem::HitTest(const Vector2& screenPoint)
{
    if (!std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return {};
    for (Canvas* canvas : canvases.CanvasesTopFirst())
    {
        auto* rect = canvas->GetComponent<RectTransform>();
        Rect parentArea;
        const bool hasParent = rect && rect->SyncedParentRect(parentArea);
        GameObject* hit =
            HitWalk(canvas->GetGameObject(), *canvas, screenPoint, true, hasParent ? &parentArea : nullptr);
        if (hit) return {hit, canvas};
    }
    return {};
}

bool EventSystem::IsTouchOverInterface(int touchIndex)
{
    Input& input = world.GetInput();
    // touchIndex is a place in this frame's touch list, not a finger id.
    if (touchIndex >= 0 && touchIndex < input.TouchCount())
        return IsPointOverInterface(input.GetTouch(touchIndex).position);
    if (touchIndex == 0 && input.TouchCount() == 0 && input.GetMouseButton(0))
        return IsPointOverInterface(input.MousePosition());
    return false;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const
{
    for (const PointerSlot& slot : pointers)
    {
        // Slots outlive their press and keep their id, so the id alone does not mean the pointer
        // is down.
        if (slot.active && slot.data.pointerId == pointerId) return &slot.data;
    }
    return nullptr;
}

EventSystem::PointerSlot& EventSystem::SlotFor(int pointerId)
{
    PointerSlot* free = nullptr;
    for (PointerSlot& slot : pointers)
    {
        // A slot with this id is returned as it stands, even when idle. Otherwise the first idle
        // slot is reused: after fingers 0 and 1 lift, a new finger 7 can take over the slot of
        // finger 0.
        if (slot.data.pointerId == pointerId) return slot;
        if (!slot.active && !free) free = &slot;
    }
    if (!free)
    {
        pointers.emplace_back();
        free = &pointers.back();
    }
    free->data = PointerEventData();
    free->data.pointerId = pointerId;
    return *free;
}

void EventSystem::Press(PointerSlot& slot, const Vector2& position, GameObject* hit)
{
    PointerEventData& data = slot.data;
    // The record is wiped so nothing leaks in from the last press; only the id has to survive.
    const int id = data.pointerId;
    data = PointerEventData();
    data.pointerId = id;
    data.position = position;
    data.pressPosition = position;
    data.eligibleForClick = true;
    data.pointerCurrentRaycast = Handle<GameObject>(hit);
    slot.active = true;

    GameObject* pressed = ExecuteHierarchy<IPointerDownHandler>(
        hit, data, &IPointerDownHandler::OnPointerDown, "OnPointerDown");
    // Without a pointer down handler, the nearest click handler takes the press, so an object that
    // handles only clicks can still be clicked.
    if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = Handle<GameObject>(pressed);
    data.rawPointerPress = Handle<GameObject>(hit);

    // Searched for separately from the press, so a button and the scroll view around it can each
    // hold their part. A press on nothing leaves both null, and sliding onto an element later
    // neither drags nor clicks it.
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    data.pointerDrag = Handle<GameObject>(drag);
    if (drag)
        Execute<IInitializePotentialDragHandler>(drag, data,
                                                 &IInitializePotentialDragHandler::OnInitializePotentialDrag,
                                                 "OnInitializePotentialDrag");
}

void EventSystem::Move(PointerSlot& slot, const Vector2& position)
{
    PointerEventData& data = slot.data;
    // Must be taken before position is overwritten.
    data.delta = position - data.position;
    data.position = position;
    if (!data.IsPointerMoving()) return;
    data.pointerCurrentRaycast = Handle<GameObject>(HitTest(position).object);
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging)
    {
        const Vector2 moved = data.position - data.pressPosition;
        // Measured from the press, so slow movement adds up over frames. Squares save a root: with
        // a threshold of 10, a move of (6, 8) gives 100 and starts the drag, while (6, 7) gives 85
        // and does not.
        if (!data.useDragThreshold || moved.SqrMagnitude() >= dragThreshold * dragThreshold)
        {
            Execute<IBeginDragHandler>(drag, data, &IBeginDragHandler::OnBeginDrag, "OnBeginDrag");
            data.dragging = true;
        }
    }
    if (!data.dragging) return;
    // A drag takes the press away from a control that does not drag (a button inside a scroll view).
    GameObject* press = data.pointerPress.Get();
    if (press && press != drag)
    {
        // Pointer up is sent here because Release will find no press once the handles below are
        // reset.
        Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
        data.eligibleForClick = false;
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(drag, data, &IDragHandler::OnDrag, "OnDrag");
}

void EventSystem::Release(PointerSlot& slot, GameObject* hit, bool allowClick)
{
    PointerEventData& data = slot.data;
    data.pointerCurrentRaycast = Handle<GameObject>(hit);
    GameObject* press = data.pointerPress.Get();
    // The pressed object hears of the release wherever it happens, even away from it.
    if (press) Execute<IPointerUpHandler>(press, data, &IPointerUpHandler::OnPointerUp, "OnPointerUp");
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(hit);
    // Both sides are found by searching upwards, so pressing a button's label and releasing on its
    // icon still clicks the button. If a pointer down handler below the click handler took the
    // press, the two differ and no click follows.
    if (allowClick && press && press == clickHandler && data.eligibleForClick)
    {
        data.clickCount = 1;
        Execute<IPointerClickHandler>(press, data, &IPointerClickHandler::OnPointerClick, "OnPointerClick");
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    GameObject* drag = data.pointerDrag.Get();
    if (drag && data.dragging) Execute<IEndDragHandler>(drag, data, &IEndDragHandler::OnEndDrag, "OnEndDrag");
    data.pointerDrag.Reset();
    data.dragging = false;
    // Cleared last, so Pointer still finds the record while the handlers above run.
    slot.active = false;
}

void EventSystem::ReleaseAll()
{
    for (PointerSlot& slot : pointers)
    {
        if (slot.active) Release(slot, nullptr, false);
    }
}

void EventSystem::ProcessInput()
{
    if (!enabled) return;
    // While there are touches the mouse is not read, and a held mouse pointer waits in its slot.
    if (world.GetInput().TouchCount() > 0)
        ProcessTouches();
    else
        ProcessMouse();
}

void EventSystem::ProcessTouches()
{
    Input& input = world.GetInput();
    const int count = input.TouchCount();
    for (int i = 0; i < count; ++i)
    {
        const Touch touch = input.GetTouch(i);
        if (touch.fingerId == PointerEventData::MOUSE_POINTER ||
            touch.fingerId == PointerEventData::TAP_POINTER)
            continue; // ids the interface keeps for itself
        PointerSlot& slot = SlotFor(touch.fingerId);
        const Vector2 position = touch.position;
        switch (touch.phase)
        {
        case TouchPhase::Began:
            // The finger's earlier press never ended, so it is closed without a click before the
            // new one wipes the record.
            if (slot.active) Release(slot, nullptr, false);
            Press(slot, position, HitTest(position).object);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger first seen midway, for example after handling was turned back on, starts
            // its press where it is now.
            if (!slot.active)
                Press(slot, position, HitTest(position).object);
            else
                Move(slot, position);
            break;
        case TouchPhase::Ended:
            if (slot.active)
            {
                // Takes in the last position first: that step may start a drag and take the press
                // from a button, which then gets no click.
                Move(slot, position);
                Release(slot, HitTest(position).object, true);
            }
            break;
        case TouchPhase::Canceled:
        default:
            if (slot.active) Release(slot, nullptr, false);
            break;
        }
    }
    // Fingers that vanished without an end are let go without a click.
    for (PointerSlot& slot : pointers)
    {
        if (!slot.active || slot.data.pointerId == PointerEventData::MOUSE_POINTER ||
            slot.data.pointerId == PointerEventData::TAP_POINTER)
            continue;
        bool present = false;
        // Matched by finger id, as a finger's index can change between frames.
        for (int i = 0; i < count && !present; ++i)
            present = input.GetTouch(i).fingerId == slot.data.pointerId;
        if (!present) Release(slot, nullptr, false);
    }
}

void EventSystem::ProcessMouse()
{
    Input& input = world.GetInput();
    const Vector2 position = input.MousePosition();
    PointerSlot& slot = SlotFor(PointerEventData::MOUSE_POINTER);
    if (input.GetMouseButtonDown(0))
    {
        if (slot.active) Release(slot, nullptr, false);
        Press(slot, position, HitTest(position).object);
        // A button pressed and let go within one frame is released on the next, where
        // GetMouseButton is false.
        return;
    }
    if (!slot.active) return;
    Move(slot, position);
    if (input.GetMouseButtonUp(0) || !input.GetMouseButton(0)) Release(slot, HitTest(position).object, true);
}

bool EventSystem::TapObject(GameObject& object)
{
    // Checked here because the object is passed to Press directly, with no hit test. An element
    // covered by another can therefore still be tapped.
    if (!object.ActiveInHierarchy() || !CanvasGroup::AllowsRaycasts(object)) return false;
    PointerSlot& slot = SlotFor(PointerEventData::TAP_POINTER);
    if (slot.active) Release(slot, nullptr, false);
    // Pointer down handlers run before Release and may remove the object, so it is fetched again
    // through the handle.
    const Handle<GameObject> target(&object);
    Press(slot, TapPoint(object), &object);
    Release(slot, target.Get(), true);
    return true;
}

GameObject* EventSystem::FindOnCanvases(std::string_view name, bool tapTarget)
{
    // Only a leading slash makes a path; "Menu/Play" is compared as a plain name. The empty test
    // guards front().
    const bool isPath = !name.empty() && name.front() == '/';
    for (Canvas* canvas : canvases.CanvasesTopFirst())
    {
        if (GameObject* found = FindWalk(canvas->GetGameObject(), *canvas, name, isPath, tapTarget))
            return found;
    }
    return nullptr;
}

GameObject* EventSystem::FindElement(std::string_view nameOrPath)
{
    return FindOnCanvases(nameOrPath, false);
}

bool EventSystem::TapObjectByName(std::string_view name)
{
    GameObject* target = FindOnCanvases(name, true);
    if (!target)
    {
        Log::Warning("Tap on '" + std::string(name) + "': no active interface element has that name");
        return false;
    }
    if (!TapObject(*target))
    {
        // FindOnCanvases returns only active objects, so a refusal here comes from the canvas
        // groups.
        Log::Warning("Tap on '" + std::string(name) + "': a canvas group above it lets touches through");
        return false;
    }
    return true;
}

void EventSystem::TapAt(const Vector2& screenPoint)
{
    PointerSlot& slot = SlotFor(PointerEventData::TAP_POINTER);
    if (slot.active) Release(slot, nullptr, false);
    Press(slot, screenPoint, HitTest(screenPoint).object);
    // Tested again because the press may have changed the interface: if it opened a panel over the
    // point, the release lands on the panel and the first element gets no click.
    Release(slot, HitTest(screenPoint).object, true);
}

bool TapObjectByName(World& world, std::string_view name)
{
    return EventSystem::Of(world).TapObjectByName(name);
}

} // namespace engine
