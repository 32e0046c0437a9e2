#pragma once

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/BaseDialog.h"

namespace UI::Dialogs
{

/// A countdown before an interstitial: a bar and a message with the whole seconds left, counted on game
/// time, then the stored action runs once and the dialog hides.
class InterstitialTimerDialog : public BaseDialog
{
    SILK_TYPE(InterstitialTimerDialog)

    /// The message's table and entry (one "{0}": the seconds left).
    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    static constexpr const char* MESSAGE_KEY = "AdInTimerMessage";

    /// The dialog's body.
    engine::Handle<engine::RectTransform> dialogRectTransform;
    /// How far the body is raised over the safe area.
    float safeAreaOffset = 25.0f;
    /// The elapsed share of the countdown.
    engine::Handle<engine::Slider> progressBar;
    /// The message and its shadow.
    engine::Handle<engine::Text> timerLabel;
    engine::Handle<engine::Text> timerShadow;

    template <class V> void Fields(V& v)
    {
        BaseDialog::Fields(v);
        v("dialogRectTransform", dialogRectTransform);
        v("safeAreaOffset", safeAreaOffset);
        v("progressBar", progressBar);
        v("timerLabel", timerLabel);
        v("timerShadow", timerShadow);
    }

    /// The body scales in and out.
    void Init() override;
    /// The base fit, then the body is raised by safeAreaOffset.
    void ApplySafeArea(const engine::Rect& safeAreRect) override;
    /// Counts `time` seconds of game time, then runs `endAction` once and hides. A negative or non-finite
    /// time is ignored (a warning).
    void StartTimer(float time, Action endAction);
    /// Forgets the stored action: the countdown ends without it.
    void ClearEndAction() { _endAction = nullptr; }

private:
    engine::Routine Countdown(float time);
    void ShowProgress(float elapsed, float time);

    Action _endAction;
};

} // namespace UI::Dialogs
