/*
 * Fades a canvas group by stepping its alpha once a frame in a coroutine, without tweens. Show and
 * Hide turn a call away while inTransition is set, then hand over to Fade, which sets and clears
 * that flag but does not check it.
 */
#include "game/ui/transitions/FadeTransition.h"

#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

namespace UI::Transitions
{

FadeTransition::FadeTransition(engine::Handle<engine::CanvasGroup> group, float duration)
    : canvasGroup(group), animationDuration(duration)
{
}

engine::Routine FadeTransition::Show(Action onEnd)
{
    if (inTransition) co_return;
    // Touches are switched on in the fade's end action, so they come after alpha has reached 1 and
    // before the caller's onEnd.
    engine::Routine fade = Fade(0.0f, 1.0f,
                                [this, onEnd = std::move(onEnd)]
                                {
                                    if (engine::CanvasGroup* group = canvasGroup.Get())
                                    {
                                        group->SetInteractable(true);
                                        group->SetBlocksRaycasts(true);
                                    }
                                    if (onEnd) onEnd();
                                });
    co_yield fade;
}

engine::Routine FadeTransition::Hide(Action onEnd)
{
    if (inTransition) co_return;
    if (engine::CanvasGroup* group = canvasGroup.Get())
    {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
    engine::Routine fade = Fade(1.0f, 0.0f, std::move(onEnd));
    co_yield fade;
}

engine::Routine FadeTransition::Fade(float from, float to, Action end)
{
    SetAlpha(from);
    inTransition = true;
    const float duration = animationDuration;
    float t = 0.0f;
    // With a duration of 0.5 and frames of 0.2, a fade 0 -> 1 shows 0, 0.4 and 0.8; t is then 0.6,
    // the loop ends and the final SetAlpha lands exactly on 1.
    while (t <= duration)
    {
        // A zero-length fade shows its start for one frame instead of dividing by zero.
        SetAlpha(duration > 0.0f ? from + t * (to - from) / duration : from);
        engine::CanvasGroup* group = canvasGroup.Get();
        // A missing group ends the fade early, but the end action below still runs.
        if (!group) break;
        t += static_cast<float>(group->GetWorld().GetTime().UnscaledDeltaTime());
        co_yield nullptr;
    }
    SetAlpha(to);
    inTransition = false;
    if (end) end();
}

void FadeTransition::SetAlpha(float alpha) const
{
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

} // namespace UI::Transitions
