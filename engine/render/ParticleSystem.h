#pragma once

#include "engine/scene/GameObject.h"

#include <cstdint>
#include <vector>

namespace engine
{

class ParticleSimulation;

/// What Stop does with the particles already out.
enum class ParticleStopBehavior : int32_t
{
    /// No new particles; the ones out live their lives.
    StopEmitting = 0,
    /// No new particles and the ones out vanish.
    StopEmittingAndClear = 1,
};

/// An effect that emits particles (blood, fire, dust, bursts). Headless the particles are counted, not
/// drawn: each lives its lifetime from its birth, new ones come at the emission rate and in a burst at the
/// start of every cycle, and the count never exceeds the maximum. Time is the scaled frame time (the effect
/// stands still at time scale 0) unless it uses unscaled time. An effect plays only while its object is
/// active; with playOnAwake it starts each time the object is shown, and hiding it stops and clears it.
class ParticleSystem : public Component
{
    SILK_TYPE(ParticleSystem)

    /// The most particles one effect may be asked to hold.
    static constexpr int MAX_PARTICLES_LIMIT = 100000;

    ParticleSystem() = default;
    ~ParticleSystem() override;

    /// Starts emitting (also the child effects, with withChildren): a stopped effect starts a new cycle with
    /// its burst, a paused one goes on, a playing one is left alone. Ignored while the object is inactive.
    void Play(bool withChildren = true);
    /// Stops emitting (and with StopEmittingAndClear removes the particles out).
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    /// Holds everything where it is until the next Play.
    void Pause(bool withChildren = true);
    /// Removes every particle out (playing goes on).
    void Clear(bool withChildren = true);
    /// Emits count particles at once, playing or not (while the object is active).
    void Emit(int count);
    /// Moves the effect on by seconds of its own time (the world does this once a frame).
    void Simulate(double seconds);

    /// Whether it is playing: from Play until Stop, or until a one-shot effect has finished and its particles
    /// are gone.
    bool IsPlaying() const { return state == State::Playing; }
    /// Whether it is paused.
    bool IsPaused() const { return state == State::Paused; }
    /// Whether it is stopped (particles may still be out).
    bool IsStopped() const { return state == State::Stopped; }
    /// Whether new particles are coming.
    bool IsEmitting() const { return state == State::Playing && emitting; }
    /// Whether it plays or still has particles out.
    bool IsAlive() const { return state != State::Stopped || count > 0; }
    /// Particles out now.
    int ParticleCount() const { return count; }
    /// Seconds into the current cycle.
    double CycleTime() const { return cycleTime; }
    /// Particles emitted since the effect was made.
    int64_t EmittedCount() const { return emitted; }
    /// Times a stopped effect was started.
    int64_t PlayCount() const { return plays; }

    /// Whether it starts when its object is shown.
    bool PlayOnAwake() const { return playOnAwake; }
    /// Sets whether it starts when shown.
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    /// Whether a cycle starts over at its end.
    bool Looping() const { return looping; }
    /// Sets looping.
    void SetLooping(bool value) { looping = value; }
    /// Seconds of one cycle.
    float Duration() const { return duration; }
    /// Sets the seconds of one cycle (at least 0).
    void SetDuration(float value);
    /// Seconds each particle lives.
    float StartLifetime() const { return startLifetime; }
    /// Sets the seconds each particle lives (at least 0).
    void SetStartLifetime(float value);
    /// Particles per second while emitting.
    float EmissionRate() const { return emissionRate; }
    /// Sets the particles per second (at least 0).
    void SetEmissionRate(float value);
    /// Particles emitted at once at the start of each cycle.
    int BurstCount() const { return burstCount; }
    /// Sets the burst (at least 0).
    void SetBurstCount(int value) { burstCount = value < 0 ? 0 : value; }
    /// The most particles out at once.
    int MaxParticles() const;
    /// Sets the most particles out at once (0 to MAX_PARTICLES_LIMIT).
    void SetMaxParticles(int value);
    /// Multiplier of the effect's time.
    float SimulationSpeed() const { return simulationSpeed; }
    /// Sets the multiplier of the effect's time (at least 0).
    void SetSimulationSpeed(float value);
    /// Whether it runs on real time (plays on during a pause).
    bool UseUnscaledTime() const { return useUnscaledTime; }
    /// Sets whether it runs on real time.
    void SetUseUnscaledTime(bool value) { useUnscaledTime = value; }

    /// Starts when shown, with playOnAwake.
    void OnEnable() override;
    /// Hiding stops and clears.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("playOnAwake", playOnAwake);
        v("looping", looping);
        v("duration", duration);
        v("startLifetime", startLifetime);
        v("emissionRate", emissionRate);
        v("burstCount", burstCount);
        v("maxParticles", maxParticles);
        v("simulationSpeed", simulationSpeed);
        v("useUnscaledTime", useUnscaledTime);
    }

private:
    friend class ParticleSimulation;

    enum class State
    {
        Stopped,
        Playing,
        Paused,
    };

    template <class F> void ForEachInTree(bool withChildren, F&& call);
    void PlayOne();
    void StopOne(ParticleStopBehavior behavior);
    void PauseOne();
    void ClearOne();
    void EmitNow(int64_t number);
    void Expire();
    void Wake();

    // Authored.
    bool playOnAwake = true;
    bool looping = true;
    float duration = 5.0f;
    float startLifetime = 5.0f;
    float emissionRate = 10.0f;
    int burstCount = 0;
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;

    // Run time.
    State state = State::Stopped;
    bool emitting = false;
    double clock = 0.0;         // the effect's own time
    double cycleTime = 0.0;     // seconds into the cycle
    double pending = 0.0;       // fraction of a particle owed by the rate
    std::vector<double> deaths; // ring of death times, oldest first
    size_t head = 0;
    int count = 0;
    int64_t emitted = 0;
    int64_t plays = 0;
    ParticleSimulation* simulation = nullptr;
    int32_t simulationSlot = -1;
};

} // namespace engine
