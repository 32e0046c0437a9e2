/*
 * Pays out meat for cocoons and runs a timed rewarded-ad offer as a small state machine. A start
 * routine waits for the game, the screen and the player's progress, then sets the active flag
 * without which the per-frame methods do nothing. From there one timer drives the states: Hidden
 * turns to Visible when an ad can be shown, a tap leads to AdClicked, and the ad's result leads to
 * Bonus or back to Hidden. Cocoon payment does not depend on the active flag; it only asks whether
 * the state is Bonus.
 */
#include "game/nest/hole/Hole.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Mathf.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/core/IHoleAdButton.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/IQuestGate.h"
#include "game/core/sound/VibrationController.h"
#include "game/nest/hole/NTestingController.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/ui/UIManager.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/world/pickups/Provider.h"
#include "game/world/units/UnitsManager.h"

namespace Nest::Hole
{

SILK_REGISTER_COMPONENT(Hole);

void Hole::Start()
{
    engine::PrefsStore& prefs = GetWorld().Prefs();
    _meatPerCocoonSave = prefs.HasKey(meatPerCocoonSaveKey)
                             ? prefs.GetInt(meatPerCocoonSaveKey, meatPerCocoonDefault)
                             : meatPerCocoonDefault;
    StartRoutine(StartRoutineSteps());
}

IHoleAdButton* Hole::Button() const
{
    return engine::SingleInstances::Of(GetWorld()).Get<IHoleAdButton>();
}

engine::Routine Hole::StartRoutineSteps()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    // The waits run one after another, and a passed one is not checked again. The services are
    // looked up anew on each poll, so they may register in any order.
    co_yield engine::WaitUntil{[this, &instances]
                               {
                                   const IGameSession* game = instances.Get<IGameSession>();
                                   const NTesting::NTestingController* settings = nTestingController.Get();
                                   return game && game->Initialized() && instances.Get<IQuestGate>() &&
                                          settings && settings->Initialized();
                               }};
    // Taken once, after the session is initialized; without a units manager the handle stays empty
    // and the player never counts as near.
    if (UnitsManager* units = UnitsManager::Of(GetWorld())) _playerTransform = units->PlayerTransform();
    co_yield engine::WaitUntil{
        [this]
        {
            return screenManager && dynamic_cast<UI::Screens::GameScreen*>(screenManager->CurrentScreen()) &&
                   Button();
        }};
    co_yield engine::WaitUntil{[&instances]
                               {
                                   const IQuestGate* gate = instances.Get<IQuestGate>();
                                   // A global index of 9 keeps waiting and 10 passes; the level
                                   // gate then works the same way with 3.
                                   return gate && gate->GlobalIndex() >= MIN_GLOBAL_QUEST;
                               }};
    co_yield engine::WaitUntil{[&instances]
                               {
                                   const IPlayerLevelSource* level = instances.Get<IPlayerLevelSource>();
                                   return level && level->PlayerLevel() >= MIN_PLAYER_LEVEL;
                               }};
    const NTesting::NTestingController* settings = nTestingController.Get();
    // Ending here leaves the offer inactive for good, as the routine is started only in Start;
    // cocoons still pay their plain amount.
    if (!settings || !settings->HoleAdData().Enabled) co_return;
    // Squared once for the comparison in PlayerNear, so a later change of the distance has no
    // effect. A distance of 10 gives 100, and a player 6 and 8 units away on two axes (36 + 64 =
    // 100) still counts as near.
    _buttonShowDistanceSqr = buttonShowDistance * buttonShowDistance;
    _isActive = true;
    _timer = static_cast<float>(settings->HoleAdData().HoleWaiterDelay);
    _currentButtonState = ButtonState::Hidden;
}

bool Hole::PlayerNear() const
{
    const engine::Transform* player = _playerTransform.Get();
    return player &&
           (player->Position() - GetTransform().Position()).SqrMagnitude() <= _buttonShowDistanceSqr;
}

bool Hole::AdReady() const
{
    NativeAdManger* ads = NativeAdManger::Instance();
    return ads && ads->IsAdReady(AD_PLACEMENT, true);
}

void Hole::OpenRewardedAd(std::function<void()> success, std::function<void()> failure)
{
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads)
    {
        // The failure action may thus run before this call returns, so callers must have set their
        // own state beforehand.
        failure();
        return;
    }
    ads->OpenAd(AD_PLACEMENT, std::move(success), std::move(failure));
}

bool Hole::MayShowOffer() const
{
    if (!AdReady() || !screenManager) return false;
    const auto* screen = dynamic_cast<UI::Screens::GameScreen*>(screenManager->CurrentScreen());
    // The current screen may still be inactive or in the middle of a transition; the offer waits
    // until it has settled.
    return screen && screen->GetGameObject().ActiveInHierarchy() && !screen->InTransition();
}

void Hole::Subscribe()
{
    if (IHoleAdButton* button = Button()) clickConnection = button->OnButtonClick().Add(this, &Hole::ShowAd);
}

void Hole::Unsubscribe()
{
    clickConnection.Disconnect();
}

void Hole::Update()
{
    if (!_isActive) return;
    IHoleAdButton* button = Button();
    _timer -= static_cast<float>(GetWorld().GetTime().DeltaTime());
    // The switch comes before the button handling, so a new state takes effect on the button in
    // the same frame.
    if (_timer <= 0.0f) SwitchState();
    if (_currentButtonState == ButtonState::Visible && button)
    {
        // Walking away hides only the button: the offer stays Visible, its time keeps running, and
        // coming back shows the button again.
        if (PlayerNear())
            button->ShowButton();
        else if (button->IsActive())
            button->HideButton();
    }
    // A hide asked for during the button's show animation is refused: ask again until it takes, so no
    // button stays up without an offer behind it.
    if (_currentButtonState == ButtonState::Hidden && button && button->IsActive()) button->HideButton();
    if ((_currentButtonState == ButtonState::Visible || _currentButtonState == ButtonState::Bonus) && button)
        button->UpdateTimer(_timer, _currentButtonState == ButtonState::Visible);
}

