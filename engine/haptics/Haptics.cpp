/*
 * Clamps each requested pulse, stamps it with the world's frame and unscaled time, stores it in a
 * ring and passes it to the device if one is set. While the ring fills, first stays 0; once it is
 * full, first marks the oldest pulse, which is the next slot to be overwritten.
 */
#include "engine/haptics/Haptics.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine
{

Haptics::Haptics(World& w) : world(w) {}

void Haptics::Vibrate()
{
    Vibrate(DEFAULT_DURATION, DEFAULT_AMPLITUDE);
}

void Haptics::Vibrate(double duration, float amplitude)
{
    HapticPulse pulse;
    // Written so that NaN falls to 0.
    pulse.duration = duration > 0 ? std::min(duration, MAX_DURATION) : 0.0;
    pulse.amplitude = amplitude > 0 ? std::min(amplitude, 1.0f) : 0.0f;
    pulse.frame = world.GetTime().FrameCount();
    pulse.unscaledTime = world.GetTime().UnscaledTime();
    ++count;
    if (ring.size() < capacity)
    {
        // Room for the whole ring is taken once, at the first pulse.
        if (ring.capacity() < capacity) ring.reserve(capacity);
        ring.push_back(pulse);
    }
    else
    {
        ring[first] = pulse;
        first = (first + 1) % ring.size();
    }
    if (device) device->Vibrate(pulse);
}

std::vector<HapticPulse> Haptics::Pulses() const
{
    std::vector<HapticPulse> out;
    out.reserve(ring.size());
    for (size_t i = 0; i < ring.size(); ++i)
        out.push_back(ring[(first + i) % ring.size()]);
    return out;
}

const HapticPulse* Haptics::Last() const
{
    if (ring.empty()) return nullptr;
    // The newest pulse sits just before the oldest: with 4 kept and first at 1, (1 + 4 - 1) % 4
    // gives slot 0. The pointer goes into the ring, so later pulses can overwrite what it shows.
    return &ring[(first + ring.size() - 1) % ring.size()];
}

void Haptics::SetCapacity(size_t value)
{
    capacity = std::max<size_t>(value, 1);
    ring.clear();
    ring.shrink_to_fit();
    first = 0;
}

void Haptics::Clear()
{
    ring.clear();
    first = 0;
    count = 0;
}

} // namespace engine
