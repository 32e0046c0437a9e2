#pragma once

#include "engine/haptics/HapticPulse.h"
#include "engine/haptics/IHapticsDevice.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class World;

/// The world's vibration (`world.Service<Haptics>()`): pulses are counted and the latest kept, and sent to
/// the device when there is one. Whether the player wants vibration is the game's switch, not this.
class Haptics
{
public:
    /// Seconds of the default pulse: a short tap.
    static constexpr double DEFAULT_DURATION = 0.1;
    /// Strength of the default pulse (the device's usual strength).
    static constexpr float DEFAULT_AMPLITUDE = 1.0f;
    /// The longest pulse; longer requests are cut to it.
    static constexpr double MAX_DURATION = 10.0;
    /// How many pulses are kept by default (the count covers them all).
    static constexpr size_t DEFAULT_CAPACITY = 1024;

    /// Made by the world on first use.
    explicit Haptics(World& world);
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    /// One default pulse.
    void Vibrate();
    /// One pulse of `duration` seconds (0..MAX_DURATION) at `amplitude` (0..1); values out of range are
    /// clamped, anything not a number is 0.
    void Vibrate(double duration, float amplitude);

    /// Pulses asked for over the whole run.
    int64_t Count() const { return count; }
    /// The latest pulses, oldest first (at most Capacity()).
    std::vector<HapticPulse> Pulses() const;
    /// The latest pulse, or null.
    const HapticPulse* Last() const;
    /// How many pulses are kept.
    size_t Capacity() const { return capacity; }
    /// Changes how many pulses are kept; forgets those kept.
    void SetCapacity(size_t value);
    /// Forgets the pulses and the count.
    void Clear();

    /// Sends every pulse from now on to a device as well (null for none).
    void SetDevice(std::unique_ptr<IHapticsDevice> value) { device = std::move(value); }
    /// The device, or null.
    IHapticsDevice* Device() const { return device.get(); }

private:
    World& world;
    std::unique_ptr<IHapticsDevice> device;
    std::vector<HapticPulse> ring;
    size_t capacity = DEFAULT_CAPACITY;
    size_t first = 0;
    int64_t count = 0;
};

} // namespace engine
