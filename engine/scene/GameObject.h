#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Scene;
class Transform;
class World;

/// An object in a scene: a name, an active flag, a tag, a layer, a transform (always its first
/// component) and further components. Objects are owned by their world and freed at the end of the frame
/// in which their destroy is requested; keep Handle<GameObject> across frames, never raw pointers.
class GameObject : public Object
{
public:
    /// Use World::CreateGameObject.
    GameObject(World& world, std::string name);
    ~GameObject() override;

    /// The object's name.
    const std::string& Name() const { return name; }
    /// Renames the object.
    void SetName(std::string value) { name = std::move(value); }
    /// The tag ("Untagged" by default).
    const std::string& Tag() const { return tag; }
    /// Sets the tag.
    void SetTag(std::string value) { tag = std::move(value); }
    /// Whether the tag is exactly this text.
    bool CompareTag(std::string_view value) const { return tag == value; }
    /// The layer, 0 to 31.
    int Layer() const { return layer; }
    /// Sets the layer; values outside 0..31 are clamped.
    void SetLayer(int value);

    /// The object's own active flag.
    bool ActiveSelf() const { return activeSelf; }
    /// Whether the object and all its ancestors are active.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Sets the own active flag; activation and deactivation handlers run at once for the subtree.
    void SetActive(bool value);
    /// Whether a destroy of this object (or of an ancestor) was requested.
    bool IsDestroyRequested() const { return destroyRequested; }

    /// The transform.
    Transform& GetTransform() const { return *transform; }
    /// The world that owns this object.
    World& GetWorld() const { return *world; }
    /// The scene the object belongs to (the kept pseudo-scene for kept objects).
    Scene* GetScene() const;

    /// Adds a component of type T (registered or not); its Awake and OnEnable run at once when the object is
    /// active in the hierarchy. Defined in ComponentRegistry.h: describing T reads its declared fields, which
    /// costs the field and JSON machinery that this header keeps out of every component's header.
    template <class T>
    T* AddComponent();
    /// Adds a component by registered type name; null when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    /// The first component of type T (or derived from T), or null.
    template <class T>
    T* GetComponent() const;
    /// Every component of type T (or derived from T) on this object.
    template <class T>
    std::vector<T*> GetComponents() const;
    /// The first component of type T on this object or below it (depth first); inactive objects are
    /// searched only when includeInactive is set.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every component of type T on this object and below it, in depth-first order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// The first component of type T on this object or an ancestor.
    template <class T>
    T* GetComponentInParent() const;
    /// All components, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// How many of the components have contact handlers (enabled or not).
    int ContactListenerCount() const { return contactListeners; }
    /// How many rigid bodies on this object take part in physics now.
    int PhysicsBodyCount() const { return physicsBodies; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    friend class ContentLoader;
    friend class Scene;
    friend class PhysicsWorld;

    Component* Attach(std::unique_ptr<Component> component, const ComponentType& type);

    World* world = nullptr;
    // What the physics step reads of an object comes first, in the line it starts with. The counts let the
    // physics ask an object for its body and its contact handlers without a look at each component; they are
    // declared before the list, so a body freed with the list still counts itself out.
    int layer = 0;
    int contactListeners = 0;
    int physicsBodies = 0; // kept by the physics
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyRequested = false;
    bool isTemplate = false; // prefab templates never run handlers
    std::string name;
    std::string tag = "Untagged";
    Scene* scene = nullptr; // for roots; children read their root's
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    size_t worldSlot = 0;
    size_t rootSlot = 0; // place in the scene's root list, for roots
};

} // namespace engine

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine
{

template <class T>
T* GameObject::GetComponent() const
{
    for (const auto& c : components)
        if (T* t = ComponentAs<T>(*c))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> result;
    for (const auto& c : components)
        if (T* t = ComponentAs<T>(*c))
            result.push_back(t);
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    if (!includeInactive && !activeInHierarchy)
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (Transform* child : transform->Children())
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive))
            return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> result;
    if (!includeInactive && !activeInHierarchy)
        return result;
    for (T* own : GetComponents<T>())
        result.push_back(own);
    for (Transform* child : transform->Children())
        for (T* found : child->GetGameObject().GetComponentsInChildren<T>(includeInactive))
            result.push_back(found);
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const
{
    for (const Transform* t = transform; t; t = t->Parent())
        if (T* found = t->GetGameObject().GetComponent<T>())
            return found;
    return nullptr;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive)
{
    T* result = nullptr;
    ForEachObject(
        [&](GameObject& object)
        {
            if (result)
                return;
            if (!includeInactive && !object.ActiveInHierarchy())
                return;
            result = object.GetComponent<T>();
        },
        includeInactive);
    return result;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> result;
    ForEachObject(
        [&](GameObject& object)
        {
            if (!includeInactive && !object.ActiveInHierarchy())
                return;
            for (T* c : object.GetComponents<T>())
                result.push_back(c);
        },
        includeInactive);
    return result;
}

template <class T>
T* Component::GetComponent() const
{
    return gameObject->GetComponent<T>();
}

} // namespace engine
