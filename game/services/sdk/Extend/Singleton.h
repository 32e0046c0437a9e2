#pragma once

#include "engine/log/Log.h"
#include "game/services/sdk/Extend/SdkStatics.h"

#include <memory>
#include <mutex>

namespace Oru::Extend
{

/// The single instance of a plain class T, made on first use. T derives from Singleton<T>, keeps its
/// parameterless constructor private (befriending Singleton<T>) and offers OnSingletonInit, which runs once
/// right after the instance is made. First use from any thread is safe; the game uses it on the main thread.
template <class T> class Singleton
{
public:
    /// The instance; made (with the console line "new Instance()") and initialised on first use. A failure
    /// of the initialisation reaches this first caller; the instance stays made.
    static T& Instance()
    {
        std::lock_guard<std::recursive_mutex> guard(mLock);
        Slot& slot = SdkStatics::Current().template Get<Slot>();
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
        std::lock_guard<std::recursive_mutex> guard(mLock);
        return SdkStatics::Current().template Get<Slot>().mInstance != nullptr;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    struct Slot
    {
        std::shared_ptr<T> mInstance;
    };

    // Recursive: an initialisation that asks for its own instance gets it instead of a deadlock.
    static inline std::recursive_mutex mLock;
};

} // namespace Oru::Extend
