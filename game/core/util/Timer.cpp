/*
 * Adds frame time to a running count and raises an event when the count reaches the duration.
 */
#include "game/core/util/Timer.h"

#include "engine/scene/World.h"

void Timer::Update(bool withReset)
{
    engine::World* world = engine::World::Current();
    Update(withReset, world ? static_cast<float>(world->GetTime().DeltaTime()) : 0.0f);
}

void Timer::Update(bool withReset, float deltaTime)
{
    if (!isRunning) return;
    time += deltaTime;
    if (!(time >= duration)) return;
    // The state is settled before the event is raised, so a handler that calls Reset or Stop has
    // the last word.
    if (withReset)
        time = 0.0f;
    else
        isRunning = false;
    OnElapsed.Raise();
}

void Timer::Reset(float newDuration)
{
    duration = newDuration;
    Reset();
}

void Timer::Reset()
{
    time = 0.0f;
    isRunning = true;
}
