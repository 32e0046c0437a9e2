#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

#include <array>

namespace engine
{

/// One axis of a rectangle.
enum class RectAxis : int
{
    /// x.
    Horizontal = 0,
    /// y.
    Vertical = 1,
};

/// One edge of the parent's rectangle.
enum class RectEdge : int
{
    /// The left edge.
    Left = 0,
    /// The right edge.
    Right = 1,
    /// The top edge.
    Top = 2,
    /// The bottom edge.
    Bottom = 3,
};

/// The x (axis 0) or y (axis 1) of a vector.
inline float AxisOf(const Vector2& v, int axis)
{
    return axis == 0 ? v.x : v.y;
}
/// Sets the x (axis 0) or y (axis 1) of a vector.
inline void SetAxisOf(Vector2& v, int axis, float value)
{
    (axis == 0 ? v.x : v.y) = value;
}

/// The placement of an interface element inside its parent's rectangle: two anchors (fractions of the
/// parent's rectangle), a pivot (a fraction of its own rectangle), the pivot's offset from the anchors
/// (anchored position) and the size beyond the anchors' span (size delta).
///
/// Every object keeps its plain Transform as its first component; interface objects carry a RectTransform
/// as well. The RectTransform owns the placement and writes the x and y of the Transform's local position
/// from it whenever the placement or the parent's rectangle changes, so the Transform always holds the
/// element's real pose: for an element of an overlay canvas its world position is its screen position in
/// pixels. Local z, rotation and scale stay the Transform's. When something moves the Transform directly
/// (a tween of the local position, a world position written by game code), the RectTransform takes that move
/// into its anchored position the next time it is read, or at the next canvas refresh, so both views stay
/// one. Only elements that were moved that way are visited by the refresh: an idle interface costs nothing
/// whatever its size.
class RectTransform final : public Component, private Transform::PoseListener
{
    SILK_TYPE(RectTransform)

    /// Set up before the other components of an object, so their creation handlers read a placed element.
    static constexpr int CREATION_ORDER = -1000000;

    /// Lower-left anchor, a fraction of the parent's rectangle.
    Vector2 AnchorMin() const { return anchorMin; }
    /// Sets the lower-left anchor.
    void SetAnchorMin(const Vector2& value);
    /// Upper-right anchor, a fraction of the parent's rectangle.
    Vector2 AnchorMax() const { return anchorMax; }
    /// Sets the upper-right anchor.
    void SetAnchorMax(const Vector2& value);
    /// Sets both anchors at once.
    void SetAnchors(const Vector2& min, const Vector2& max);
    /// The pivot, a fraction of the own rectangle: what the anchored position places, rotation and scale
    /// turn about.
    Vector2 Pivot() const { return pivot; }
    /// Sets the pivot; the anchored position is kept, so the rectangle moves around it.
    void SetPivot(const Vector2& value);

    /// The pivot's offset from the anchor reference point, in the parent's units.
    Vector2 AnchoredPosition() const;
    /// Moves the element so that its pivot sits at value from the anchor reference point.
    void SetAnchoredPosition(const Vector2& value);
    /// Sets only the x of the anchored position.
    void SetAnchoredPositionX(float x);
    /// Sets only the y of the anchored position.
    void SetAnchoredPositionY(float y);
    /// The anchored position with the local z.
    Vector3 AnchoredPosition3D() const;
    /// Sets the anchored position and the local z.
    void SetAnchoredPosition3D(const Vector3& value);

    /// The size beyond the anchors' span: the size itself when both anchors are the same point.
    Vector2 SizeDelta() const { return sizeDelta; }
    /// Sets the size delta.
    void SetSizeDelta(const Vector2& value);
    /// The lower-left corner's offset from the lower-left anchor.
    Vector2 OffsetMin() const;
    /// Moves the lower-left corner, keeping the upper-right one.
    void SetOffsetMin(const Vector2& value);
    /// The upper-right corner's offset from the upper-right anchor.
    Vector2 OffsetMax() const;
    /// Moves the upper-right corner, keeping the lower-left one.
    void SetOffsetMax(const Vector2& value);

