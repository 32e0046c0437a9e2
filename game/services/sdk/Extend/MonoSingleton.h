#pragma once

#include "engine/log/Log.h"
#include "engine/object/Handle.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"

#include <memory>
#include <string>
#include <vector>

namespace Oru::Extend
{

/// What every SDK facade offers its single-instance base: init() makes the facade's platform implementation
/// when it has none yet and runs that implementation's own init.
template <class T> class SingletonInterface
{
public:
    virtual ~SingletonInterface() = default;
    /// Makes and initialises the platform implementation.
    virtual void init() = 0;
};

/// The base of the SDK facades: a scene component T (with its platform interface V) that exists once and
/// receives the host's answers on an object named after its type. Instance() finds it in the loaded scenes or
/// makes it on an object of that name kept across scene changes. A destroyed facade only forgets its stored
/// instance, so the next Instance() makes it again (a reload of the game re-creates its facades); only the
/// application's quit notice stops Instance() from answering.
template <class T, class V> class MonoSingleton : public engine::Component
{
public:
    /// The facade, made on first use; null once the application is quitting.
    static T* Instance()
    {
        engine::World* world = engine::World::Current();
        if (!world || world->IsQuitting()) return nullptr;
        State& state = engine::SingleInstances::Of(*world).template State<State>();
        if (state.applicationIsQuitting) return nullptr;
        if (T* stored = Live(state.mInstance.Get())) return stored;
        state.mInstance.Reset();

        std::vector<T*> found = world->template FindObjectsOfType<T>();
        std::erase_if(found, [](T* facade) { return !Live(facade); });
        if (!found.empty())
        {
            if (found.size() > 1) engine::Log::Error("More than 1!");
            // Placed in a scene by hand: used as it is, without tag or platform implementation.
            state.mInstance = found.front();
            return found.front();
        }

        const std::string name = T::TYPE_NAME;
        engine::Log::Info("Instance Name: " + name);
        engine::GameObject* object = FindObjectNamed(*world, name);
        if (!object) object = world->CreateGameObject(name);
        T* made = object->template AddComponent<T>();
        state.mInstance = made;
        state.mTag = TagOf(name);
        made->init();
        world->DontDestroyOnLoad(object);
        return made;
    }

    /// The stored facade if there is a live one, without making one.
    static T* ExistingInstance()
    {
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        return Live(engine::SingleInstances::Of(*world).template State<State>().mInstance.Get());
    }

    /// The facade's log tag: its type name without "Manager" ("Core", "AD"...); empty until Instance() made
    /// it.
    static std::string mTag()
    {
        engine::World* world = engine::World::Current();
        return world ? engine::SingleInstances::Of(*world).template State<State>().mTag : std::string();
    }

    /// Whether the quit notice has reached this facade type in the current run.
    static bool ApplicationIsQuitting()
    {
        engine::World* world = engine::World::Current();
        return world &&
               (world->IsQuitting() || engine::SingleInstances::Of(*world).template State<State>().applicationIsQuitting);
    }

    /// Forgets the stored instance when it is this one.
    void OnDestroy() override
    {
        engine::Log::Info("OnDestroy~~~~~~~");
        if (State* state = Kept(GetWorld()))
        {
            T* stored = state->mInstance.Get();
            if (!stored || stored == static_cast<T*>(this)) state->mInstance.Reset();
        }
    }

    /// The application is quitting: from now on Instance() answers nothing.
    void OnApplicationQuit() override
    {
        if (State* state = Kept(GetWorld())) state->applicationIsQuitting = true;
    }

protected:
    /// The platform implementation; a facade without one (placed in a scene by hand) answers with the
    /// interface's own defaults instead of failing.
    V& Interface()
    {
        if (mInterface) return *mInterface;
        static V defaults;
        return defaults;
    }

    /// The platform implementation made by init().
    std::unique_ptr<V> mInterface;

private:
    struct State
    {
        engine::Handle<T> mInstance;
        std::string mTag;
        bool applicationIsQuitting = false;
    };

    static T* Live(T* facade) { return facade && !facade->IsDestroyRequested() ? facade : nullptr; }

    // The state if the world made it (a world tearing down makes nothing new).
    static State* Kept(engine::World& world)
    {
        auto* instances = world.template FindService<engine::SingleInstances>();
        return instances ? instances->template FindState<State>() : nullptr;
    }

    static engine::GameObject* FindObjectNamed(engine::World& world, const std::string& name)
    {
        engine::GameObject* found = nullptr;
        world.ForEachObject(
            [&](engine::GameObject& object)
            {
                if (!found && object.ActiveInHierarchy() && !object.IsDestroyRequested() &&
                    object.Name() == name)
                    found = &object;
            },
            false);
        return found;
    }

    static std::string TagOf(const std::string& typeName)
    {
        std::string tag = typeName;
        const std::string suffix = "Manager";
        if (const size_t at = tag.find(suffix); at != std::string::npos) tag.erase(at, suffix.size());
        return tag;
    }
};

} // namespace Oru::Extend
