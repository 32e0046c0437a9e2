/*
 * Runs a particle effect as pure bookkeeping: a particle is just a death time in a ring buffer,
 * measured on the effect's own clock. Play, Stop, Pause and Clear apply to this effect or its
 * whole subtree through the matching One methods. Starting or emitting calls Wake, which lists the
 * effect with the world's ParticleSimulation; that calls Simulate until IsAlive turns false.
 * Simulate advances the clock, expires old particles, works out how many are due, and hands the
 * number to EmitNow, which enforces the maximum.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/math/Mathf.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(ParticleSystem);

namespace
{

// Turns negative, NaN and infinite input into 0, so the setters cannot store a value that would
// spoil the clock or the owed count.
float NonNegative(float value)
{
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

template <class F> void VisitTree(Transform& transform, F& call)
{
    for (const auto& component : transform.GetGameObject().Components())
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) call(*system);
    for (Transform* child : transform.Children())
        VisitTree(*child, call);
}

} // namespace

ParticleSystem::~ParticleSystem()
{
    if (simulation && simulationSlot >= 0) simulation->Remove(*this);
}

template <class F> void ParticleSystem::ForEachInTree(bool withChildren, F&& call)
{
    if (!withChildren)
    {
        call(*this);
        return;
    }
    VisitTree(GetTransform(), call);
}

void ParticleSystem::SetDuration(float value)
{
    duration = NonNegative(value);
}

void ParticleSystem::SetStartLifetime(float value)
{
    startLifetime = NonNegative(value);
}

void ParticleSystem::SetEmissionRate(float value)
{
    emissionRate = NonNegative(value);
}

void ParticleSystem::SetSimulationSpeed(float value)
{
    simulationSpeed = NonNegative(value);
}

int ParticleSystem::MaxParticles() const
{
    // Clamped on reading as well, because Fields exposes the raw member without going through the
    // setter.
    return Mathf::Clamp(maxParticles, 0, MAX_PARTICLES_LIMIT);
}

void ParticleSystem::SetMaxParticles(int value)
{
    maxParticles = Mathf::Clamp(value, 0, MAX_PARTICLES_LIMIT);
}

void ParticleSystem::Play(bool withChildren)
{
    ForEachInTree(withChildren, [](ParticleSystem& s) { s.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior)
{
    ForEachInTree(withChildren, [behavior](ParticleSystem& s) { s.StopOne(behavior); });
}

void ParticleSystem::Pause(bool withChildren)
{
    ForEachInTree(withChildren, [](ParticleSystem& s) { s.PauseOne(); });
}

void ParticleSystem::Clear(bool withChildren)
{
    ForEachInTree(withChildren, [](ParticleSystem& s) { s.ClearOne(); });
}

void ParticleSystem::PlayOne()
{
    if (!IsActiveAndEnabled()) return; // a hidden effect shows nothing
    if (state == State::Playing) return;
    // Resuming keeps the cycle time and the owed fraction, and gives no new burst.
    if (state == State::Paused)
    {
        state = State::Playing;
        Wake();
        return;
    }
    state = State::Playing;
    emitting = true;
    cycleTime = 0.0;
    pending = 0.0;
    ++plays;
    EmitNow(burstCount);
    Wake();
}

void ParticleSystem::StopOne(ParticleStopBehavior behavior)
{
    state = State::Stopped;
    emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) ClearOne();
}

void ParticleSystem::PauseOne()
{
    if (IsAlive()) state = State::Paused;
}

void ParticleSystem::ClearOne()
{
    // The ring keeps its storage; with count at 0 its old death times are never read.
    head = 0;
    count = 0;
}

void ParticleSystem::Emit(int number)
{
    if (!IsActiveAndEnabled() || number <= 0) return;
    EmitNow(number);
    Wake();
}

// Does not call Wake itself; PlayOne and Emit do so afterwards, while Simulate normally runs on an
// effect already listed.
void ParticleSystem::EmitNow(int64_t number)
{
    const size_t capacity = static_cast<size_t>(MaxParticles());
    // Also taken on the first emission, when the ring is still empty; keep is then 0, so the
    // modulo by a zero capacity is never reached. Shrinking from 5 particles to 3 skips the 2
    // oldest and unrolls the rest to start at index 0.
    if (deaths.size() != capacity)
    {
        // The maximum changed: keep the newest particles that still fit, oldest first.
        std::vector<double> resized(capacity);
        const size_t keep = std::min(static_cast<size_t>(count), capacity);
        const size_t oldCapacity = deaths.size();
        for (size_t i = 0; i < keep; ++i)
            resized[i] = deaths[(head + static_cast<size_t>(count) - keep + i) % oldCapacity];
        deaths = std::move(resized);
        head = 0;
        count = static_cast<int>(keep);
    }
    if (capacity == 0 || number <= 0) return;
    const int64_t room = static_cast<int64_t>(capacity) - count;
    // Particles beyond the free room are dropped, not postponed, and do not count as emitted.
    const int64_t accepted = number < room ? number : room;
    const double death = clock + static_cast<double>(startLifetime);
    for (int64_t i = 0; i < accepted; ++i)
    {
        deaths[(head + static_cast<size_t>(count)) % capacity] = death;
        ++count;
    }
    emitted += accepted;
}

void ParticleSystem::Expire()
{
    const size_t capacity = deaths.size();
    // An empty ring has count 0, so the test stops before reading deaths[head].
    while (count > 0 && deaths[head] <= clock)
    {
        head = (head + 1) % capacity;
        --count;
    }
}

void ParticleSystem::Simulate(double seconds)
{
    // Written as a negated comparison so that NaN is rejected along with zero and negative steps.
    if (state == State::Paused || !(seconds > 0.0) || !std::isfinite(seconds)) return;
    const double step = seconds * static_cast<double>(simulationSpeed);
    if (!(step > 0.0)) return;
    clock += step;
    // Expiring first frees room for the particles emitted in this same step.
    Expire();
    if (state == State::Playing && emitting)
    {
        const double cycle = static_cast<double>(duration);
        int64_t bursts = 0;
        if (!looping)
        {
            // Only the part of the step inside the cycle emits. With a duration of 5, a cycle time
            // of 4.75 and a step of 0.5, the span is 0.25, so a rate of 10 adds 2.5 particles.
            const double span = std::max(0.0, std::min(step, cycle - cycleTime));
            pending += static_cast<double>(emissionRate) * span;
            cycleTime += step;
            if (cycleTime >= cycle)
            {
                cycleTime = cycle;
                emitting = false;
            }
        }
        else
        {
            pending += static_cast<double>(emissionRate) * step;
            cycleTime += step;
            if (cycle > 0.0 && cycleTime >= cycle)
            {
                // A long step can pass several cycle ends, each owing a burst: with a duration of
                // 2, a cycle time of 1.5 and a step of 5 give 6.5, so 3 wraps and 0.5 left over.
                // The count is capped before the cast, since converting an out-of-range double to
                // an integer is undefined.
                const double wraps = std::floor(cycleTime / cycle);
                cycleTime -= wraps * cycle;
                bursts = wraps >= static_cast<double>(MAX_PARTICLES_LIMIT) ? MAX_PARTICLES_LIMIT
                                                                           : static_cast<int64_t>(wraps);
            }
        }
        const double whole = std::floor(pending);
        // The fraction carries over, so low rates still emit: 2.5 owed gives 2 particles now and
        // leaves 0.5.
        pending -= whole;
        const int64_t fromRate = whole >= static_cast<double>(MAX_PARTICLES_LIMIT)
                                     ? MAX_PARTICLES_LIMIT
                                     : static_cast<int64_t>(whole);
        const int64_t fromBursts = bursts * static_cast<int64_t>(burstCount); // both at most 1e5: no overflow
        EmitNow(fromRate + fromBursts);
    }
    // Waits for the last particle; once stopped with none out, IsAlive is false and the simulation
    // drops the effect in the same tick.
    if (state == State::Playing && !emitting && count == 0)
        state = State::Stopped; // a one-shot effect has played out
}

void ParticleSystem::Wake()
{
    GetWorld().Service<ParticleSimulation>().Add(*this);
}

void ParticleSystem::OnEnable()
{
    if (playOnAwake) PlayOne();
}

void ParticleSystem::OnDisable()
{
    StopOne(ParticleStopBehavior::StopEmittingAndClear);
    // Leaves the list at once instead of waiting for the next tick to find it dead.
    if (simulation) simulation->Remove(*this);
}

} // namespace engine
