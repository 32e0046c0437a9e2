#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/components/ads/AdTimerText.h"

class UIManager;

namespace UI::Components::AdComponents
{

/// The rewarded-ad button that floats over the nearest caged spider with the cage's time left. The cages
/// drive it: they place it, show and hide its button and its timer panel, and hear its press.
class CageButton : public engine::Component
{
    SILK_TYPE(CageButton)

    /// The rewarded placement whose readiness the button waits for.
    static constexpr const char* AD_PLACEMENT = "buff_mfzs";

    /// The time left.
    engine::Handle<engine::Text> timeText;
    /// The button itself.
    engine::Handle<engine::Button> rewardButton;
    /// The timer panel.
    engine::Handle<engine::RectTransform> timerRect;
    /// Canvas offset from the cage's canvas position.
    engine::Vector2 followOffset;

    template <class V> void Fields(V& v)
    {
        v("timeText", timeText);
        v("rewardButton", rewardButton);
        v("timerRect", timerRect);
        v("followOffset", followOffset);
        v("_time", _time);
    }

    /// Raised on a press of the button.
    engine::Event<> OnButtonPressed;

    /// Shows the button when the cage's timer runs and its ad is ready, else switches it off.
    void ShowButton(bool isTimerRunning);
    /// Shrinks the button away (nothing when it is off).
    void HideButton();
    /// Shows or hides the timer panel.
    void ToggleTimer(bool enable);
    /// Writes the time left as minutes and seconds (a negative time is refused with a console line).
    void UpdateTime(float seconds);
    /// Follows a world transform on the canvas.
    void SetPosition(const engine::Transform& target);

    /// The last time shown, in seconds.
    float Time() const { return _time; }
    /// Whether the button is on.
    bool ButtonShown() const;
    /// Whether the timer panel is on.
    bool TimerShown() const;

    void Start() override;
    void OnDestroy() override;

protected:
    /// Whether the placement is ready (asks the ad manager).
    virtual bool AdReady() const;

private:
    void Initialize();

    engine::ScopedConnection pressConnection;
    engine::Handle<engine::RectTransform> rewardButtonRect;
    engine::Handle<engine::RectTransform> ownRect;
    NegativeTimeGuard timeGuard;
    float _time = 0.0f;
    bool _isInitialized = false;
};

} // namespace UI::Components::AdComponents
