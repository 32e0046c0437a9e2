#pragma once

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstance.h"

/// The publisher template's single-instance scene component: Instance finds the instance in the loaded
/// scenes or makes one on an object named after the type. The first instance made wins; a later one
/// destroys its own object, and only the confirmed instance runs AwakeValidly. A made object is not kept
/// across scene changes unless its class keeps it.
template <class T> class SingletonMono : public engine::Component
{
public:
    /// The instance: the stored one, else the first T in the loaded scenes, else a new object with a T.
    static T* Instance()
    {
        if (T* stored = engine::SingleInstance<T>::Get()) return stored;
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        if (T* found = world->FindObjectOfType<T>(true))
        {
            if (!found->IsDestroyRequested())
            {
                engine::SingleInstance<T>::ClaimLast(*found);
                return found;
            }
        }
        engine::Log::Info(std::string("Create singleton object: ") + T::TYPE_NAME);
        engine::GameObject* object = world->CreateGameObject(T::TYPE_NAME);
        T* made = object ? object->AddComponent<T>() : nullptr;
        if (!made)
        {
            engine::Log::Warning(std::string("Can't find singleton object: ") + T::TYPE_NAME);
            engine::Log::Error(std::string("Can't create singleton object: ") + T::TYPE_NAME);
            return nullptr;
        }
        return engine::SingleInstance<T>::Get();
    }
    /// Whether an instance exists.
    static bool IsInstantiated() { return engine::SingleInstance<T>::Get() != nullptr; }

    /// Keeps the instance's object across scene changes.
    void DontDestroyOnLoad() { this->GetWorld().DontDestroyOnLoad(&this->GetGameObject()); }

    /// The base's creation handler: the first instance is confirmed, a later one destroys its object.
    void Awake() override
    {
        if (engine::SingleInstance<T>::ClaimFirst(static_cast<T&>(*this))) AwakeValidly();
    }
    /// Clears the stored instance when it is this one.
    void OnDestroy() override { engine::SingleInstance<T>::Release(static_cast<T&>(*this)); }

protected:
    /// Runs once the first instance is confirmed.
    virtual void AwakeValidly() {}
};
