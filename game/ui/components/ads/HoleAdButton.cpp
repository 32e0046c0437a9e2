/*
 * Scales a reward button and a bonus countdown panel in and out and offers itself to the world as
 * IHoleAdButton. Start records the authored scales that later shows grow to, so it has to run
 * before the first show. Every animation passes through ScaleTween, which raises isAnimationActive
 * and lowers it on completion. Taps are forwarded from the end of the button's show to the end of
 * its hide.
 */
#include "game/ui/components/ads/HoleAdButton.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/services/ads/NativeAdManger.h"

namespace UI::Components::AdComponents
{

SILK_REGISTER_COMPONENT(HoleAdButton);

namespace
{
const engine::Vector3 ZERO(0.0f, 0.0f, 0.0f);
}

void HoleAdButton::Awake()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    // The first provider keeps the role. A later widget leaves provided false, so its OnDestroy
    // does not release a registration it never made.
    if (instances.Get<Nest::Hole::IHoleAdButton>()) return;
    instances.Provide<Nest::Hole::IHoleAdButton>(*this);
    provided = true;
}

void HoleAdButton::Start()
{
    if (engine::GameObject* b = buttonObject.Get())
    {
        // The scale has to be read before any show or hide, since those set it to zero at one end.
        _buttonStartScale = b->GetTransform().LocalScale();
        b->SetActive(false);
    }
    if (engine::GameObject* panel = bonusTimerObject.Get())
    {
        _bonusTimerStartScale = panel->GetTransform().LocalScale();
        panel->SetActive(false);
    }
}

bool HoleAdButton::AdReady() const
{
    NativeAdManger* ads = NativeAdManger::Instance();
    return ads && ads->IsAdReady(AD_PLACEMENT, true);
}

void HoleAdButton::ScaleTween(engine::Transform& part, const engine::Vector3& from, const engine::Vector3& to,
                              bool outBack, std::function<void()> end)
{
    isAnimationActive = true;
    part.SetLocalScale(from);
    // The end actions given by ShowButton and HideButton capture a bare this; they run only after
    // this handle has found the widget alive.
    engine::Handle<HoleAdButton> self(this);
    engine::TweenManager::Of(GetWorld())
        .Scale(part, to, animationDuration)
        .SetEase(outBack ? engine::Ease::OutBack : engine::Ease::InBack)
        .OnComplete(
            [self, end = std::move(end)]
            {
                HoleAdButton* widget = self.Get();
                if (!widget) return;
                widget->isAnimationActive = false;
                if (end) end();
            });
}

void HoleAdButton::ShowButton()
{
    // isActive turns true only when the grow has finished, so isAnimationActive is what refuses a
    // second show in between.
    if (isActive || isAnimationActive || !AdReady()) return;
    engine::GameObject* b = buttonObject.Get();
    if (!b) return;
    b->SetActive(true);
    ScaleTween(b->GetTransform(), ZERO, _buttonStartScale, true,
               [this]
               {
                   isActive = true;
                   if (engine::Button* tap = button.Get())
                       tapConnection = tap->AddListener(this, [this] { onButtonClick.Raise(); });
               });
}

void HoleAdButton::HideButton()
{
    if (!isActive || isAnimationActive) return;
    engine::GameObject* b = buttonObject.Get();
    // Cleared as the shrink begins, so IsActive already answers false while the button is still
    // visible.
    isActive = false;
    if (!b)
    {
        // With the button's object gone there is no tween whose completion could drop the tap
        // listener, so it is dropped here.
        tapConnection.Disconnect();
        return;
    }
    engine::Handle<engine::GameObject> object(b);
    ScaleTween(b->GetTransform(), _buttonStartScale, ZERO, false,
               [this, object]
               {
                   if (engine::GameObject* live = object.Get()) live->SetActive(false);
                   tapConnection.Disconnect();
               });
}

void HoleAdButton::ShowBonusTimer()
{
    engine::GameObject* panel = bonusTimerObject.Get();
    if (!panel) return;
    panel->SetActive(true);
    ScaleTween(panel->GetTransform(), ZERO, _bonusTimerStartScale, true, nullptr);
}

void HoleAdButton::HideBonusTimer()
{
    engine::GameObject* panel = bonusTimerObject.Get();
    if (!panel) return;
    engine::Handle<engine::GameObject> object(panel);
    // The shrink starts from the panel's present scale, not the authored one, so a panel that is
    // only partly grown does not jump to full size first.
    ScaleTween(panel->GetTransform(), panel->GetTransform().LocalScale(), ZERO, false,
               [object]
               {
                   if (engine::GameObject* live = object.Get()) live->SetActive(false);
               });
}

void HoleAdButton::UpdateTimer(float seconds, bool isButtonTimer)
{
    // One guard serves both texts: a valid time for either lets the next negative one be logged
    // again.
    if (!timeGuard.Accept(seconds, "HoleAdButton")) return;
    engine::Text* text = isButtonTimer ? buttonTimer.Get() : adTimer.Get();
    if (text) text->SetText(MinutesSecondsText(seconds));
}

void HoleAdButton::SetPosition(float x, float y)
{
    // With a followOffset of (0, 20), the point (100, 50) anchors the widget at (100, 70).
    if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(engine::Vector2(x, y) + followOffset);
}

void HoleAdButton::OnDestroy()
{
    tapConnection.Disconnect();
    if (provided) engine::SingleInstances::Of(GetWorld()).Release<Nest::Hole::IHoleAdButton>(*this);
}

} // namespace UI::Components::AdComponents
