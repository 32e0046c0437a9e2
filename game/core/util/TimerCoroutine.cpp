#include "game/core/util/TimerCoroutine.h"

#include "engine/scene/World.h"

namespace Utils
{
namespace
{

/// This frame's step of the world running the routine.
float FrameStep(bool unscaled)
{
    engine::World* world = engine::World::Current();
    if (!world) return 0.0f;
    const engine::Time& clock = world->GetTime();
    return static_cast<float>(unscaled ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

} // namespace

engine::Routine TimerCoroutine::Timer(std::function<void(float)> timerBody, float time,
                                      std::function<void()> endTimer, bool unscaledTime)
{
    float elapsed = 0.0f;
    if (timerBody) timerBody(0.0f);
    // A zero-length timer has nothing to wait for and no span to divide by: it is complete at once.
    if (time > 0.0f)
    {
        while (elapsed <= time)
        {
            elapsed += FrameStep(unscaledTime);
            if (timerBody) timerBody(elapsed / time);
            co_yield nullptr;
        }
    }
    if (timerBody) timerBody(1.0f);
    if (endTimer) endTimer();
}

engine::Routine TimerCoroutine::Waiter(std::function<void()> endTimer, float time)
{
    co_yield engine::WaitSeconds{time};
    if (endTimer) endTimer();
}

} // namespace Utils