    /// The rectangle in its own local space (the pivot at the origin), in the parent's units.
    Rect GetRect() const;
    /// The rectangle's width and height.
    Vector2 Size() const;
    /// Makes the rectangle size wide (or high) along one axis with the current anchors, keeping the pivot.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    /// Anchors the element to one edge of the parent at a distance (inset) with a size along that axis.
    void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);

    /// The four corners in local space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> LocalCorners() const;
    /// The four corners in world space (screen pixels on an overlay canvas), in the same order.
    std::array<Vector3, 4> WorldCorners() const;
    /// The pivot's world position (screen pixels on an overlay canvas).
    Vector3 Position() const;
    /// Moves the pivot to a world position; the anchored position follows.
    void SetPosition(const Vector3& world);
    /// The local scale (the Transform's).
    Vector3 LocalScale() const { return GetTransform().LocalScale(); }
    /// Sets the local scale (the Transform's).
    void SetLocalScale(const Vector3& value) { GetTransform().SetLocalScale(value); }
    /// The rotation about the local z axis in degrees (the Transform's).
    float LocalRotationZ() const { return GetTransform().LocalEulerAngles().z; }
    /// Sets the rotation to value degrees about the local z axis, keeping none of the other angles.
    void SetLocalRotationZ(float degrees)
    {
        GetTransform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, degrees));
    }
    /// A point from local to world space.
    Vector3 TransformPoint(const Vector3& local) const;
    /// A point from world to local space.
    Vector3 InverseTransformPoint(const Vector3& world) const;

    /// The parent's RectTransform, or null when the parent has none (or there is no parent).
    RectTransform* ParentRect() const;
    /// Re-parents the element. With worldPositionStays the world pose and the size are kept and the anchored
    /// position is worked out anew; otherwise the anchored position and size delta are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Brings the Transform of this element and of its ancestors up to date with their placement (the
    /// engine does this for every canvas each frame; getters here do it for what they read).
    void Sync() const;

    /// For walks down a tree that know the parent's rectangle (null: no parent rectangle): brings the
    /// Transform in step under it and returns the own rectangle.
    Rect SyncUnder(const Rect* parentRect) const;

    /// Lays out the Transform's position at creation and starts hearing its moves.
    void Awake() override;
    /// Stops hearing the Transform's moves.
    void OnDestroy() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("anchoredPosition", anchoredPosition);
        v("sizeDelta", sizeDelta);
        v("pivot", pivot);
    }

private:
    friend class Canvas;
    friend class EventSystem;
    friend class CanvasSystem;

    // The anchor reference point in the parent's local space for a parent rectangle.
    Vector2 AnchorReference(const Rect* parentRect) const;
    // Keeps the Transform in step for a known parent rectangle (null: no parent rectangle).
    void Refresh(const Rect* parentRect) const;
    // Writes the Transform's position from the placement.
    void Place(const Rect* parentRect) const;
    // The rectangle for a parent rectangle of the given size.
    Rect RectFor(const Vector2& parentSize) const;
    // The parent's rectangle, synced on the way; false when there is no parent rectangle.
    bool SyncedParentRect(Rect& out) const;
    // After the own rectangle changed: places the children again and asks for a layout pass.
    void RectChanged(const Vector2& oldSize);
    void RefreshChildren(const Rect& ownRect) const;
    // Walks this subtree top-down, keeping every Transform in step.
    void SyncTree(const Rect* parentRect) const;
    // The Transform was written: an outside move is taken into the placement at the next canvas refresh.
    void OnLocalPoseSet(Transform& transform) override;
    // Takes a queued outside move into the placement (the canvas refresh).
    void SyncMoved();

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    mutable Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    // What the Transform held, and the anchor reference, when they were last put in step.
    mutable Vector2 syncedLocal{0.0f, 0.0f};
    mutable Vector2 syncedReference{0.0f, 0.0f};
    mutable bool synced = false;
    // The parent the Transform had when it was last put in step.
    mutable const Transform* syncedParent = nullptr;
    // Whether an outside move waits for the canvas refresh.
    bool movePending = false;
    class CanvasSystem* canvasSystem = nullptr;
};

} // namespace engine
