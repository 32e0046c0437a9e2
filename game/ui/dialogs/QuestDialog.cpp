/*
 * Shows a quest's icon, text and steps, animates its progress and plays its completion. SetData
 * writes the state directly, NextStep tweens the bar and flashes it, and Complete plays the check
 * mark and ends in HideWhenAble. The flashes return to the rest colours that Init reads from the
 * images, so Init has to run before them. Tween callbacks hold weak handles, as they can fire
 * after the dialog is gone.
 */
#include "game/ui/dialogs/QuestDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/transitions/TopTransition.h"
#include "game/ui/transitions/TransitionTweens.h"

#include <algorithm>
#include <memory>

namespace UI::Dialogs
{

SILK_REGISTER_COMPONENT(QuestDialog);

namespace
{
constexpr float FLASH_IN = 0.05f;
constexpr float FLASH_HOLD = 0.06f;
constexpr float FLASH_OUT = 0.5f;
} // namespace

void QuestDialog::Init()
{
    SetTransition(std::make_shared<Transitions::TopTransition>(dialogRectTransform, fullRect, blinkImage,
                                                               blinkColor, animationDuration));
    if (engine::Button* b = button.Get()) b->AddListener(this, [this] { OnClick.Raise(); });
    // The rest colours are read before any flash has tinted the images; read during a flash, a
    // passing tint would become the colour to return to.
    if (engine::Image* bar = progressBar.Get()) _barColor = bar->GetColor();
    if (engine::Image* overlay = blinkImage.Get()) _blinkRestColor = overlay->GetColor();
    if (engine::Image* check = checkImage.Get())
    {
        _checkImageColor = check->GetColor();
        // Only the alpha drops to 0, which hides the check mark, while the full colour stays in
        // _checkImageColor for Complete to fade to.
        engine::Color clear = _checkImageColor;
        clear.a = 0;
        check->SetColor(clear);
    }
}

void QuestDialog::ApplySafeArea(const engine::Rect& safeAreRect)
{
    BaseDialog::ApplySafeArea(safeAreRect);
    if (engine::RectTransform* body = dialogRectTransform.Get())
    {
        engine::Vector2 at = body->AnchoredPosition();
        at.y += safeAreaOffset;
        body->SetAnchoredPosition(at);
    }
}

float QuestDialog::Fill(int32_t step, int32_t max)
{
    // A quest without a target counts as done.
    if (max <= 0) return 1.0f;
    // Both sides are cast before dividing to keep the fraction: 3 of 4 gives 0.75, where integer
    // division would give 0.
    return static_cast<float>(step) / static_cast<float>(max);
}

void QuestDialog::SetData(const std::string& iconSprite, const std::string& text, int32_t currentStep,
                          int32_t maxSteps)
{
    if (engine::Image* image = icon.Get()) image->SetSprite(iconSprite);
    if (engine::Text* title = mainText.Get()) title->SetText(text);
    UpdateSteps(currentStep, maxSteps);
}

void QuestDialog::UpdateSteps(int32_t currentStep, int32_t maxSteps)
{
    const std::string steps = engine::Format("{0}/{1}", currentStep, maxSteps);
    if (engine::Text* t = stepsText.Get()) t->SetText(steps);
    if (engine::Text* t = stepsShadow.Get()) t->SetText(steps);
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(Fill(currentStep, maxSteps));
}

const std::string& QuestDialog::StepsText() const
{
    // Backs the returned reference when there is no label; a local string would leave the caller
    // with a dangling one.
    static const std::string none;
    const engine::Text* t = stepsText.Get();
    return t ? t->GetText() : none;
}

void QuestDialog::NextStep(int32_t from, int32_t to, int32_t max, Action end)
{
    // Both steps are capped at the target: from 4 to 7 with a max of 5 starts at 4/5 and ends at
    // 5/5.
    from = std::min(from, max);
    to = std::min(to, max);
    UpdateSteps(from, max);
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<QuestDialog> self(this);
    // The label keeps showing the old step while the bar moves, and this writes the new one at the
    // end. `end` is called outside the dialog check, so it does not depend on the dialog being
    // alive.
    auto finish = [self, to, max, end = std::move(end)]
    {
        if (QuestDialog* dialog = self.Get()) dialog->UpdateSteps(to, max);
        if (end) end();
    };
    if (engine::Image* bar = progressBar.Get())
    {
        engine::Handle<engine::Image> barHandle(bar);
        tweens
            .To<float>([barHandle] { return barHandle ? barHandle->FillAmount() : 0.0f; },
                       [barHandle](const float& fill)
                       {
                           if (engine::Image* image = barHandle.Get()) image->SetFillAmount(fill);
                       },
                       Fill(to, max), animationDuration)
            .SetTarget(bar)
            .SetUnscaled()
            .OnComplete(std::move(finish));
    }
    else
        tweens.DelayedCall(animationDuration, std::move(finish), true);

    // Repeating the last pair of steps moves the bar again but does not flash it: two calls from 2
    // to 3 in a row flash once.
    if (from != _lastFrom || to != _lastTo)
    {
        _lastFrom = from;
        _lastTo = to;
        BlinkProgress();
    }
}

void QuestDialog::BlinkProgress()
{
    // A call made during a flash is dropped, not queued. Each path below has to clear the flag at
    // its end, or the bar would never flash again.
    if (_isProgressBlinking) return;
    _isProgressBlinking = true;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<QuestDialog> self(this);
    engine::Image* bar = progressBar.Get();
    if (!bar)
    {
        // With no bar to tint, the flag is still held for the length of the three phases, 0.05 +
        // 0.06 + 0.5 = 0.61 seconds.
        tweens.DelayedCall(
            FLASH_IN + FLASH_HOLD + FLASH_OUT,
            [self]
            {
                if (QuestDialog* dialog = self.Get()) dialog->_isProgressBlinking = false;
            },
            true);
        return;
    }
    engine::Sequence colour = Transitions::TransitionTweens::Flash(*bar, progressBarBlinkColor, _barColor);
    colour.OnComplete(
        [self]
        {
            if (QuestDialog* dialog = self.Get()) dialog->_isProgressBlinking = false;
        });
    if (engine::RectTransform* frame = progressRect.Get())
    {
        engine::Sequence scale = tweens.CreateSequence();
        // The frame swells by 5 percent, holds, then settles back to its normal size. The frame is
        // the target, so OnDestroy can kill this apart from the colour flash.
        scale.Append(tweens.Scale(frame->GetTransform(), 1.05f, FLASH_IN))
            .AppendInterval(FLASH_HOLD)
            .Append(tweens.Scale(frame->GetTransform(), 1.0f, FLASH_OUT))
            .SetTarget(frame)
            .SetUnscaled();
    }
}

void QuestDialog::BlinkBack()
{
    engine::Image* overlay = blinkImage.Get();
    if (!overlay) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // A tween still running on the overlay would write its colour against the new flash, so it is
    // killed first.
    tweens.KillByTarget(overlay);
    Transitions::TransitionTweens::Flash(*overlay, blinkColor, _blinkRestColor);
}

void QuestDialog::Complete(Action end)
{
    BlinkBack();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Handle<QuestDialog> self(this);
    // Check mark from one to two durations, the hide a duration later; `end` once hidden.
    auto hide = [self, end]() mutable
    {
        QuestDialog* dialog = self.Get();
        // The caller still gets its `end` when the dialog has been destroyed in the meantime.
        if (!dialog)
        {
            if (end) end();
            return;
        }
        dialog->HideWhenAble(
            [self, end]
            {
                if (QuestDialog* d = self.Get())
                    if (engine::Image* check = d->checkImage.Get())
                    {
                        // Cleared only after the hide, so the check mark stays visible while the
                        // dialog leaves and is gone at the next show.
                        engine::Color clear = d->_checkImageColor;
                        clear.a = 0;
                        check->SetColor(clear);
                    }
                if (end) end();
            });
    };
    engine::Sequence sequence = tweens.CreateSequence();
    // With a duration of 0.3, the check mark fades in from 0.3 to 0.6 and the hide starts at 0.9.
    // Without a check image an equal interval takes its place, so the timing is the same.
    sequence.AppendInterval(animationDuration);
    if (engine::Image* check = checkImage.Get())
    {
        sequence.Append(Transitions::TransitionTweens::ColorTo(*check, _checkImageColor, animationDuration));
    }
    else
        sequence.AppendInterval(animationDuration);
    sequence.AppendInterval(animationDuration).AppendCallback(std::move(hide)).SetTarget(this).SetUnscaled();
}

void QuestDialog::HideWhenAble(Action end)
{
    // An inactive dialog counts as hidden already, so `end` runs at once without a transition.
    if (!GetGameObject().ActiveInHierarchy())
    {
        if (end) end();
        return;
    }
    if (InTransition())
    {
        StartRoutine(HideWhenIdle(std::move(end)));
        return;
    }
    Hide(std::move(end));
}

engine::Routine QuestDialog::HideWhenIdle(Action end)
{
    co_yield engine::WaitWhile{[this] { return InTransition(); }};
    // Goes back through HideWhenAble and not straight to Hide, since the dialog may have been
    // switched off or have entered another transition by the time the wait ends.
    HideWhenAble(std::move(end));
}

void QuestDialog::OnDestroy()
{
    if (engine::Button* b = button.Get()) b->RemoveAllListeners();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // Tweens are found by their target, so each animated part needs its own kill; the last one
    // covers the sequence of Complete. The delayed calls set no target and rely on their weak
    // handles instead.
    if (engine::Image* overlay = blinkImage.Get()) tweens.KillByTarget(overlay);
    if (engine::Image* bar = progressBar.Get()) tweens.KillByTarget(bar);
    if (engine::RectTransform* frame = progressRect.Get()) tweens.KillByTarget(frame);
    tweens.KillByTarget(this);
}

} // namespace UI::Dialogs
