/*
 * Runs a background fade beside the scaling that ScaleTransition provides. The fade is started and
 * left to run on its own, while the routine waits for the base one, which alone receives onEnd.
 */
#include "game/ui/transitions/SimpleDialogTransition.h"

#include "engine/ui/Image.h"
#include "game/core/util/TweenExtensions.h"

namespace UI::Transitions
{

SimpleDialogTransition::SimpleDialogTransition(engine::Handle<engine::RectTransform> rect,
                                               engine::Handle<engine::Image> back, float duration)
    : ScaleTransition(rect, duration), background(back)
{
    // Captured once, so every later fade aims at this alpha and not at a value some fade left
    // behind: 0.6 gives 0 to 0.6 on show and 0.6 to 0 on hide.
    if (engine::Image* image = background.Get()) _backgroundColor = image->GetColor();
}

engine::Routine SimpleDialogTransition::Show(Action onEnd)
{
    if (engine::Image* image = background.Get())
        Extensions::TweenExtensions::TweenAlpha(*image, 0.0f, _backgroundColor.a, fadeDuration,
                                                engine::Ease::OutSine, false, true);
    engine::Routine pop = ScaleTransition::Show(std::move(onEnd));
    co_yield pop;
}

engine::Routine SimpleDialogTransition::Hide(Action onEnd)
{
    if (engine::Image* image = background.Get())
        Extensions::TweenExtensions::TweenAlpha(*image, _backgroundColor.a, 0.0f, fadeDuration,
                                                engine::Ease::InSine, true, true);
    engine::Routine pop = ScaleTransition::Hide(std::move(onEnd));
    co_yield pop;
}

} // namespace UI::Transitions
