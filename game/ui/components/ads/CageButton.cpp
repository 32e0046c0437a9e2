/*
 * Shows, hides and places a floating reward button and its timer panel as callers ask. The
 * animated changes of both parts go through ScalePart, which replaces the scale tween a part
 * already has. The show, hide and toggle calls run Initialize first, so they work even before
 * Start. A press of the inner button is passed on through OnButtonPressed.
 */
#include "game/ui/components/ads/CageButton.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/ui/UIManager.h"

namespace UI::Components::AdComponents
{

SILK_REGISTER_COMPONENT(CageButton);

namespace
{

constexpr float SHOWN_SCALE = 0.75f;
constexpr float SCALE_DURATION = 0.3f;

// Scales a part in (activated first) or away (deactivated at the end), as the button and its panel do.
void ScalePart(engine::World& world, engine::Transform& part, bool show)
{
    engine::TweenManager& tweens = engine::TweenManager::Of(world);
    // A show can interrupt a hide; were the old tween left running, its completion would switch
    // the part off after it had been shown again.
    tweens.KillByTarget(&part);
    if (show)
    {
        part.GetGameObject().SetActive(true);
        tweens.Scale(part, SHOWN_SCALE, SCALE_DURATION).SetEase(engine::Ease::OutBack);
        return;
    }
    // The completion keeps a handle, not the reference, because the part may be destroyed during
    // the tween; Get then gives null and nothing is touched.
    engine::Handle<engine::Transform> handle(&part);
    tweens.Scale(part, 0.0f, SCALE_DURATION)
        .SetEase(engine::Ease::InBack)
        .OnComplete(
            [handle]
            {
                if (engine::Transform* live = handle.Get()) live->GetGameObject().SetActive(false);
            });
}

} // namespace

void CageButton::Start()
{
    Initialize();
}

void CageButton::Initialize()
{
    // Only the first caller looks up the parts and connects the press, so rewardButton has to be
    // assigned by then.
    if (_isInitialized) return;
    _isInitialized = true;
    ownRect = GetGameObject().GetComponent<engine::RectTransform>();
    if (engine::Button* b = rewardButton.Get())
    {
        rewardButtonRect = b->GetGameObject().GetComponent<engine::RectTransform>();
        pressConnection = b->AddListener(this, [this] { OnButtonPressed.Raise(); });
    }
}

bool CageButton::AdReady() const
{
    NativeAdManger* ads = NativeAdManger::Instance();
    return ads && ads->IsAdReady(AD_PLACEMENT, true);
}

void CageButton::UpdateTime(float seconds)
{
    // A refused time leaves both _time and the text as they were. An accepted 75.4 is stored
    // whole, while the text reads 01:15.
    if (!timeGuard.Accept(seconds, "CageButton")) return;
    _time = seconds;
    if (engine::Text* t = timeText.Get()) t->SetText(MinutesSecondsText(seconds));
}

void CageButton::SetPosition(const engine::Transform& target)
{
    const UIManager* ui = UIManager::Instance();
    engine::RectTransform* rect = ownRect.Get();
    // Initialize is not called here, so ownRect may still be empty and the rectangle is looked up
    // directly.
    if (!rect) rect = GetGameObject().GetComponent<engine::RectTransform>();
    if (!ui || !rect) return;
    rect->SetAnchoredPosition(ui->WorldToCanvasPosition(target.Position()) + followOffset);
}

void CageButton::ShowButton(bool isTimerRunning)
{
    Initialize();
    engine::Button* b = rewardButton.Get();
    if (!b) return;
    // The ad manager is asked only while the timer runs. The other branch switches the button off
    // at once, without the shrink that HideButton plays.
    if (isTimerRunning && AdReady())
        ScalePart(GetWorld(), b->GetTransform(), true);
    else
        b->GetGameObject().SetActive(false);
}

void CageButton::HideButton()
{
    Initialize();
    engine::Button* b = rewardButton.Get();
    if (!b || !b->GetGameObject().ActiveSelf()) return;
    ScalePart(GetWorld(), b->GetTransform(), false);
}

void CageButton::ToggleTimer(bool enable)
{
    Initialize();
    if (engine::RectTransform* panel = timerRect.Get()) ScalePart(GetWorld(), panel->GetTransform(), enable);
}

bool CageButton::ButtonShown() const
{
    const engine::Button* b = rewardButton.Get();
    return b && b->GetGameObject().ActiveSelf();
}

bool CageButton::TimerShown() const
{
    const engine::RectTransform* panel = timerRect.Get();
    return panel && panel->GetGameObject().ActiveSelf();
}

void CageButton::OnDestroy()
{
    pressConnection.Disconnect();
    OnButtonPressed.Clear();
}

} // namespace UI::Components::AdComponents
