/*
 * Holds the parts of an object that touch its world: activation, the scene lookup and attaching
 * components. AddComponent finds a type by name and passes a new instance to Attach, which links
 * it before the world hears of it.
 */
#include "engine/scene/GameObject.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine
{

GameObject::GameObject(World& w, std::string objectName) : world(&w), name(std::move(objectName)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int value)
{
    layer = std::clamp(value, 0, 31);
}

void GameObject::SetActive(bool value)
{
    if (activeSelf == value)
        return;
    // A template just stores the flag; a live object has its activation refreshed at once.
    activeSelf = value;
    if (!isTemplate)
        world->RefreshActivation(*this);
}

Scene* GameObject::GetScene() const
{
    // Only the root's scene pointer is read, so the walk climbs to the top first.
    const Transform* t = transform;
    while (t->parent)
        t = t->parent;
    return t->GetGameObject().scene;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const ComponentType& type)
{
    Component* c = component.get();
    c->gameObject = this;
    c->objectTransform = transform;
    c->objectWorld = world;
    c->type = &type;
    c->casts = &type.casts;
    c->hooks = type.hooks;
    c->creationOrder = type.creationOrder;
    components.push_back(std::move(component));
    // Counted whether or not the component is enabled.
    if (c->hooks & HOOK_CONTACTS)
        ++contactListeners;
    // A component added to an object already being destroyed is marked too, and is not announced
    // to the world.
    if (destroyRequested)
        c->destroyRequested = true;
    else if (!isTemplate)
        world->ComponentAttached(*c);
    return c;
}

Component* GameObject::AddComponent(std::string_view typeName)
{
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type || !type->create)
    {
        Log::Error("Unknown component type '" + std::string(typeName) + "' added to '" + name + "'");
        return nullptr;
    }
    return Attach(type->create(), *type);
}

} // namespace engine
