/*
 * Computes a rectangle from anchors, pivot, size delta and anchored position, and keeps the
 * Transform's local position in step in both directions. Refresh compares the Transform with the x
 * and y last written: a difference becomes a new anchored position, while a changed anchor
 * reference rewrites the Transform. Setters that affect the size sync first, change their fields
 * and end in RectChanged, which places the rectangle, refreshes its children and marks the layout
 * if the size changed. Moves made on the Transform itself reach OnLocalPoseSet, which queues the
 * rectangle for SyncMoved.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine
{

SILK_REGISTER_COMPONENT(RectTransform);

namespace
{

// Exact comparison: the values compared are the very floats written before, so any difference means
// someone else moved the Transform.
bool Same(const Vector2& a, const Vector2& b)
{
    return a.x == b.x && a.y == b.y;
}

Vector2 Lerp(const Vector2& a, const Vector2& b, const Vector2& t)
{
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// True if the anchors differ on either axis, which is when the size depends on the parent's.
bool Stretches(const Vector2& min, const Vector2& max)
{
    return min.x != max.x || min.y != max.y;
}

} // namespace

// The point in the parent's space from which the anchored position is measured. For a parent from
// x -100 with width 200, anchors 0 to 1 and pivot 0.5 give -100 + 200 * 0.5 = 0. Without a parent
// rectangle it is the origin.
Vector2 RectTransform::AnchorReference(const Rect* parentRect) const
{
    if (!parentRect) return {0.0f, 0.0f};
    const Vector2 fraction = Lerp(anchorMin, anchorMax, pivot);
    return {parentRect->x + parentRect->width * fraction.x, parentRect->y + parentRect->height * fraction.y};
}

// The result is relative to the pivot, so it does not depend on the position. A parent width of
// 200, anchors 0.25 to 0.75 and a size delta of 20 give a width of 120, and with pivot 0.5 an x of
// -60.
Rect RectTransform::RectFor(const Vector2& parentSize) const
{
    const Vector2 size(parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRect() const
{
    Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject().GetComponent<RectTransform>() : nullptr;
}

// Recurses to the topmost RectTransform and refreshes on the way back down, because each ancestor
// needs its own parent's rectangle first. Returns false and leaves out as it was when the direct
// parent has no RectTransform.
bool RectTransform::SyncedParentRect(Rect& out) const
{
    RectTransform* parent = ParentRect();
    if (!parent) return false;
    Rect grand;
    const bool hasGrand = parent->SyncedParentRect(grand);
    parent->Refresh(hasGrand ? &grand : nullptr);
    out = parent->RectFor(hasGrand ? grand.Size() : Vector2(0.0f, 0.0f));
    return true;
}

void RectTransform::Refresh(const Rect* parentRect) const
{
    Transform& transform = GetTransform();
    const Vector2 reference = AnchorReference(parentRect);
    const Vector3 local = transform.LocalPosition();
    const Vector2 current(local.x, local.y);
    // With a reference of 10 and a last written x of 15, a tween to 40 gives an anchored x of 30.
    // If the reference changed as well, the outside move still wins.
    if (synced && !Same(current, syncedLocal))
    {
        // Moved from outside (a tween, a world position set on the Transform): take the move as placement.
        anchoredPosition = current - reference;
        syncedLocal = current;
        syncedReference = reference;
        syncedParent = transform.Parent();
        return;
    }
    // On the first sync the anchored position wins over whatever the Transform holds. When nothing
    // changed, nothing is written.
    if (!synced || !Same(reference, syncedReference))
    {
        // In step before the write, so the write is not taken for an outside move.
        const Vector2 placed = reference + anchoredPosition;
        syncedLocal = placed;
        syncedReference = reference;
        syncedParent = transform.Parent();
        synced = true;
        transform.SetLocalPosition(Vector3(placed.x, placed.y, local.z));
    }
}

void RectTransform::Sync() const
{
    Rect parentRect;
    const bool hasParent = SyncedParentRect(parentRect);
    Refresh(hasParent ? &parentRect : nullptr);
}

// For a caller that already has the parent's rectangle, which saves the climb through the
// ancestors that Sync makes.
Rect RectTransform::SyncUnder(const Rect* parentRect) const
{
    Refresh(parentRect);
    return RectFor(parentRect ? parentRect->Size() : Vector2(0.0f, 0.0f));
}

void RectTransform::SyncTree(const Rect* parentRect) const
{
    Refresh(parentRect);
    const Rect own = RectFor(parentRect ? parentRect->Size() : Vector2(0.0f, 0.0f));
    for (Transform* child : GetTransform().Children())
    {
        if (auto* rect = child->GetGameObject().GetComponent<RectTransform>()) rect->SyncTree(&own);
    }
}

void RectTransform::RefreshChildren(const Rect& ownRect) const
{
    for (Transform* child : GetTransform().Children())
    {
        auto* rect = child->GetGameObject().GetComponent<RectTransform>();
        if (!rect) continue;
        rect->Refresh(&ownRect);
        // A child that does not stretch keeps its size and so its own rectangle, which means that
        // nothing below it has to move.
        if (Stretches(rect->anchorMin, rect->anchorMax)) rect->RefreshChildren(rect->RectFor(ownRect.Size()));
    }
}

// Writes without looking for an outside move, so the fields win. A caller that wants to keep such
// a move must sync beforehand.
void RectTransform::Place(const Rect* parentRect) const
{
    Transform& transform = GetTransform();
    const Vector2 reference = AnchorReference(parentRect);
    const Vector2 placed = reference + anchoredPosition;
    syncedLocal = placed;
    syncedReference = reference;
    syncedParent = transform.Parent();
    synced = true;
    transform.SetLocalPosition(Vector3(placed.x, placed.y, transform.LocalPosition().z));
}

// Takes the size from before the change, as the fields already hold the new values. The children
// are refreshed even at equal size: moving the pivot from 0 to 0.5 at width 100 shifts the
// rectangle's x from 0 to -50, and the anchor references with it.
void RectTransform::RectChanged(const Vector2& oldSize)
{
    // Callers synced first, so any outside move is already in the anchored position.
    Rect parentRect;
    const bool hasParent = SyncedParentRect(parentRect);
    Place(hasParent ? &parentRect : nullptr);
    const Rect own = RectFor(hasParent ? parentRect.Size() : Vector2(0.0f, 0.0f));
    RefreshChildren(own);
    const Vector2 size = own.Size();
    if (size.x != oldSize.x || size.y != oldSize.y)
    {
        if (LayoutRebuilder* layouts = LayoutRebuilder::Find(GetWorld()))
            layouts->MarkLayoutForRebuild(*this);
    }
}

void RectTransform::SetAnchorMin(const Vector2& value)
{
    SetAnchors(value, anchorMax);
}

void RectTransform::SetAnchorMax(const Vector2& value)
{
    SetAnchors(anchorMin, value);
}

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max)
{
    // Has to come before the anchors change, or an outside move would be measured from the new
    // reference.
    Sync();
    const Vector2 oldSize = Size();
    anchorMin = min;
    anchorMax = max;
    RectChanged(oldSize);
}

void RectTransform::SetPivot(const Vector2& value)
{
    Sync();
    const Vector2 oldSize = Size();
    pivot = value;
    RectChanged(oldSize);
}

Vector2 RectTransform::AnchoredPosition() const
{
    Sync();
    return anchoredPosition;
}

// Syncs only the ancestors, because the new value replaces anything an outside move would have
// left. The size stays the same, so neither children nor layout need work.
void RectTransform::SetAnchoredPosition(const Vector2& value)
{
    Rect parentRect;
    const bool hasParent = SyncedParentRect(parentRect);
    anchoredPosition = value;
    Place(hasParent ? &parentRect : nullptr);
}

void RectTransform::SetAnchoredPositionX(float x)
{
    // Reading the other axis through the getter syncs first, so an outside move along it is kept.
    SetAnchoredPosition(Vector2(x, AnchoredPosition().y));
}

void RectTransform::SetAnchoredPositionY(float y)
{
    SetAnchoredPosition(Vector2(AnchoredPosition().x, y));
}

Vector3 RectTransform::AnchoredPosition3D() const
{
    const Vector2 position = AnchoredPosition();
    return {position.x, position.y, GetTransform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(const Vector3& value)
{
    SetAnchoredPosition(Vector2(value.x, value.y));
    Transform& transform = GetTransform();
    const Vector3 local = transform.LocalPosition();
    // Only x and y are tracked, so writing z does not count as an outside move.
    transform.SetLocalPosition(Vector3(local.x, local.y, value.z));
}

void RectTransform::SetSizeDelta(const Vector2& value)
{
    Sync();
    const Vector2 oldSize = Size();
    sizeDelta = value;
    RectChanged(oldSize);
}

// The lower-left corner measured from the lower-left anchor: position 50, size delta 80 and pivot
// 0.5 give 10.
Vector2 RectTransform::OffsetMin() const
{
    const Vector2 position = AnchoredPosition();
    return {position.x - sizeDelta.x * pivot.x, position.y - sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMin(const Vector2& value)
{
    const Vector2 offset = value - OffsetMin();
    Sync();
    const Vector2 oldSize = Size();
    // Shrinks by the offset and shifts by the share the pivot leaves, so the opposite corner stays
    // put. Going from 10 to 20 in the example of OffsetMin gives size delta 70 and position 55:
    // the corners are then at 20 and, as before, 90.
    sizeDelta = sizeDelta - offset;
    anchoredPosition = anchoredPosition + Vector2(offset.x * (1.0f - pivot.x), offset.y * (1.0f - pivot.y));
    RectChanged(oldSize);
}

Vector2 RectTransform::OffsetMax() const
{
    const Vector2 position = AnchoredPosition();
    return {position.x + sizeDelta.x * (1.0f - pivot.x), position.y + sizeDelta.y * (1.0f - pivot.y)};
}

void RectTransform::SetOffsetMax(const Vector2& value)
{
    const Vector2 offset = value - OffsetMax();
    Sync();
    const Vector2 oldSize = Size();
    sizeDelta = sizeDelta + offset;
    anchoredPosition = anchoredPosition + Vector2(offset.x * pivot.x, offset.y * pivot.y);
    RectChanged(oldSize);
}

// Works from the fields alone, up through the parents, and needs no sync because sizes do not
// depend on positions.
Rect RectTransform::GetRect() const
{
    const RectTransform* parent = ParentRect();
    return RectFor(parent ? parent->Size() : Vector2(0.0f, 0.0f));
}

Vector2 RectTransform::Size() const
{
    return GetRect().Size();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size)
{
    const int a = static_cast<int>(axis) == 0 ? 0 : 1;
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? AxisOf(parent->Size(), a) : 0.0f;
    Vector2 delta = sizeDelta;
    // RectFor solved for the size delta: a size of 150 in a parent of 200 with anchors 0 to 1
    // needs -50.
    SetAxisOf(delta, a, size - parentSize * (AxisOf(anchorMax, a) - AxisOf(anchorMin, a)));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size)
{
    const int axis = edge == RectEdge::Top || edge == RectEdge::Bottom ? 1 : 0;
    const bool fromEnd = edge == RectEdge::Top || edge == RectEdge::Right;
    Sync();
    const Vector2 oldSize = Size();
    const float anchor = fromEnd ? 1.0f : 0.0f;
    SetAxisOf(anchorMin, axis, anchor);
    SetAxisOf(anchorMax, axis, anchor);
    SetAxisOf(sizeDelta, axis, size);
    const float p = AxisOf(pivot, axis);
    // An inset of 10 with size 40 and pivot 0.5 puts the pivot at 30 from the left or bottom edge,
    // or at -30 from the right or top one. The other axis is not touched.
    SetAxisOf(anchoredPosition, axis, fromEnd ? -inset - size * (1.0f - p) : inset + size * p);
    RectChanged(oldSize);
}

std::array<Vector3, 4> RectTransform::LocalCorners() const
{
    const Rect r = GetRect();
    return {Vector3(r.XMin(), r.YMin(), 0.0f), Vector3(r.XMin(), r.YMax(), 0.0f),
            Vector3(r.XMax(), r.YMax(), 0.0f), Vector3(r.XMax(), r.YMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    Sync();
    std::array<Vector3, 4> corners = LocalCorners();
    const Transform& transform = GetTransform();
    for (Vector3& corner : corners)
        corner = transform.TransformPoint(corner);
    return corners;
}

Vector3 RectTransform::Position() const
{
    Sync();
    return GetTransform().Position();
}

void RectTransform::SetPosition(const Vector3& world)
{
    // Without this sync, a rectangle never synced before would have the new position overwritten
    // by its anchored one. The sync after the move reads it back as placement.
    Sync();
    GetTransform().SetPosition(world);
    Sync();
}

Vector3 RectTransform::TransformPoint(const Vector3& local) const
{
    Sync();
    return GetTransform().TransformPoint(local);
}

Vector3 RectTransform::InverseTransformPoint(const Vector3& world) const
{
    Sync();
    return GetTransform().InverseTransformPoint(world);
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays)
{
    Sync();
    Transform& transform = GetTransform();
    if (parent == transform.Parent()) return;
    RectTransform* oldParent = ParentRect();
    // Taken under the old parent, since a stretched rectangle changes size with its parent.
    const Vector2 keptSize = Size();
    transform.SetParent(parent, worldPositionStays);
    if (transform.Parent() != parent) return; // refused (a loop)

    LayoutRebuilder* layouts = LayoutRebuilder::Find(GetWorld());
    if (layouts && oldParent) layouts->MarkLayoutForRebuild(*oldParent);

    Rect parentRect;
    const bool hasParent = SyncedParentRect(parentRect);
    const Vector2 parentSize = hasParent ? parentRect.Size() : Vector2(0.0f, 0.0f);
    const Vector2 reference = AnchorReference(hasParent ? &parentRect : nullptr);
    if (worldPositionStays)
    {
        // The Transform kept the world pose; keep the size too and read the placement from the pose.
        const Vector3 local = transform.LocalPosition();
        // Keeping a width of 100 under a new parent of 400 with anchors 0 to 1 takes a size delta
        // of -300.
        sizeDelta = Vector2(keptSize.x - parentSize.x * (anchorMax.x - anchorMin.x),
                            keptSize.y - parentSize.y * (anchorMax.y - anchorMin.y));
        anchoredPosition = Vector2(local.x, local.y) - reference;
    }
    // If the world position does not stay, the fields are unchanged and are simply applied under
    // the new parent.
    Place(hasParent ? &parentRect : nullptr);
    const Rect own = RectFor(parentSize);
    RefreshChildren(own);
    if (layouts) layouts->MarkLayoutForRebuild(*this);
}

void RectTransform::Awake()
{
    Rect parentRect;
    const bool hasParent = SyncedParentRect(parentRect);
    // Runs before the listener is set, so this first placement is not reported as a move.
    SyncTree(hasParent ? &parentRect : nullptr);
    canvasSystem = &CanvasSystem::Of(GetWorld());
    GetTransform().SetPoseListener(this);
}

void RectTransform::OnDestroy()
{
    GetTransform().SetPoseListener(nullptr);
}

void RectTransform::OnLocalPoseSet(Transform& transform)
{
    // The flag keeps a rectangle to one queue entry however often it moves before SyncMoved runs.
    if (movePending || !canvasSystem) return;
    const Vector3 local = transform.LocalPosition();
    // A rotation, a scale or our own placement leaves x and y where they were put, under the same parent.
    if (synced && Same(Vector2(local.x, local.y), syncedLocal) && transform.Parent() == syncedParent) return;
    movePending = true;
    canvasSystem->QueueMoved(*this);
}

void RectTransform::SyncMoved()
{
    // Cleared first, so that a later outside move is queued again.
    movePending = false;
    Rect parentRect;
    const bool hasParent = SyncedParentRect(parentRect);
    Refresh(hasParent ? &parentRect : nullptr);
    // A move to another parent may change a stretched rectangle's size, and with it its children's places.
    if (Stretches(anchorMin, anchorMax))
        RefreshChildren(RectFor(hasParent ? parentRect.Size() : Vector2(0.0f, 0.0f)));
}

} // namespace engine
