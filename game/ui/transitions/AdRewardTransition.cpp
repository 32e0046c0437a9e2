/*
 * Runs the reward pop-up as two coroutines that start tweens and then wait out unscaled time, so a
 * stage ends by the clock and not by a tween's callback. The constructor records the background
 * alpha that Show fades up to and Hide fades down from. Show leaves an endless rotation running,
 * which Hide has to kill. Both share inTransition and clear it just before the end action.
 */
#include "game/ui/transitions/AdRewardTransition.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/util/TweenExtensions.h"

namespace UI::Transitions
{

namespace
{

// Puts the part at one point and flies it to the other (either may be missing: then it stays put).
void Fly(engine::Transform& part, const engine::Transform* from, const engine::Transform* to, float duration,
         engine::Ease ease)
{
    // Placed before the tween is made, so the flight starts at this point even when an earlier one
    // left the part elsewhere.
    if (from) part.SetPosition(from->Position());
    // Unscaled time matches the waits in Show and Hide; on scaled time a paused game would hold
    // the part still while the routine went on.
    if (to)
        engine::TweenManager::Of(part.GetWorld())
            .Move(part, to->Position(), duration)
            .SetEase(ease)
            .SetUnscaled(true);
}

} // namespace

AdRewardTransition::AdRewardTransition(engine::Handle<engine::Transform> move,
                                       engine::Handle<engine::Transform> from,
                                       engine::Handle<engine::Transform> to,
                                       engine::Handle<engine::Image> back,
                                       engine::Handle<engine::Transform> rotation,
                                       std::vector<engine::Handle<engine::Transform>> elements,
                                       engine::Handle<engine::CanvasGroup> group, float duration)
    : movePart(move), fromPoint(from), toPoint(to), background(back), rotationPart(rotation),
      elementsToScale(std::move(elements)), canvasGroup(group), animationDuration(duration)
{
    // Read once here, because after a Hide the image's alpha is 0 and no longer tells the target.
    // An image at 0.6 goes 0 to 0.6 on show and 0.6 to 0 on hide.
    if (engine::Image* image = background.Get()) _startAlpha = image->Alpha();
}

void AdRewardTransition::SetInteractive(bool value) const
{
    if (engine::CanvasGroup* group = canvasGroup.Get())
    {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

engine::Routine AdRewardTransition::Show(Action onEnd)
{
    if (inTransition) co_return;
    inTransition = true;
    const float d = animationDuration;
    // Zeroed before the group is activated below, so the elements don't appear at full size during
    // the first stage.
    for (const engine::Handle<engine::Transform>& element : elementsToScale)
        if (engine::Transform* live = element.Get()) live->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
    if (engine::Transform* move = movePart.Get())
    {
        move->GetGameObject().SetActive(true);
        Fly(*move, fromPoint.Get(), toPoint.Get(), d, engine::Ease::OutSine);
    }
    if (engine::Image* image = background.Get())
        Extensions::TweenExtensions::TweenAlpha(*image, 0.0f, _startAlpha, d, engine::Ease::OutSine, false,
                                                true);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->GetGameObject().SetActive(true);

    co_yield engine::WaitUnscaledSeconds{d};

    // The handles are resolved again after each wait, since an object may have gone while the
    // routine was suspended.
    if (engine::CanvasGroup* group = canvasGroup.Get())
        Extensions::TweenExtensions::TweenAlpha(*group, 0.0f, 1.0f, d, engine::Ease::OutSine, false, true);
    for (const engine::Handle<engine::Transform>& element : elementsToScale)
    {
        // Growth ends at a scale of 1, whatever scale the element had before Show.
        if (engine::Transform* live = element.Get())
            engine::TweenManager::Of(live->GetWorld())
                .Scale(*live, 1.0f, d)
                .SetEase(engine::Ease::OutSine)
                .SetUnscaled(true);
    }

    co_yield engine::WaitUnscaledSeconds{d};

    // A relative turn of 360 degrees ends at the angle it began from, so with linear ease the loop
    // restarts without a jump. With a duration of 0.5, one turn takes 30 * 0.5 = 15 seconds.
    if (engine::Transform* rotation = rotationPart.Get())
    {
        engine::TweenManager::Of(rotation->GetWorld())
            .LocalRotate(*rotation, engine::Vector3(0.0f, 0.0f, 360.0f), TURN_DURATIONS * d,
                         engine::RotateMode::FastBeyond360)
            .SetRelative(true)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Restart)
            .SetUnscaled(true);
    }
    SetInteractive(true);
    // Cleared first, so that onEnd can ask for a Hide without being refused.
    inTransition = false;
    if (onEnd) onEnd();
}

engine::Routine AdRewardTransition::Hide(Action onEnd)
{
    if (inTransition) co_return;
    inTransition = true;
    const float d = animationDuration;
    SetInteractive(false);
    if (engine::Transform* move = movePart.Get())
        Fly(*move, toPoint.Get(), fromPoint.Get(), d, engine::Ease::InSine);
    if (engine::Image* image = background.Get())
        Extensions::TweenExtensions::TweenAlpha(*image, _startAlpha, 0.0f, d, engine::Ease::InSine, true,
                                                true);
    // The rotation loops without end, so it would go on turning the part after the panel is
    // hidden.
    if (engine::Transform* rotation = rotationPart.Get())
        engine::TweenManager::Of(rotation->GetWorld()).KillByTarget(engine::TweenTarget(rotation));
    if (engine::CanvasGroup* group = canvasGroup.Get())
        Extensions::TweenExtensions::TweenAlpha(*group, 1.0f, 0.0f, d, engine::Ease::InSine, true, true);

    co_yield engine::WaitUnscaledSeconds{d};

    // Deactivated only after the wait, so the fly-out and the fade stay visible to their end.
    if (engine::Transform* move = movePart.Get()) move->GetGameObject().SetActive(false);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->GetGameObject().SetActive(false);
    inTransition = false;
    if (onEnd) onEnd();
}

} // namespace UI::Transitions
