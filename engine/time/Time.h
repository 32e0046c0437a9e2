#pragma once

#include <cstdint>

namespace engine
{

/// The frame clock of one world: scaled and unscaled time, the fixed physics step and the time scale.
/// "Frame time" with no qualifier is scaled time. At time scale 0 the scaled step is 0, no fixed steps
/// run, and unscaled time runs on.
class Time
{
public:
    /// Seconds of one fixed physics step (scaled time).
    static constexpr double FIXED_DELTA_TIME = 0.02;
    /// The longest frame step the game sees; a longer real gap (a debugger stop, a slow load) is cut to this.
    static constexpr double MAXIMUM_DELTA_TIME = 1.0 / 3.0;
    /// At most this many fixed steps run in one frame; the rest of the backlog is dropped.
    static constexpr int MAX_FIXED_STEPS_PER_FRAME = 8;

    /// Scaled seconds of this frame (the fixed step inside a fixed step); 0 while paused.
    double DeltaTime() const { return inFixedStep ? fixedDeltaTime : deltaTime; }
    /// Real seconds of this frame, capped at the maximum frame step.
    double UnscaledDeltaTime() const { return unscaledDeltaTime; }
    /// Scaled seconds since the world started (the fixed-step clock inside a fixed step).
    double TimeSinceStart() const { return inFixedStep ? fixedTime : time; }
    /// Scaled seconds since the world started, as of this frame (also inside a fixed step).
    double FrameTime() const { return time; }
    /// Real seconds since the world started.
    double UnscaledTime() const { return unscaledTime; }
    /// Scaled seconds of the fixed steps run so far.
    double FixedTime() const { return fixedTime; }
    /// Seconds of one fixed step.
    double FixedDeltaTime() const { return fixedDeltaTime; }
    /// The time scale: 1 normal, 0 paused; any float is kept as given.
    float TimeScale() const { return timeScale; }
    /// Sets the time scale. Negative values run as 0 but read back as given.
    void SetTimeScale(float scale) { timeScale = scale; }
    /// Frames begun so far (the first frame is 1).
    int64_t FrameCount() const { return frameCount; }
    /// Fixed steps run so far.
    int64_t FixedStepCount() const { return fixedStepCount; }
    /// Whether a fixed step is running right now.
    bool InFixedStep() const { return inFixedStep; }
    /// The frame rate the game asks for; the headless loop runs at it, nothing else reads it.
    int TargetFrameRate() const { return targetFrameRate; }
    /// Sets the frame rate the game asks for.
    void SetTargetFrameRate(int rate) { targetFrameRate = rate; }

private:
    friend class World;

    /// Begins a frame of `realDelta` seconds; returns how many fixed steps it owes.
    int BeginFrame(double realDelta);
    /// Enters a fixed step.
    void BeginFixedStep();
    /// Leaves a fixed step.
    void EndFixedStep();

    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    double fixedDeltaTime = FIXED_DELTA_TIME;
    double fixedAccumulator = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = 60;
};

} // namespace engine
