#pragma once

#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace engine
{
class World;
}

namespace Oru::Extend
{

/// The static state of the SDK layer (single instances, the timer list) for one run of the game. Each world
/// keeps its own set as a world service, so a scene reload keeps it while a new world starts clean; code
/// that runs with no world at all shares one process-wide set.
class SdkStatics
{
public:
    /// A set of its own (the process-wide one).
    SdkStatics() = default;
    /// The world service constructor.
    explicit SdkStatics(engine::World&) {}
    SdkStatics(const SdkStatics&) = delete;
    SdkStatics& operator=(const SdkStatics&) = delete;

    /// The set of a world.
    static SdkStatics& Of(engine::World& world);
    /// The set of the current world, or the process-wide one when there is no world.
    static SdkStatics& Current();

    /// The slot of type T in this set, value-initialised on first use.
    template <class T> T& Get()
    {
        std::lock_guard<std::mutex> guard(lock);
        std::shared_ptr<void>& slot = slots[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    std::mutex lock;
    std::unordered_map<std::type_index, std::shared_ptr<void>> slots;
};

} // namespace Oru::Extend
