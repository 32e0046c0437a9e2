#pragma once

#include "engine/event/Event.h"

/// A countdown its owner ticks once a frame: zone blocks, cages, filling zones, the raider spawner and the
/// potion buttons each keep one and call Update from their own update.
class Timer
{
public:
    /// A running timer of `duration` seconds at 0 elapsed.
    explicit Timer(float duration = 0.0f) : duration(duration) {}

    /// Seconds until the timer elapses.
    float Duration() const { return duration; }
    /// Seconds counted so far.
    float Elapsed() const { return time; }
    /// Whether Update counts time.
    bool IsRunning() const { return isRunning; }
    /// Starts or stops counting without touching the elapsed time.
    void SetIsRunning(bool value) { isRunning = value; }
    /// Duration minus elapsed time; negative once a stopped timer has run over.
    float Remained() const { return duration - time; }

    /// Raised each time the duration is reached.
    engine::Event<> OnElapsed;

    /// Counts this frame's scaled time step of the current world (nothing without a world).
    void Update(bool withReset);
    /// Counts `deltaTime` seconds. On reaching the duration: with `withReset` the count starts again from 0
    /// and the timer keeps running, without it the timer stops with the count at or past the duration; then
    /// OnElapsed is raised.
    void Update(bool withReset, float deltaTime);

    /// A new duration, elapsed 0, running.
    void Reset(float newDuration);
    /// Elapsed 0, running.
    void Reset();
    /// Stops counting; the elapsed time stays.
    void Stop() { isRunning = false; }
    /// Sets the elapsed time.
    void SetTime(float value) { time = value; }

private:
    float duration = 0.0f;
    float time = 0.0f;
    bool isRunning = true;
};
