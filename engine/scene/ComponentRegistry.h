#pragma once

#include "engine/fields/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceFields.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine
{

/// What the engine knows about a component class: its name, how to make one, its hooks, its creation
/// priority and its declared fields.
struct ComponentType
{
    /// The registered name, as content files and texts use it.
    std::string name;
    /// The C++ class.
    const std::type_info* info = nullptr;
    /// Makes a new instance with default field values.
    std::unique_ptr<Component> (*create)() = nullptr;
    /// The hooks the class overrides.
    uint32_t hooks = 0;
    /// The creation priority (lower first within a batch).
    int creationOrder = 0;
    /// Whether the class declares fields.
    bool hasFields = false;
    /// The declared fields (empty operations when there are none).
    FieldOps fields;
    /// What lookups by type learned about the class (filled as the game asks).
    mutable ComponentCasts casts;
};

/// The component classes known by name. Classes register with SILK_REGISTER_COMPONENT in their .cpp;
/// a class used only through AddComponent<T> is known by type but not findable by name.
class ComponentRegistry
{
public:
    /// Makes a type findable by its name; a second class with the same name is an error (logged, ignored).
    static void Register(const ComponentType& type);
    /// A type by name, or null.
    static const ComponentType* Find(std::string_view name);
    /// Every registered type, in name order.
    static std::vector<const ComponentType*> All();
};

/// The component type of class T, made once.
template <class T>
const ComponentType& ComponentTypeOf()
{
    static const ComponentType type = []
    {
        ComponentType t;
        if constexpr (requires { T::TYPE_NAME; })
            t.name = T::TYPE_NAME;
        else
            t.name = typeid(T).name();
        t.info = &typeid(T);
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            t.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        t.hooks = HookMaskOf<T>();
        t.creationOrder = T::CREATION_ORDER;
        if constexpr (FieldRecord<T>)
        {
            t.hasFields = true;
            t.fields = MakeFieldOps<T>();
        }
        return t;
    }();
    return type;
}

template <class T> T* GameObject::AddComponent()
{
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
    return static_cast<T*>(Attach(std::make_unique<T>(), ComponentTypeOf<T>()));
}

/// Registers a component class by name (put in the class's .cpp, at namespace scope).
#define SILK_REGISTER_COMPONENT(Type)                                                                                 \
    static const bool silkRegistered##Type = (::engine::ComponentRegistry::Register(::engine::ComponentTypeOf<Type>()), true)

} // namespace engine
