/*
 * Slides two leaves and fades a background with tweens, while a coroutine waits the same duration
 * and then runs the end action. The constructor records the closed pose, meaning both leaf
 * positions and the background colour, and Show animates towards it. TopOut and BottomOut compute
 * the open pose, which Show starts from and Hide ends at. Neither Show nor Hide checks
 * inTransition, so refusing overlapping calls is up to the caller.
 */
#include "game/ui/transitions/GateTransition.h"

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/transitions/TransitionTweens.h"

namespace UI::Transitions
{

GateTransition::GateTransition(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Image> back,
                               engine::Handle<engine::RectTransform> top,
                               engine::Handle<engine::RectTransform> bottom, float seconds)
    : canvasGroup(group), background(back), topPart(top), bottomPart(bottom), duration(seconds)
{
    // The gate has to be built while the leaves and background still have their closed look,
    // because later reads could catch them mid-slide or cleared.
    if (engine::Image* image = background.Get()) _backgroundColor = image->GetColor();
    if (engine::RectTransform* rect = topPart.Get()) _topStart = rect->AnchoredPosition();
    if (engine::RectTransform* rect = bottomPart.Get()) _bottomStart = rect->AnchoredPosition();
    if (engine::CanvasGroup* canvas = canvasGroup.Get())
    {
        if (const engine::RectTransform* rect = canvas->GetComponent<engine::RectTransform>())
        {
            // Whole units; a height past the int range (or not a number) is clamped rather than converted.
            const int h = engine::Mathf::ClampToInt(rect->Size().y);
            // Each division drops its own remainder: a height of 1000 gives 166 + 500 = 666, and
            // 1080 gives 180 + 540 = 720. Without a panel rect the value stays 0.
            _halfHeight = h / 6 + h / 2;
        }
    }
}

engine::Vector2 GateTransition::TopOut(const engine::RectTransform& top) const
{
    // Keeping the recorded x makes the slide purely vertical. A leaf 600 high with _halfHeight 720
    // goes to y = 300 + 720 = 1020, and BottomOut mirrors that to -1020.
    return engine::Vector2(_topStart.x, top.Size().y * 0.5f + static_cast<float>(_halfHeight));
}

engine::Vector2 GateTransition::BottomOut(const engine::RectTransform& bottom) const
{
    return engine::Vector2(_bottomStart.x, -(bottom.Size().y * 0.5f + static_cast<float>(_halfHeight)));
}

void GateTransition::SetInteractive(bool value) const
{
    if (engine::CanvasGroup* group = canvasGroup.Get())
    {
        group->SetInteractable(value);
        group->SetBlocksRaycasts(value);
    }
}

engine::Routine GateTransition::Show(Action onEnd)
{
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(1.0f);
    SetInteractive(false);
    inTransition = true;
    if (engine::Image* image = background.Get())
    {
        // Only alpha differs from the recorded colour, so the fade does not shift the hue.
        engine::Color clear = _backgroundColor;
        clear.a = 0.0f;
        image->SetColor(clear);
        TransitionTweens::ColorTo(*image, _backgroundColor, duration).SetEase(engine::Ease::OutSine);
    }
    if (engine::RectTransform* top = topPart.Get())
    {
        // Show snaps the leaf to its open place first, so it slides the full way wherever it was
        // before.
        top->SetAnchoredPosition(TopOut(*top));
        TransitionTweens::AnchorMove(*top, _topStart, duration).SetEase(engine::Ease::OutSine);
    }
    if (engine::RectTransform* bottom = bottomPart.Get())
    {
        bottom->SetAnchoredPosition(BottomOut(*bottom));
        TransitionTweens::AnchorMove(*bottom, _bottomStart, duration).SetEase(engine::Ease::OutSine);
    }
    co_yield engine::WaitUnscaledSeconds{duration};
    SetInteractive(true);
    inTransition = false;
    if (onEnd) onEnd();
}

engine::Routine GateTransition::Hide(Action onEnd)
{
    // Nothing later in Hide turns touches back on; the group stays inert until the next Show ends.
    SetInteractive(false);
    inTransition = true;
    if (engine::Image* image = background.Get())
    {
        engine::Color clear = _backgroundColor;
        clear.a = 0.0f;
        TransitionTweens::ColorTo(*image, clear, duration).SetEase(engine::Ease::InSine);
    }
    // Unlike Show, this starts from where the leaf is now, without a snap.
    if (engine::RectTransform* top = topPart.Get())
        TransitionTweens::AnchorMove(*top, TopOut(*top), duration).SetEase(engine::Ease::OutSine);
    if (engine::RectTransform* bottom = bottomPart.Get())
        TransitionTweens::AnchorMove(*bottom, BottomOut(*bottom), duration).SetEase(engine::Ease::OutSine);
    co_yield engine::WaitUnscaledSeconds{duration};
    inTransition = false;
    if (onEnd) onEnd();
}

} // namespace UI::Transitions
