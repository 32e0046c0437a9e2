#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/object/TypeId.h"
#include "engine/object/TypeName.h"
#include "engine/scene/ComponentCasts.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine
{

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;
class Routine;
class RoutineEntry;
struct ComponentType;
struct RoutineHandle;

/// Which per-frame and physics hooks a component class overrides. Only components with a hook are put
/// on that hook's tick list, so a component with none costs nothing per frame.
enum ComponentHook : uint32_t
{
    HOOK_UPDATE = 1u << 0,
    HOOK_FIXED_UPDATE = 1u << 1,
    HOOK_LATE_UPDATE = 1u << 2,
    HOOK_START = 1u << 3,
    HOOK_APPLICATION = 1u << 4,
    HOOK_CONTACTS = 1u << 5,
};

/// A behaviour attached to a game object. Handlers run in this order over a component's life:
/// Awake once (the first time its object is active in the hierarchy, even when the component is
/// disabled), OnEnable each time it becomes active and enabled, Start once before its first update,
/// then Update / FixedUpdate / LateUpdate while active and enabled, OnDisable when it stops being active
/// and enabled, and OnDestroy when its destroy takes effect (only if Awake ran).
class Component : public Object
{
public:
    Component() = default;
    ~Component() override;

    /// The object this component is on.
    GameObject& GetGameObject() const { return *gameObject; }
    /// The transform of this component's object.
    Transform& GetTransform() const { return *objectTransform; }
    /// The world the object lives in.
    World& GetWorld() const { return *objectWorld; }
    /// The object's name.
    const std::string& Name() const;

    /// The component's own enabled flag.
    bool IsEnabled() const { return enabled; }
    /// Enables or disables the component (OnEnable / OnDisable follow when its object is active).
    void SetEnabled(bool value);
    /// Whether the component is enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const { return enabledState; }
    /// Whether a destroy of this component (or of its object) was requested.
    bool IsDestroyRequested() const { return destroyRequested; }

    /// The registered type name ("SpiderMover"); the class name as the game writes it in texts.
    virtual const char* TypeName() const { return "Component"; }

    /// The first component of type T on the same object, or null.
    template <class T>
    T* GetComponent() const;

    /// Whether routines may start on this component: its object is active in the hierarchy and neither is
    /// being destroyed.
    bool CanHostRoutines() const;
    /// Starts a routine hosted by this component; its first step runs before this returns. Refused with a
    /// warning (empty handle) when the object is not active in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops a routine by handle; an ended or empty handle is ignored.
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine hosted by this component.
    void StopAllRoutines();

    /// Creation handler: once, when the object is first active in the hierarchy.
    virtual void Awake() {}
    /// Runs each time the component becomes active and enabled.
    virtual void OnEnable() {}
    /// Runs each time the component stops being active and enabled.
    virtual void OnDisable() {}
    /// Runs once, before the first update, while active and enabled.
    virtual void Start() {}
    /// Per-frame update.
    virtual void Update() {}
    /// Per fixed physics step, before the simulation.
    virtual void FixedUpdate() {}
    /// After every per-frame update of the frame.
    virtual void LateUpdate() {}
    /// When the destroy takes effect (only if Awake ran).
    virtual void OnDestroy() {}
    /// The application was paused (true) or resumed (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The application gained (true) or lost (false) focus.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    /// The application is quitting in an orderly way.
    virtual void OnApplicationQuit() {}

    /// A collider entered a trigger on this object (physics step).
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// A collider stays in a trigger on this object (each physics step).
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// A collider left a trigger on this object.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A collision began on this object's colliders.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    /// A collision goes on (each physics step).
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    /// A collision ended.
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    /// Creation priority within an activation batch: lower first; managers and registries use a negative
    /// value so that everything else can read them at creation. Classes set CREATION_ORDER to change it.
    static constexpr int CREATION_ORDER = 0;

    /// The hooks this instance's class overrides (set when the component is created).
    uint32_t Hooks() const { return hooks; }
    /// The class's creation priority (set when the component is created).
    int CreationOrder() const { return creationOrder; }
    /// The registered type (factory and fields) of this instance's class.
    const ComponentType& Type() const { return *type; }

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;
    friend class ContentLoader;

    template <class T>
    friend T* ComponentAs(Component& component);

    const ComponentType* type = nullptr;
    ComponentCasts* casts = nullptr; // its class's, learned across instances
    std::vector<RoutineEntry*> routines;
    uint32_t hooks = 0;
    int creationOrder = 0;
    // Slots on the world's tick lists, or -1.
    int32_t updateSlot = -1;
    int32_t fixedSlot = -1;
    int32_t lateSlot = -1;
    int32_t applicationSlot = -1;
    int32_t contactSlot = -1;
    // Last, beside the fields of the component's own class: a walk over many components of a class (the
    // physics over its bodies) reads their objects, their transforms and whether each is being destroyed
    // together with the fields it came for, in as few lines as the component's own fields.
    // The object's transform and world are kept here: reaching them is the commonest call on the frame
    // path, and it then reads no line of the object.
    World* objectWorld = nullptr;
    GameObject* gameObject = nullptr;
    Transform* objectTransform = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledState = false; // OnEnable ran and OnDisable did not since
    bool destroyRequested = false;
    bool startQueued = false;
};

/// The component as a T (its class, a base or an interface), or null when it is none: by the class's learned
/// casts once the class met T, else by a dynamic_cast it then remembers.
template <class T>
T* ComponentAs(Component& component)
{
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>)
        return &component;
    else
    {
        ComponentCasts* casts = component.casts;
        if (!casts)
            return dynamic_cast<T*>(&component);
        const uint32_t id = TypeIdOf<std::remove_cv_t<T>>();
        int32_t offset = casts->Offset(id);
        if (offset == ComponentCasts::UNKNOWN)
            offset = casts->Learn(id, dynamic_cast<T*>(&component), &component);
        if (offset == ComponentCasts::NONE)
            return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
    }
}

/// The hooks class T overrides, worked out at compile time: a hook counts when T (or a base between T
/// and Component) declares its own version of it.
template <class T>
constexpr uint32_t HookMaskOf()
{
    uint32_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        mask |= HOOK_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        mask |= HOOK_FIXED_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        mask |= HOOK_LATE_UPDATE;
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>)
        mask |= HOOK_START;
    if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)> ||
                  !std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)> ||
                  !std::is_same_v<decltype(&T::OnApplicationQuit), void (Component::*)()>)
        mask |= HOOK_APPLICATION;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)> ||
                  !std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)> ||
                  !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(Collider&)> ||
                  !std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)> ||
                  !std::is_same_v<decltype(&T::OnCollisionStay), void (Component::*)(const Collision&)> ||
                  !std::is_same_v<decltype(&T::OnCollisionExit), void (Component::*)(const Collision&)>)
        mask |= HOOK_CONTACTS;
    return mask;
}

} // namespace engine
