#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <string_view>
#include <vector>

namespace engine
{

/// Position, rotation and scale of an object, and its place in the hierarchy. Local values are stored;
/// world values are worked out through the parents. Every object has exactly one, as its first component.
class Transform final : public Component
{
    SILK_TYPE(Transform)

    /// Position relative to the parent.
    const Vector3& LocalPosition() const { return localPosition; }
    /// Sets the position relative to the parent.
    void SetLocalPosition(const Vector3& value)
    {
        localPosition = value;
        Moved();
    }
    /// Rotation relative to the parent.
    const Quaternion& LocalRotation() const { return localRotation; }
    /// Sets the rotation relative to the parent.
    void SetLocalRotation(const Quaternion& value)
    {
        localRotation = value;
        Moved();
    }
    /// Scale relative to the parent.
    const Vector3& LocalScale() const { return localScale; }
    /// Sets the scale relative to the parent.
    void SetLocalScale(const Vector3& value)
    {
        localScale = value;
        Moved();
    }
    /// Local rotation as Euler angles in degrees, each in [0, 360).
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    /// Sets the local rotation from Euler angles in degrees.
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    /// World position (for a child, kept from the last read until it or an ancestor moves).
    Vector3 Position() const;
    /// Sets the world position.
    void SetPosition(const Vector3& value);
    /// World rotation (for a child, kept from the last read until it or an ancestor turns).
    Quaternion Rotation() const;
    /// Sets the world rotation.
    void SetRotation(const Quaternion& value);
    /// World rotation as Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Sets the world rotation from Euler angles in degrees.
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// The world scale, as the product of the local scales (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;
    /// Sets both world position and rotation.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    /// The object's forward axis (+z) in world space.
    Vector3 Forward() const;
    /// The object's right axis (+x) in world space.
    Vector3 Right() const;
    /// The object's up axis (+y) in world space.
    Vector3 Up() const;
    /// Turns the object so that its forward axis points along the given world direction.
    void SetForward(const Vector3& direction);

    /// A point from local space to world space.
    Vector3 TransformPoint(const Vector3& point) const;
    /// A point from world space to local space.
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// A direction from local to world space (rotation only).
    Vector3 TransformDirection(const Vector3& direction) const;
    /// A direction from world to local space (rotation only).
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    /// Moves by a world offset.
    void Translate(const Vector3& offset);
    /// Rotates by Euler angles in degrees, about the local axes.
    void Rotate(const Vector3& degrees);
    /// Rotates about a world axis through a world point by degrees.
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    /// Turns the forward axis towards a world point, keeping up as close to worldUp as it can.
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3(0, 1, 0));

    /// The parent, or null for a root.
    Transform* Parent() const { return parent; }
    /// Re-parents the object. With worldPositionStays the world pose is kept, else the local values are.
    /// Making an object a child of itself or of a descendant is refused with a warning.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    /// The children in sibling order.
    const std::vector<Transform*>& Children() const { return children; }
    /// Number of children.
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// A child by index; null when out of range.
    Transform* GetChild(int index) const;
    /// The index among the parent's children (or among the scene's roots).
    int GetSiblingIndex() const;
    /// Moves to an index among the siblings (clamped).
    void SetSiblingIndex(int index);
    /// Moves to the end of the sibling list (drawn last).
    void SetAsLastSibling();
    /// Moves to the start of the sibling list.
    void SetAsFirstSibling();
    /// A descendant by path of names ("Panel/Button"); each step looks at direct children only.
    Transform* Find(std::string_view path) const;
    /// A descendant by name: the direct children first, then depth first below each.
    Transform* FindDeep(std::string_view name) const;
    /// The topmost ancestor (itself for a root).
    Transform& Root();
    /// Whether this transform is `other` or below it.
    bool IsChildOf(const Transform& other) const;
    /// Destroys every child object (at the end of the frame).
    void DestroyChildren();

    /// Hears that a transform's local pose was written (by anyone, itself included).
    class PoseListener
    {
    public:
        /// The local position, rotation or scale of transform was set.
        virtual void OnLocalPoseSet(Transform& transform) = 0;

    protected:
        ~PoseListener() = default;
    };
    /// Sets the one listener of this transform's local pose (null for none); the listener outlives it or
    /// clears itself first.
    void SetPoseListener(PoseListener* listener) { poseListener = listener; }

private:
    friend class World;
    friend class GameObject;

    // What a move of a transform without a parent reads and writes comes first, side by side: the physics
    // step and most scripts visit thousands of them a frame.
    Transform* parent = nullptr;
    // Whether the world values below are out of date. A clean transform always has a clean parent, so
    // forgetting can stop at the first transform that is already dirty.
    mutable bool worldDirty = true;
    Vector3 localPosition{0, 0, 0};
    Quaternion localRotation = Quaternion::Identity;
    Vector3 localScale{1, 1, 1};
    PoseListener* poseListener = nullptr;
    std::vector<Transform*> children;

    // After a write to the local pose or the parent: forgets the world values here and below.
    void Moved();
    void ForgetWorld();
    // Works out the world values (the parent's first).
    void UpdateWorld() const;

    // World values as last worked out (a root reads its own instead).
    mutable Vector3 worldPosition{0, 0, 0};
    mutable Quaternion worldRotation = Quaternion::Identity;
};

} // namespace engine
