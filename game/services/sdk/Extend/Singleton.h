#pragma once

#include "engine/log/Log.h"
#include "engine/scene/SingleInstances.h"

#include <memory>

namespace Oru::Extend
{

/// The single instance of a plain class T, made on first use. T derives from Singleton<T>, keeps its
/// parameterless constructor private (befriending Singleton<T>) and offers OnSingletonInit, which runs once
/// right after the instance is made. One instance per world (kept with the world's single instances); the game
/// uses it on the main thread only.
template <class T> class Singleton
{
public:
    /// The instance; made (with the console line "new Instance()") and initialised on first use. A failure
    /// of the initialisation reaches this first caller; the instance stays made.
    static T& Instance()
    {
        // The slot is filled before the initialisation runs, so an initialisation that asks for its own
        // instance gets it.
        Slot& slot = engine::SingleInstances::Current().template State<Slot>();
        if (!slot.mInstance)
        {
            engine::Log::Info("new Instance()");
            // The constructor is private to T, so the instance is made here rather than by make_shared.
            slot.mInstance = std::shared_ptr<T>(new T());
            slot.mInstance->OnSingletonInit();
        }
        return *slot.mInstance;
    }

    /// Whether the instance was made in this run.
    static bool IsMade()
    {
        const Slot* slot = engine::SingleInstances::Current().template FindState<Slot>();
        return slot && slot->mInstance != nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    struct Slot
    {
        std::shared_ptr<T> mInstance;
    };
};

} // namespace Oru::Extend
