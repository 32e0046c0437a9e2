/*
 * Turns a real frame length into clock readings and a count of owed fixed steps, carrying unspent
 * scaled time in an accumulator. Each owed step runs between BeginFixedStep and EndFixedStep,
 * which switch readers to the fixed clock.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine
{

int Time::BeginFrame(double realDelta)
{
    if (!std::isfinite(realDelta) || realDelta < 0)
        realDelta = 0;
    realDelta = std::min(realDelta, MAXIMUM_DELTA_TIME);
    ++frameCount;
    unscaledDeltaTime = realDelta;
    unscaledTime += realDelta;
    const double scale = std::isfinite(timeScale) && timeScale > 0 ? static_cast<double>(timeScale) : 0.0;
    deltaTime = realDelta * scale;
    time += deltaTime;

    fixedAccumulator += deltaTime;
    // A tiny epsilon keeps 50 frames of 0.02 s from losing a step to rounding.
    constexpr double EPS = 1e-9;
    int steps = 0;
    while (fixedAccumulator + EPS >= fixedDeltaTime && steps < MAX_FIXED_STEPS_PER_FRAME)
    {
        fixedAccumulator -= fixedDeltaTime;
        ++steps;
    }
    // The cap left a backlog, so only the part under one step survives: a 1/3 s frame runs 8 steps
    // and keeps about 0.0133 s.
    if (steps == MAX_FIXED_STEPS_PER_FRAME && fixedAccumulator >= fixedDeltaTime)
        fixedAccumulator = std::fmod(fixedAccumulator, fixedDeltaTime);
    if (fixedAccumulator < 0)
        fixedAccumulator = 0;
    return steps;
}

void Time::BeginFixedStep()
{
    inFixedStep = true;
    fixedTime += fixedDeltaTime;
    ++fixedStepCount;
}

void Time::EndFixedStep()
{
    inFixedStep = false;
}

} // namespace engine
