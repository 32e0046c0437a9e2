/*
 * Derives world values from stored local poses and parent links, and keeps the hierarchy
 * consistent when objects move within it. Setters of the local pose pass through Moved, which
 * drops the cached world values here and below before telling the pose listener. The next world
 * read of a child works the cache out again, ancestors first. World setters convert their value
 * into parent space and then use the local setters, so they take the same path. SetParent also
 * keeps the world's root lists and activation state in step with the new link.
 */
#include "engine/scene/Transform.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
// A flattened axis has no inverse, so a divisor within 1e-12 of zero gives 0 instead of infinity
// or NaN: 3 / 2 is 1.5, but 3 / 0 is 0.
float SafeDivide(float a, float b)
{
    return std::fabs(b) > 1e-12f ? a / b : 0.0f;
}
} // namespace

void Transform::Moved()
{
    // Forgetting comes first, so a listener that reads the world pose gets the new one.
    ForgetWorld();
    if (poseListener) poseListener->OnLocalPoseSet(*this);
}

void Transform::ForgetWorld()
{
    if (worldDirty) return;
    worldDirty = true;
    for (Transform* child : children)
        child->ForgetWorld();
}

void Transform::UpdateWorld() const
{
    if (!worldDirty) return;
    if (parent)
    {
        // Line order matters: the rotation below reads the parent's cached field directly, so that
        // field must be current first. It also leaves no clean transform under a dirty parent.
        parent->UpdateWorld();
        // The same arithmetic as a walk up the ancestors, so cached and fresh values are equal to the bit.
        worldPosition = parent->TransformPoint(localPosition);
        worldRotation = parent->worldRotation * localRotation;
    }
    else
    {
        worldPosition = localPosition;
        worldRotation = localRotation;
    }
    worldDirty = false;
}

Vector3 Transform::Position() const
{
    if (!parent) return localPosition; // a root's world values are its own: no cache to read or keep
    UpdateWorld();
    return worldPosition;
}

