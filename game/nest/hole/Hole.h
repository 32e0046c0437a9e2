#pragma once

#include "game/core/sound/VibrationController.h"
#include "game/nest/hole/NTestingController.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/world/pickups/Provider.h"

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <functional>
#include <string>

class NativeAdManger;

namespace Nest::Hole
{

class IHoleAdButton;

/// The nest building that turns cocoons into meat. Over it floats a rewarded-ad offer: once the player is
/// far enough in the game, the offer comes and goes on the stored timings, and a watched ad multiplies the
/// meat of every cocoon for a while.
class Hole : public engine::Component
{
    SILK_TYPE(Hole)

    /// The rewarded placement of the offer.
    static constexpr const char* AD_PLACEMENT = "double_mfzs";
    /// The global quest index from which the offer may come.
    static constexpr int32_t MIN_GLOBAL_QUEST = 10;
    /// The player level from which the offer may come.
    static constexpr int32_t MIN_PLAYER_LEVEL = 3;

    /// The offer's states.
    enum class ButtonState : int
    {
        Visible = 0,
        Hidden = 1,
        AdClicked = 2,
        Bonus = 3,
    };

    /// Distance from the hole within which the button shows.
    float buttonShowDistance = 10.0f;
    /// The preferences key of the meat per cocoon.
    std::string meatPerCocoonSaveKey = "meatPerCocoon-save";
    /// Meat per cocoon when the key is absent.
    int32_t meatPerCocoonDefault = 5;
    /// Emits the hole's meat.
    engine::Handle<PickupObjects::Providers::Provider> meatProvider;
    /// The hole's ad settings.
    engine::Handle<NTesting::NTestingController> nTestingController;
    /// Vibration on every cocoon.
    Scriptable::VibrationController* vibrationController = nullptr;
    /// The screen registry (the offer shows on the game screen only).
    UI::Screens::ScreenManager* screenManager = nullptr;
    /// Shown while the bonus runs.
    engine::Handle<engine::GameObject> bonusEffect;
    /// Played when a cocoon lands during the bonus (may be absent).
    engine::Handle<engine::ParticleSystem> bonusBuffEffect;

    template <class V> void Fields(V& v)
    {
        v("buttonShowDistance", buttonShowDistance);
        v("meatPerCocoonSaveKey", meatPerCocoonSaveKey);
        v("meatPerCocoonDefault", meatPerCocoonDefault);
        v("meatProvider", meatProvider);
        v("nTestingController", nTestingController);
        v("vibrationController", vibrationController);
        v("screenManager", screenManager);
        v("bonusEffect", bonusEffect);
        v("bonusBuffEffect", bonusBuffEffect);
        v("_currentButtonState", _currentButtonState);
        v("_timer", _timer);
        v("_isActive", _isActive);
        v("_meatPerCocoonSave", _meatPerCocoonSave);
    }

    /// One cocoon has landed: its meat goes to the provider (multiplied during the bonus).
    void AddCocoon();
    /// The button's tap: the ad opens with the game paused.
    void ShowAd();
    /// The ad was watched: the bonus runs.
    void OnRewardSuccess();
    /// The ad failed or was cancelled: the offer hides for the interval.
    void OnRewardFail();

    /// The offer's state.
    ButtonState State() const { return _currentButtonState; }
    /// Seconds left in the state.
    float Timer() const { return _timer; }
    /// Whether the offer runs (every start gate passed, settings enabled).
    bool IsActive() const { return _isActive; }
    /// Meat per cocoon.
    int32_t MeatPerCocoon() const { return _meatPerCocoonSave; }

    /// Reads the meat per cocoon and starts the start gates.
    void Start() override;
    /// The offer's timer and the button's showing.
    void Update() override;
    /// The button follows the hole on the canvas.
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    /// Whether the rewarded placement is ready (asks the ad manager).
    virtual bool AdReady() const;
    /// Opens the rewarded placement; exactly one of the two actions runs, now or later.
    virtual void OpenRewardedAd(std::function<void()> success, std::function<void()> failure);

private:
    engine::Routine StartRoutineSteps();
    void SwitchState();
    bool MayShowOffer() const;
    bool PlayerNear() const;
    void Subscribe();
    void Unsubscribe();
    IHoleAdButton* Button() const;

    engine::Handle<engine::Transform> _playerTransform;
    engine::ScopedConnection clickConnection;
    int32_t _meatPerCocoonSave = 5;
    float _buttonShowDistanceSqr = 100.0f;
    float _timer = 0.0f;
    ButtonState _currentButtonState = ButtonState::Hidden;
    bool _isActive = false;
};

} // namespace Nest::Hole
