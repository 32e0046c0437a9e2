#pragma once

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/dialogs/BaseDialog.h"

#include <cstdint>
#include <string>

namespace UI::Dialogs
{

/// The quest banner: the current quest's icon, title and progress. It blinks when the progress moves and
/// plays a check mark before it hides at completion. The quest line shows it directly (not through the
/// dialog stack), so the game runs on under it.
class QuestDialog : public BaseDialog
{
    SILK_TYPE(QuestDialog)

    /// Full-screen rectangle the banner drops in over.
    engine::Handle<engine::RectTransform> fullRect;
    /// The banner body.
    engine::Handle<engine::RectTransform> dialogRectTransform;
    /// Extra upward shift of the body when the safe area is applied.
    float safeAreaOffset = 25.0f;
    /// The quest title.
    engine::Handle<engine::Text> mainText;
    /// The progress fill.
    engine::Handle<engine::Image> progressBar;
    /// The "{0}/{1}" counter.
    engine::Handle<engine::Text> stepsText;
    /// The counter's shadow.
    engine::Handle<engine::Text> stepsShadow;
    /// The whole banner; a tap raises OnClick.
    engine::Handle<engine::Button> button;
    /// The completion check mark.
    engine::Handle<engine::Image> checkImage;
    /// The bar's frame, scaled by the progress blink.
    engine::Handle<engine::RectTransform> progressRect;
    /// The quest icon.
    engine::Handle<engine::Image> icon;
    /// The banner's flash overlay.
    engine::Handle<engine::Image> blinkImage;
    /// The overlay's flash colour.
    engine::Color blinkColor{0, 0, 0, 1};
    /// The bar's flash colour.
    engine::Color progressBarBlinkColor{0, 0, 0, 1};

    /// The banner was tapped.
    engine::Event<> OnClick;

    template <class V> void Fields(V& v)
    {
        BaseDialog::Fields(v);
        v("fullRect", fullRect);
        v("dialogRectTransform", dialogRectTransform);
        v("safeAreaOffset", safeAreaOffset);
        v("mainText", mainText);
        v("progressBar", progressBar);
        v("stepsText", stepsText);
        v("stepsShadow", stepsShadow);
        v("button", button);
        v("checkImage", checkImage);
        v("progressRect", progressRect);
        v("icon", icon);
        v("blinkImage", blinkImage);
        v("blinkColor", blinkColor);
        v("progressBarBlinkColor", progressBarBlinkColor);
    }

    /// The drop-in transition, the tap and the hidden check mark.
    void Init() override;
    /// The base fit, then the body is lifted by safeAreaOffset.
    void ApplySafeArea(const engine::Rect& safeAreRect) override;
    /// Icon, title and progress.
    void SetData(const std::string& iconSprite, const std::string& text, int32_t currentStep,
                 int32_t maxSteps);
    /// The counter text and the fill (full when maxSteps is 0 or less).
    void UpdateSteps(int32_t currentStep, int32_t maxSteps);
    /// The progress moved from `from` to `to` (both held at `max`): the fill runs there, `end` follows, and
    /// a new pair blinks the bar.
    void NextStep(int32_t from, int32_t to, int32_t max, Action end);
    /// The completion: flash, check mark, then hide; `end` once hidden.
    void Complete(Action end);
    /// Hides, and `end` follows in every case: at once when the banner is off,
    /// after the running transition when one runs, else once hidden.
    void HideWhenAble(Action end);
    /// The counter text shown now.
    const std::string& StepsText() const;

    void OnDestroy() override;

private:
    void BlinkProgress();
    void BlinkBack();
    engine::Routine HideWhenIdle(Action end);
    static float Fill(int32_t step, int32_t max);

    bool _isProgressBlinking = false;
    int32_t _lastFrom = -1;
    int32_t _lastTo = -1;
    engine::Color _checkImageColor{1, 1, 1, 1};
    // The flashes come back to the images' authored colours.
    engine::Color _barColor{1, 1, 1, 1};
    engine::Color _blinkRestColor{1, 1, 1, 0};
};

} // namespace UI::Dialogs
