/*
 * Shrinks a rectangle on pointer down and springs it back on release, with one tween handle that
 * carries whichever movement is running. The first press records the resting scale; presses start
 * from that record and the spring back ends on it. Release and click share one routine.
 */
#include "game/ui/components/ButtonBumpOnPress.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

SILK_REGISTER_COMPONENT(ButtonBumpOnPress);

void ButtonBumpOnPress::OnPointerDown(engine::PointerEventData&)
{
    engine::RectTransform* rect = animatedRect.Get();
    if (!rect) return;
    // Recorded once: a later press can land in the middle of a bump, and reading the scale then
    // would make a half-shrunk size the new resting size.
    if (!_initialized)
    {
        _initialSize = rect->LocalScale();
        _initialized = true;
    }
    _bumpAnimation.Kill();
    rect->SetLocalScale(_initialSize);
    _bumpingBack = false;
    _bumpAnimation = engine::TweenManager::Of(GetWorld())
                         .Scale(rect->GetTransform(), _initialSize * bumpPercentage, PRESS_DURATION)
                         .SetEase(engine::Ease::OutBack)
                         .SetUnscaled();
}

void ButtonBumpOnPress::OnPointerUp(engine::PointerEventData&)
{
    BumpBack();
}

void ButtonBumpOnPress::OnPointerClick(engine::PointerEventData&)
{
    BumpBack();
}

void ButtonBumpOnPress::BumpBack()
{
    engine::RectTransform* rect = animatedRect.Get();
    if (!rect || !_initialized) return;
    // A click comes right after the release: the spring back already under way carries on.
    if (_bumpingBack && _bumpAnimation.IsActive()) return;
    _bumpAnimation.Kill();
    _bumpingBack = true;
    engine::Handle<engine::RectTransform> handle = animatedRect;
    const engine::Vector3 initial = _initialSize;
    // The callback puts the exact resting scale back even when the spring is cut short. It holds a
    // handle and a copy of the scale instead of this component, so it doesn't depend on the
    // component when OnDestroy kills the tween.
    _bumpAnimation = engine::TweenManager::Of(GetWorld())
                         .Scale(rect->GetTransform(), _initialSize, bumpDuration)
                         .SetEase(engine::Ease::OutBack)
                         .SetUnscaled()
                         .OnKill(
                             [handle, initial]
                             {
                                 if (engine::RectTransform* r = handle.Get()) r->SetLocalScale(initial);
                             });
}

void ButtonBumpOnPress::OnDestroy()
{
    _bumpAnimation.Kill();
}
