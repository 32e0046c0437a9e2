#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <string>

namespace UI::RV_Tickets_Hoplets
{
class RVToRVTicketsIconSwitcher;
}

namespace UI::Components::AdComponents
{

/// The game screen's timed ad offer: it scales in with a resource's icon and amount, pulses while its
/// countdown runs on game time, and reports a tap or the end of its time. Its driver decides what is
/// offered and pays for it.
class AdIcon : public engine::Component
{
    SILK_TYPE(AdIcon)

    /// Seconds of the scale animations and of each half of the pulse.
    float animationDuration = 0.3f;
    /// The pulse's scale.
    float pulseScale = 1.2f;
    /// The resource's icon.
    engine::Handle<engine::Image> icon;
    /// The glow behind it.
    engine::Handle<engine::Image> glow;
    /// The amount.
    engine::Handle<engine::Text> counter;
    /// The amount's shadow.
    engine::Handle<engine::Text> counterShadow;
    /// The seconds left.
    engine::Handle<engine::Text> timerText;
    /// The time bar (a filled image).
    engine::Handle<engine::Image> progressBar;
    /// The tap.
    engine::Handle<engine::Button> button;

    template <class V> void Fields(V& v)
    {
        v("animationDuration", animationDuration);
        v("pulseScale", pulseScale);
        v("icon", icon);
        v("glow", glow);
        v("counter", counter);
        v("counterShadow", counterShadow);
        v("timerText", timerText);
        v("progressBar", progressBar);
        v("button", button);
        v("IsActive", _isActive);
        v("_isAnimationActive", _isAnimationActive);
        v("_duration", _duration);
        v("_elapsed", _elapsed);
        v("_hasCountdown", _hasCountdown);
    }

    /// Raised on a tap of the shown icon.
    engine::Event<> OnClick;
    /// Raised once the icon has hidden at the end of its time.
    engine::Event<> OnTimeExpire;

    /// Whether the icon is shown and tappable.
    bool IsActive() const { return _isActive; }
    /// Whether a scale animation runs.
    bool IsAnimationActive() const { return _isAnimationActive; }

    /// Shows the offer (refused while shown or animating; a negative duration is refused with a console
    /// line): the sprites, the amount, `duration` seconds on the timer, after `delay` seconds.
    void Show(const std::string& iconSprite, const std::string& glowSprite, int32_t count, int32_t duration,
              int32_t delay);
    /// Hides the icon and runs `end` once it has shrunk.
    void Hide(std::function<void()> end);

    /// Caches its parts, starts hidden and adds the ticket-icon switcher to the icon's "PlayerIcon".
    void Start() override;
    /// Resumes a stored countdown.
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Clicked();
    void StartCountdown();
    engine::Routine Countdown();
    void KillPulse();

    engine::ScopedConnection tapConnection;
    engine::Sequence _sequence;
    engine::RoutineHandle countdownRoutine;
    engine::Handle<RV_Tickets_Hoplets::RVToRVTicketsIconSwitcher> _rvToRvTicketsIconSwitcher;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    bool _hasCountdown = false;
    bool _isActive = false;
    bool _isAnimationActive = false;
    bool started = false;
};

} // namespace UI::Components::AdComponents
