/*
 * Runs one timed offer from appearing to vanishing. Show fills in the visuals and scales the
 * widget up; when that completes, the button is connected and StartCountdown begins the pulse and
 * the Countdown routine. A tap or the end of the time leads to Hide, which stops everything and
 * scales the widget down. Two flags guard the cycle: _isAnimationActive covers the delay and both
 * scalings, _isActive the tappable time between, and Show is refused while either is set. The
 * tween callbacks hold a handle to the icon because it may be destroyed before they run.
 */
#include "game/ui/components/ads/AdIcon.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/ui/components/ads/RVToRVTicketsIconSwitcher.h"

namespace UI::Components::AdComponents
{

SILK_REGISTER_COMPONENT(AdIcon);

namespace
{

const engine::Vector3 ZERO(0.0f, 0.0f, 0.0f);
const engine::Vector3 ONE(1.0f, 1.0f, 1.0f);

void SetText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.Get()) t->SetText(value);
}

} // namespace

void AdIcon::Start()
{
    started = true;
    // The object is hidden by a scale of zero, not by deactivating it, so it can still run its
    // tweens and routines.
    GetTransform().SetLocalScale(ZERO);
    _isActive = false;
    _isAnimationActive = false;
    _hasCountdown = false;
    engine::Image* iconImage = icon.Get();
    engine::Transform* playerIcon = iconImage ? iconImage->GetTransform().Find("PlayerIcon") : nullptr;
    if (!playerIcon)
    {
        engine::Log::Error("Cannot add RVToRVTicketsIconSwitcher on start");
        return;
    }
    auto* switcher =
        playerIcon->GetGameObject().AddComponent<RV_Tickets_Hoplets::RVToRVTicketsIconSwitcher>();
    // The handle is kept so that each Show can refresh the switcher's texture.
    _rvToRvTicketsIconSwitcher = switcher;
    if (auto* image = playerIcon->GetGameObject().GetComponent<engine::Image>())
        switcher->Init(Ads::RewardAd::RewardAdsWrapper::Instance(GetWorld()), image);
    else
        engine::Log::Error("Cannot add RVToRVTicketsIconSwitcher on start");
}

void AdIcon::Show(const std::string& iconSprite, const std::string& glowSprite, int32_t count,
                  int32_t duration, int32_t delay)
{
    if (_isActive || _isAnimationActive) return;
    if (duration < 0)
    {
        engine::Log::Warning(engine::Format("AdIcon: a countdown of {0} seconds is ignored", duration));
        return;
    }
    // Set before the tween starts, so a second Show during the delay is refused too.
    _isAnimationActive = true;
    if (auto* switcher = _rvToRvTicketsIconSwitcher.Get()) switcher->UpdateRVIconTexture();
    if (engine::Image* i = icon.Get()) i->SetSprite(iconSprite);
    if (engine::Image* g = glow.Get()) g->SetSprite(glowSprite);
    SetText(counter, std::to_string(count));
    SetText(counterShadow, std::to_string(count));
    SetText(timerText, engine::Format("{0}s", duration));
    // The bar starts full and empties as the time passes.
    if (engine::Image* bar = progressBar.Get()) bar->SetFillAmount(1.0f);
    _duration = static_cast<float>(duration);
    engine::Handle<AdIcon> self(this);
    engine::TweenManager::Of(GetWorld())
        .Scale(GetTransform(), 1.0f, animationDuration)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay > 0 ? static_cast<float>(delay) : 0.0f)
        .OnComplete(
            [self]
            {
                AdIcon* ad = self.Get();
                if (!ad) return;
                // The icon becomes tappable only from here, at full size; no tap is heard during
                // the delay or the growth.
                ad->_isActive = true;
                ad->_isAnimationActive = false;
                if (engine::Button* b = ad->button.Get())
                    ad->tapConnection = b->AddListener(ad, [ad] { ad->Clicked(); });
                // The clock is reset here and not in StartCountdown, because OnEnable also calls
                // that method and must go on from the time already spent.
                ad->_elapsed = 0.0f;
                ad->_hasCountdown = true;
                ad->StartCountdown();
            });
}

