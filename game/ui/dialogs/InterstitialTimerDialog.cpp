/*
 * Runs a countdown that ends in a stored action and then hides the dialog. StartTimer checks the
 * time, stores the action and starts the Countdown routine, which calls ShowProgress once a frame.
 * The action is kept in _endAction and not in the routine, so ClearEndAction can drop it while the
 * countdown runs.
 */
#include "game/ui/dialogs/InterstitialTimerDialog.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "engine/scene/World.h"
#include "game/core/util/LocalizedFormat.h"
#include "game/ui/transitions/ScaleTransition.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace UI::Dialogs
{

SILK_REGISTER_COMPONENT(InterstitialTimerDialog);

void InterstitialTimerDialog::Init()
{
    SetTransition(std::make_shared<Transitions::ScaleTransition>(dialogRectTransform, animationDuration));
}

void InterstitialTimerDialog::ApplySafeArea(const engine::Rect& safeAreRect)
{
    BaseDialog::ApplySafeArea(safeAreRect);
    if (engine::RectTransform* body = dialogRectTransform.Get())
    {
        engine::Vector2 at = body->AnchoredPosition();
        at.y += safeAreaOffset;
        body->SetAnchoredPosition(at);
    }
}

void InterstitialTimerDialog::StartTimer(float time, Action endAction)
{
    if (!std::isfinite(time) || time < 0.0f)
    {
        engine::Log::Warning("[InterstitialTimerDialog] A countdown of " + std::to_string(time) +
                             " seconds is ignored");
        return;
    }
    _endAction = std::move(endAction);
    StartRoutine(Countdown(time));
}

void InterstitialTimerDialog::ShowProgress(float elapsed, float time)
{
    if (engine::Slider* bar = progressBar.Get()) bar->SetValue(elapsed / time);
    // The whole seconds left, truncated (a countdown too long for an int shows the largest one).
    const float seconds = time - elapsed;
    // Converting a float beyond the int range is undefined, hence the test before the cast. With 5
    // seconds set and 1.2 elapsed, 3.8 are left and the message gets 3.
    const int left = seconds < static_cast<float>(std::numeric_limits<int>::max())
                         ? static_cast<int>(seconds)
                         : std::numeric_limits<int>::max();
    const std::string message = Utils::LocalizedFormat::Of(GetWorld()).GetLocalizedString(
        LOCALIZATION_TABLE_NAME, MESSAGE_KEY, left);
    if (engine::Text* label = timerLabel.Get()) label->SetText(message);
    if (engine::Text* shadow = timerShadow.Get()) shadow->SetText(message);
}

engine::Routine InterstitialTimerDialog::Countdown(float time)
{
    float elapsed = 0.0f;
    // A time of 0 never enters the loop, so ShowProgress never divides by zero.
    while (elapsed < time)
    {
        ShowProgress(elapsed, time);
        elapsed += static_cast<float>(GetWorld().GetTime().DeltaTime());
        co_yield engine::WaitNextFrame{};
    }
    if (Action action = std::move(_endAction))
    {
        // Emptied before the call, so an action that stores a new one through StartTimer does not
        // have it wiped afterwards.
        _endAction = nullptr;
        action();
    }
    HideDialog();
}

} // namespace UI::Dialogs