void Hole::SwitchState()
{
    const NTesting::NTestingController* settings = nTestingController.Get();
    // Without settings the defaults of the data struct supply the delays.
    const Ads::RewardAd::HoleAdData data = settings ? settings->HoleAdData() : Ads::RewardAd::HoleAdData{};
    IHoleAdButton* button = Button();
    switch (_currentButtonState)
    {
    case ButtonState::Hidden:
        if (MayShowOffer())
        {
            Subscribe();
            if (button && PlayerNear()) button->ShowButton();
            _currentButtonState = ButtonState::Visible;
            _timer = static_cast<float>(data.HoleDuration);
        }
        else
            _timer = static_cast<float>(data.HoleWaiterDelay);
        break;
    case ButtonState::Visible:
        if (button) button->HideButton();
        Unsubscribe();
        _currentButtonState = ButtonState::Hidden;
        _timer = static_cast<float>(data.HoleInterval);
        break;
    case ButtonState::AdClicked:
        // Only the ad's success or failure action leaves this state; the timer is merely rearmed
        // so that it does not fire on every frame.
        _timer = static_cast<float>(data.HoleWaiterDelay);
        break;
    case ButtonState::Bonus:
        if (button) button->HideBonusTimer();
        if (engine::GameObject* effect = bonusEffect.Get()) effect->SetActive(false);
        if (button) button->HideButton();
        Unsubscribe();
        _currentButtonState = ButtonState::Hidden;
        _timer = static_cast<float>(data.HoleInterval);
        break;
    }
}

void Hole::LateUpdate()
{
    if (!_isActive) return;
    IHoleAdButton* button = Button();
    const UIManager* ui = UIManager::Instance();
    if (!button || !ui) return;
    // Runs in every state, hidden ones included, so the button is already over the hole when it
    // appears.
    const engine::Vector2 at = ui->WorldToCanvasPosition(GetTransform().Position());
    button->SetPosition(at.x, at.y);
}

void Hole::ShowAd()
{
    // Dropped first, so a second tap cannot open another ad while this one is pending.
    Unsubscribe();
    const NTesting::NTestingController* settings = nTestingController.Get();
    // State and timer must be set before the ad opens: a failure reported at once sets Hidden and
    // the interval, which later assignments here would overwrite.
    _currentButtonState = ButtonState::AdClicked;
    _timer = static_cast<float>(settings ? settings->HoleAdData().HoleWaiterDelay : 30);
    IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    if (game) game->PauseGame(true);
    // The ad can end after the hole is gone, so the actions hold a handle and do nothing once it
    // no longer resolves.
    engine::Handle<Hole> self(this);
    OpenRewardedAd(
        [self]
        {
            if (Hole* hole = self.Get()) hole->OnRewardSuccess();
        },
        [self]
        {
            if (Hole* hole = self.Get()) hole->OnRewardFail();
        });
}

void Hole::OnRewardSuccess()
{
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
        game && game->GamePaused())
        game->PauseGame(false);
    IHoleAdButton* button = Button();
    if (button)
    {
        button->HideButton();
        button->ShowBonusTimer();
    }
    if (engine::GameObject* effect = bonusEffect.Get()) effect->SetActive(true);
    const NTesting::NTestingController* settings = nTestingController.Get();
    _currentButtonState = ButtonState::Bonus;
    // Replaces what was left of the click delay, so the bonus gets its full duration from this
    // moment, 180 seconds without settings.
    _timer = static_cast<float>(settings ? settings->HoleAdData().MeatBonusDuration : 180);
}

void Hole::OnRewardFail()
{
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
        game && game->GamePaused())
        game->PauseGame(false);
    if (IHoleAdButton* button = Button()) button->HideButton();
    Unsubscribe();
    const NTesting::NTestingController* settings = nTestingController.Get();
    // With the state Hidden, Update repeats the hide request if the button refuses it here.
    _currentButtonState = ButtonState::Hidden;
    _timer = static_cast<float>(settings ? settings->HoleAdData().HoleInterval : 180);
}

void Hole::AddCocoon()
{
    if (vibrationController) vibrationController->Vibrate();
    int32_t amount = _meatPerCocoonSave;
    if (_currentButtonState == ButtonState::Bonus)
    {
        // An effect already playing is left to finish, so cocoons landing in quick succession do
        // not restart it.
        if (engine::ParticleSystem* buff = bonusBuffEffect.Get(); buff && !buff->IsPlaying()) buff->Play();
        const NTesting::NTestingController* settings = nTestingController.Get();
        // A base of 5 with a bonus of 2 pays 10; a product too large for the type stops at its
        // limit instead of wrapping, and missing settings pay the plain amount.
        amount = engine::Mathf::SaturatingMultiply(amount, settings ? settings->HoleAdData().MeatBonus : 1);
    }
    if (PickupObjects::Providers::Provider* provider = meatProvider.Get()) provider->AddItem(amount);
}

void Hole::OnDestroy()
{
    // The button is a separate object, so its click event must not keep a link to a destroyed
    // hole.
    Unsubscribe();
}

} // namespace Nest::Hole
