#pragma once

#include "engine/log/Log.h"
#include "engine/object/Handle.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"

#include <string>

/// The publisher template's single-instance scene component. Instance() answers the stored instance, else
/// the first T in the loaded scenes, else a T on a new object named after the type. At creation the first
/// instance is confirmed and runs AwakeValidly; a later one destroys its own object. The stored instance is
/// a handle, so a destroyed one reads as none and the next Instance() makes it again. A made object is not
/// kept across scene changes unless its class calls DontDestroyOnLoad.
template <class T> class SingletonMono : public engine::Component
{
public:
    /// The instance; null when there is no world or it could not be made.
    static T* Instance()
    {
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        engine::SingleInstances& instances = engine::SingleInstances::Of(*world);
        if (T* stored = Live(instances.template Get<T>())) return stored;
        if (T* found = Live(world->template FindObjectOfType<T>()))
        {
            instances.ClaimLast(*found);
            return found;
        }
        const std::string name = T::TYPE_NAME;
        engine::Log::Info("Create singleton object: " + name);
        engine::GameObject* object = world->CreateGameObject(name);
        T* made = object ? object->template AddComponent<T>() : nullptr;
        if (!made)
        {
            engine::Log::Warning("Can't find singleton object: " + name);
            engine::Log::Error("Can't create singleton object: " + name);
            return nullptr;
        }
        // AddComponent ran the creation handler, which claimed the slot.
        return Live(instances.template Get<T>());
    }

    /// Whether a live instance is stored.
    static bool IsInstantiated()
    {
        engine::World* world = engine::World::Current();
        return world && Live(engine::SingleInstances::Of(*world).template Get<T>()) != nullptr;
    }

    /// Keeps this instance's object across scene changes.
    void DontDestroyOnLoad() { this->GetWorld().DontDestroyOnLoad(&this->GetGameObject()); }

    /// The base's creation handler: the first instance is confirmed, a later one destroys its own object.
    void Awake() override
    {
        if (engine::SingleInstances::Of(this->GetWorld()).ClaimFirst(*static_cast<T*>(this))) AwakeValidly();
    }

    /// Forgets the stored instance when it is this one.
    void OnDestroy() override
    {
        engine::SingleInstances::Of(this->GetWorld()).Release(*static_cast<T*>(this));
    }

protected:
    /// Runs once the first instance is confirmed; nothing by default.
    virtual void AwakeValidly() {}

private:
    static T* Live(T* candidate) { return candidate && !candidate->IsDestroyRequested() ? candidate : nullptr; }
};
