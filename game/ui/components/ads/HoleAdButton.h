#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/IHoleAdButton.h"
#include "game/ui/components/ads/AdTimerText.h"

#include <functional>

namespace UI::Components::AdComponents
{

/// The rewarded-ad button that follows the hole on the canvas and, once its ad was watched, the meat
/// bonus's countdown panel. The hole drives both; the button and the panel share one animation flag, so
/// neither shows nor hides while the other animates.
class HoleAdButton : public engine::Component, public Nest::Hole::IHoleAdButton
{
    SILK_TYPE(HoleAdButton)

    /// The rewarded placement whose readiness the button waits for.
    static constexpr const char* AD_PLACEMENT = "double_mfzs";

    /// Seconds of each scale animation.
    float animationDuration = 0.3f;
    /// The button's object.
    engine::Handle<engine::GameObject> buttonObject;
    /// The tap.
    engine::Handle<engine::Button> button;
    /// The offer's time left, on the button.
    engine::Handle<engine::Text> buttonTimer;
    /// The bonus countdown panel.
    engine::Handle<engine::GameObject> bonusTimerObject;
    /// The bonus's time left.
    engine::Handle<engine::Text> adTimer;
    /// Canvas offset from the hole's canvas position.
    engine::Vector2 followOffset;

    template <class V> void Fields(V& v)
    {
        v("animationDuration", animationDuration);
        v("buttonObject", buttonObject);
        v("button", button);
        v("buttonTimer", buttonTimer);
        v("bonusTimerObject", bonusTimerObject);
        v("adTimer", adTimer);
        v("followOffset", followOffset);
        v("IsActive", isActive);
        v("IsAnimationActive", isAnimationActive);
    }

    /// Raised on a tap of the shown button.
    engine::Event<> onButtonClick;

    engine::Event<>& OnButtonClick() override { return onButtonClick; }
    /// Scales the button in (refused while shown, animating or while its ad is not ready).
    void ShowButton() override;
    /// Scales the button away (only while shown and not animating).
    void HideButton() override;
    bool IsActive() const override { return isActive; }
    /// Whether the button or the panel animates.
    bool IsAnimationActive() const { return isAnimationActive; }
    /// Writes the time left on the button's timer or on the bonus panel (negative times are refused).
    void UpdateTimer(float seconds, bool isButtonTimer) override;
    void ShowBonusTimer() override;
    void HideBonusTimer() override;
    /// Anchors the widget at (x, y) plus followOffset.
    void SetPosition(float x, float y) override;

    /// Provides itself as the hole's button.
    void Awake() override;
    /// Caches its parts and starts with both hidden.
    void Start() override;
    void OnDestroy() override;

protected:
    /// Whether the placement is ready (asks the ad manager).
    virtual bool AdReady() const;

private:
    void ScaleTween(engine::Transform& part, const engine::Vector3& from, const engine::Vector3& to,
                    bool outBack, std::function<void()> end);

    engine::ScopedConnection tapConnection;
    NegativeTimeGuard timeGuard;
    engine::Vector3 _buttonStartScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 _bonusTimerStartScale{1.0f, 1.0f, 1.0f};
    bool isActive = false;
    bool isAnimationActive = false;
    bool provided = false;
};

} // namespace UI::Components::AdComponents