void Transform::SetPosition(const Vector3& value)
{
    // Under an unrotated parent at x = 10 with scale 2, a world x of 14 is stored as local x 2. On
    // an axis where the parent's scale is zero, the local value becomes 0.
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const
{
    if (!parent) return localRotation;
    UpdateWorld();
    return worldRotation;
}

void Transform::SetRotation(const Quaternion& value)
{
    // World rotation is parent * local, so the parent's inverse has to be multiplied from the
    // left.
    SetLocalRotation(parent ? Quaternion::Inverse(parent->Rotation()) * value : value);
}

Vector3 Transform::LossyScale() const
{
    return parent ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::Forward() const
{
    return Rotation() * Vector3::Forward;
}

Vector3 Transform::Right() const
{
    return Rotation() * Vector3::Right;
}

Vector3 Transform::Up() const
{
    return Rotation() * Vector3::Up;
}

void Transform::SetForward(const Vector3& direction)
{
    SetRotation(Quaternion::LookRotation(direction, Vector3::Up));
}

Vector3 Transform::TransformPoint(const Vector3& point) const
{
    // Scale, then rotate, then move: with scale 2, no rotation and position 10, a point at 3 lands
    // at 16. InverseTransformPoint undoes these in reverse order, (16 - 10) / 2 = 3.
    const Vector3 local = localRotation * Vector3::Scale(localScale, point) + localPosition;
    return parent ? parent->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const
{
    const Vector3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    const Vector3 unrotated = Quaternion::Inverse(localRotation) * (inParent - localPosition);
    return Vector3(SafeDivide(unrotated.x, localScale.x), SafeDivide(unrotated.y, localScale.y),
                   SafeDivide(unrotated.z, localScale.z));
}

Vector3 Transform::TransformDirection(const Vector3& direction) const
{
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const
{
    return Quaternion::Inverse(Rotation()) * direction;
}

void Transform::Translate(const Vector3& offset)
{
    SetPosition(Position() + offset);
}

void Transform::Rotate(const Vector3& degrees)
{
    // Multiplying on the right turns about the local axes; RotateAround multiplies on the left
    // because its axis is in world space.
    SetLocalRotation(localRotation * Quaternion::Euler(degrees));
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees)
{
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp)
{
    const Vector3 direction = target - Position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left as it is.
    if (direction.SqrMagnitude() < 1e-12f)
        return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays)
{
    if (newParent == parent)
        return;
    GameObject& object = GetGameObject();
    // IsChildOf counts the transform itself, so this covers both cases. A cycle would make the
    // walks through the parents endless.
    if (newParent && newParent->IsChildOf(*this))
    {
        Log::Warning("'" + object.Name() + "' cannot be put under itself or one of its children");
        return;
    }
    // The world pose must be read before the parent link changes, since it is derived through that
    // link.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    World& world = object.GetWorld();

    Scene* scene = object.GetScene();
    if (parent)
    {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    else
        world.RemoveRoot(object);
    // RemoveRoot needs the object's old scene, so the detach above comes before the scene pointer
    // is changed below.
    parent = newParent;
    Moved();
    if (parent)
    {
        parent->children.push_back(this);
        object.scene = nullptr;
    }
    else if (!object.isTemplate)
    {
        // An object that becomes a root stays in its scene while that is loaded, and otherwise
        // goes to the active scene.
        Scene* target = scene && scene->IsLoaded() ? scene : world.Scenes().GetActiveScene();
        if (target)
            world.AddRoot(object, *target);
    }
    if (worldPositionStays)
    {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One;
        // A world scale of 6 under a parent of scale 2 is stored as 3.
        SetLocalScale(Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                              SafeDivide(worldScale.z, parentScale.z)));
    }
    // The new ancestors may differ in active state, so handlers may run here, after the pose is
    // final.
    if (!object.isTemplate)
        world.RefreshActivation(object);
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return children[static_cast<size_t>(index)];
}

namespace
{
// Null means a root, whose order is kept by its scene instead.
std::vector<Transform*>* SiblingList(Transform& t)
{
    if (Transform* p = t.Parent())
        return const_cast<std::vector<Transform*>*>(&p->Children());
    return nullptr;
}
} // namespace

int Transform::GetSiblingIndex() const
{
    if (parent)
    {
        auto it = std::find(parent->children.begin(), parent->children.end(), this);
        return static_cast<int>(it - parent->children.begin());
    }
    if (const Scene* scene = GetGameObject().GetScene())
    {
        const auto& roots = scene->RootObjects();
        auto it = std::find(roots.begin(), roots.end(), &GetGameObject());
        return static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index)
{
    if (std::vector<Transform*>* list = SiblingList(*this))
    {
        list->erase(std::remove(list->begin(), list->end(), this), list->end());
        // The index counts the siblings without this one: moving A to 2 in A B C D first leaves B
        // C D, then gives B C A D.
        index = std::clamp(index, 0, static_cast<int>(list->size()));
        list->insert(list->begin() + index, this);
        return;
    }
    GameObject& object = GetGameObject();
    if (Scene* scene = object.GetScene())
    {
        World& world = object.GetWorld();
        world.RemoveRoot(object);
        // AddRoot appends on a negative index, so the lower bound is applied here; a too large
        // index appends as well, which is what SetAsLastSibling relies on.
        world.AddRoot(object, *scene, std::max(0, index));
    }
}

void Transform::SetAsLastSibling()
{
    SetSiblingIndex(1 << 30);
}

void Transform::SetAsFirstSibling()
{
    SetSiblingIndex(0);
}

// Empty parts are skipped, so "/A//B" finds the same as "A/B", and an empty path gives this
// transform. Among children of equal name the first in sibling order is taken, without trying the
// others if the rest of the path fails.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* at = this;
    while (!path.empty())
    {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty())
            continue;
        const Transform* next = nullptr;
        for (Transform* child : at->children)
            if (child->GetGameObject().Name() == part)
            {
                next = child;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::FindDeep(std::string_view name) const
{
    for (Transform* child : children)
        if (child->GetGameObject().Name() == name)
            return child;
    for (Transform* child : children)
        if (Transform* found = child->FindDeep(name))
            return found;
    return nullptr;
}

Transform& Transform::Root()
{
    Transform* t = this;
    while (t->parent)
        t = t->parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const
{
    for (const Transform* t = this; t; t = t->parent)
        if (t == &other)
            return true;
    return false;
}

void Transform::DestroyChildren()
{
    // Walks a copy, so the loop does not depend on the child list staying unchanged during the
    // calls.
    std::vector<Transform*> list = children;
    for (Transform* child : list)
        GetGameObject().GetWorld().Destroy(&child->GetGameObject());
}

} // namespace engine