void AdIcon::StartCountdown()
{
    engine::Image* iconImage = icon.Get();
    // A pulse left from an earlier start would otherwise scale the same icon alongside the new
    // one.
    KillPulse();
    if (iconImage)
    {
        engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
        engine::Transform& at = iconImage->GetTransform();
        // One pulse grows to pulseScale and returns to 1, each half taking animationDuration: with
        // 1.2 and 0.3 that is 0.6 seconds, looping until KillPulse.
        _sequence = tweens.CreateSequence();
        _sequence.Append(tweens.Scale(at, pulseScale, animationDuration).SetEase(engine::Ease::InSine))
            .Append(tweens.Scale(at, 1.0f, animationDuration).SetEase(engine::Ease::Linear))
            .SetLoops(-1);
    }
    countdownRoutine = StartRoutine(Countdown());
}

engine::Routine AdIcon::Countdown()
{
    // The test comes before the wait, so a duration of 0 still shows "0s" and an empty bar for at
    // least one frame.
    while (_elapsed <= _duration)
    {
        // With 10 seconds and 2.5 elapsed, 7.5 are left and the bar stands at 0.75.
        const float left = _duration - _elapsed;
        SetText(timerText, engine::Format("{0}s", engine::Mathf::ClampToInt(static_cast<double>(left))));
        // A time of 0 (or less) has nothing to divide: the bar is empty.
        if (engine::Image* bar = progressBar.Get())
            bar->SetFillAmount(_duration > 0.0f ? 1.0f - _elapsed / _duration : 0.0f);
        co_yield engine::WaitNextFrame{};
        _elapsed += static_cast<float>(GetWorld().GetTime().DeltaTime());
    }
    // Cleared before hiding, so that OnEnable does not restart a countdown that has run out.
    _hasCountdown = false;
    countdownRoutine = {}; // this routine ends here; the hide must not stop it from inside
    engine::Handle<AdIcon> self(this);
    Hide(
        [self]
        {
            if (AdIcon* ad = self.Get()) ad->OnTimeExpire.Raise();
        });
}

void AdIcon::Clicked()
{
    // Listeners hear the tap before the icon starts to hide, so IsActive is still true for them.
    OnClick.Raise();
    if (countdownRoutine) StopRoutine(countdownRoutine);
    _hasCountdown = false;
    // Passing no end callback keeps OnTimeExpire from being raised after a tap.
    Hide(nullptr);
}

void AdIcon::KillPulse()
{
    if (_sequence.IsActive()) _sequence.Kill();
}

void AdIcon::Hide(std::function<void()> end)
{
    KillPulse();
    if (countdownRoutine) StopRoutine(countdownRoutine);
    _hasCountdown = false;
    // The pulse may have been stopped partway, say at 1.1, so the icon goes back to its normal
    // size for the next offer.
    if (engine::Image* i = icon.Get()) i->GetTransform().SetLocalScale(ONE);
    // Disconnected before the shrink, so a tap on the vanishing icon does nothing.
    tapConnection.Disconnect();
    _isActive = false;
    _isAnimationActive = true;
    engine::Handle<AdIcon> self(this);
    engine::TweenManager::Of(GetWorld())
        .Scale(GetTransform(), 0.0f, animationDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete(
            [self, end = std::move(end)]
            {
                AdIcon* ad = self.Get();
                if (!ad) return;
                // Cleared before the end callback, so that a listener may call Show again from
                // inside it.
                ad->_isAnimationActive = false;
                if (end) end();
            });
}

void AdIcon::OnEnable()
{
    // Goes on from the stored _elapsed, and only when no countdown routine is held, so two never
    // count the same time.
    if (started && _hasCountdown && !countdownRoutine) StartCountdown();
}

void AdIcon::OnDestroy()
{
    // A running countdown is not stopped by hand here; only the tap and the pulse are released.
    tapConnection.Disconnect();
    KillPulse();
}

} // namespace UI::Components::AdComponents
