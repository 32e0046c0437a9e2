/*
 * Offers reward ads through the game screen's icon, one kind at a time in rotation. Cycle waits
 * for the session, the settings and the screen, then repeatedly calls TryShowAd and sleeps between
 * offers. An offer ends either in AdTimerExpired or by a tap, which leads through AdIconClicked
 * and GetReward to RewardAdEnded. _adInProcess spans the whole offer and holds Cycle back, so each
 * way out must clear it; _adOpened spans only the time from the tap to the reward. Each ending
 * also moves _adIconIndex to the next kind.
 */
#include "game/ui/components/ads/AdIconController.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/core/IGameSession.h"
#include "game/core/IHoleAdSettingsSource.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/core/IQuestGate.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/ui/components/ads/AdIcon.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/RewardDialog.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"

#include <algorithm>

namespace Ads::RewardAd
{

SILK_REGISTER_COMPONENT(AdIconController);

void AdIconController::Start()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    if (IGameSession* session = instances.Get<IGameSession>())
    {
        // Progress can unlock a kind after the first FillTypes, so these events test the
        // conditions again.
        connections.Add(session->MeatCountChanged().Add(this, &AdIconController::MeatChanged));
        connections.Add(session->MutagenCountChanged().Add(this, &AdIconController::MutagenChanged));
    }
    if (playerModel) connections.Add(playerModel->OnLevelUp.Add(this, &AdIconController::LevelChanged));
    StartRoutine(Cycle());
}

void AdIconController::OnDestroy()
{
    connections.DisconnectAll();
    StopListeningToIcon();
}

int32_t AdIconController::PlayerLevel() const
{
    // The player model has priority; the registered level source is the fallback, and with neither
    // the level counts as 0, which unlocks nothing by level.
    if (playerModel) return playerModel->Level();
    const IPlayerLevelSource* level = engine::SingleInstances::Of(GetWorld()).Get<IPlayerLevelSource>();
    return level ? level->PlayerLevel() : 0;
}

UI::Screens::GameScreen* AdIconController::CurrentGameScreen() const
{
    // Null when there is no screen manager or when another kind of screen is current, so callers
    // have to test it.
    return screenManager ? dynamic_cast<UI::Screens::GameScreen*>(screenManager->CurrentScreen()) : nullptr;
}

UI::Components::AdComponents::AdIcon* AdIconController::Icon() const
{
    return _adIcon.Get();
}

engine::Routine AdIconController::Cycle()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    // The session and its settings must be ready before the kinds are chosen.
    co_yield engine::WaitUntil{[&instances]
                               {
                                   const IGameSession* game = instances.Get<IGameSession>();
                                   const IHoleAdSettingsSource* settings =
                                       instances.Get<IHoleAdSettingsSource>();
                                   return game && game->Initialized() && settings && settings->Initialized();
                               }};
    co_yield engine::WaitUntil{[this]
                               {
                                   const UI::Screens::GameScreen* screen = CurrentGameScreen();
                                   return screen && screen->AdIcon();
                               }};
    // The wait has just confirmed both the screen and its icon, so the result is used without
    // another test.
    _adIcon = CurrentGameScreen()->AdIcon();
    co_yield engine::WaitSeconds{startDelay};
    FillTypes();
    while (true)
    {
        if (TryShowAd())
        {
            // Holds until the offer has ended by timeout, by the ad closing or by the reward
            // dialog, so the interval counts from the end of an offer, not from its start.
            co_yield engine::WaitWhile{[this] { return _adInProcess; }};
            co_yield engine::WaitSeconds{
                static_cast<float>(rewardAdsWrapper ? rewardAdsWrapper->AdsInterval : 60)};
        }
        else
            co_yield engine::WaitSeconds{
                static_cast<float>(rewardAdsWrapper ? rewardAdsWrapper->AdWaiterDelay : 30)};
    }
}

void AdIconController::AddType(RewardAdType type)
{
    // The same kind is requested again on later events; keeping each once gives every kind one
    // turn per round. The order of unlocking becomes the order of the rotation.
    if (std::find(_adIconTypes.begin(), _adIconTypes.end(), type) == _adIconTypes.end())
        _adIconTypes.push_back(type);
}

void AdIconController::FillTypes()
{
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    if (gate)
    {
        const IQuestGate::IDPairValue at = gate->IDPair();
        // The order of these tests sets the order of the first offers: meat, mutagen, heal potion,
        // then experience.
        if (IQuestGate::IsPast(at, 1, 1)) AddType(RewardAdType::MeatIcon);
        if (IQuestGate::IsPast(at, 3, 0)) AddType(RewardAdType::MutagenIcon);
        if (IQuestGate::IsPast(at, 2, 1)) AddType(RewardAdType::HealPotionIcon);
    }
    // Level 3 is the first that qualifies.
    if (PlayerLevel() > 2) AddType(RewardAdType::ExperienceIcon);
}

// Runs at each change of the meat count, but adds the kind at most once, through AddType.
void AdIconController::MeatChanged()
{
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    if (gate && IQuestGate::IsPast(gate->IDPair(), 1, 1)) AddType(RewardAdType::MeatIcon);
}

void AdIconController::MutagenChanged()
{
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    if (gate && IQuestGate::IsPast(gate->IDPair(), 3, 0)) AddType(RewardAdType::MutagenIcon);
}

void AdIconController::LevelChanged()
{
    if (PlayerLevel() > 2) AddType(RewardAdType::ExperienceIcon);
}

bool AdIconController::TryShowAd()
{
    // An empty list would also give the clamp below an upper bound of -1.
    if (_adIconTypes.empty()) return false;
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads || !ads->IsAdReady(AD_PLACEMENT, true)) return false;
    UI::Components::AdComponents::AdIcon* icon = Icon();
    if (!icon || icon->IsActive()) return false;
    const UI::Screens::GameScreen* screen = CurrentGameScreen();
    // An offer started on a hidden or moving screen could run down its time without the player
    // seeing it.
    if (!screen || !screen->GetGameObject().ActiveInHierarchy() || screen->InTransition()) return false;
    // Keeps the index inside the list: with three kinds, 5 becomes 2.
    _adIconIndex = std::clamp(_adIconIndex, 0, static_cast<int>(_adIconTypes.size()) - 1);
    const RewardAdType type = _adIconTypes[static_cast<size_t>(_adIconIndex)];
    const RewardAdData* data = rewardAdsWrapper ? rewardAdsWrapper->GetAdData(type) : nullptr;
    if (!data)
    {
        // A kind without reward settings gives its turn to the next kind rather than blocking every offer.
        Advance();
        // The turn may have passed to the heal potion, which has to win its draw like at any other
        // turn.
        ApplyHealPotionChance();
        // Cycle takes this as a failed try and waits the shorter-cycle delay of a refusal before
        // offering the next kind.
        return false;
    }
    // Set before the icon is shown, as Cycle waits on this flag as soon as the method returns
    // true.
    _adInProcess = true;
    icon->Show(data->IconSprite, data->GlowSprite, data->GetReward(PlayerLevel()),
               rewardAdsWrapper ? rewardAdsWrapper->AdClickDuration : 10, 0);
    // Connected anew for each offer and dropped by StopListeningToIcon when it ends, so handlers
    // do not pile up.
    clickConnection = icon->OnClick.Add(this, &AdIconController::AdIconClicked);
    expireConnection = icon->OnTimeExpire.Add(this, &AdIconController::AdTimerExpired);
    return true;
}

void AdIconController::StopListeningToIcon()
{
    clickConnection.Disconnect();
    expireConnection.Disconnect();
}

void AdIconController::AdIconClicked()
{
    // The offer has been taken, so neither a further tap nor an expiry of the icon may be handled
    // for it.
    StopListeningToIcon();
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        game->PauseGame(true);
    // Set before OpenAd, because GetReward ignores a reward unless this flag is set.
    _adOpened = true;
    engine::Handle<AdIconController> self(this);
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads)
    {
        // With no ad to open, no callback would come, so the pause and the process flag are
        // released here.
        RewardAdEnded();
        return;
    }
    ads->OpenAd(
        AD_PLACEMENT,
        [self]
        {
            if (AdIconController* controller = self.Get()) controller->GetReward();
        },
        [self]
        {
            if (AdIconController* controller = self.Get()) controller->RewardAdEnded();
        });
}

void AdIconController::GetReward()
{
    if (!_adOpened || _adIconTypes.empty())
    {
        engine::Log::Warning("AdIconController: a reward for an ad that was never opened is ignored");
        return;
    }
    // Cleared at once, so a second reward callback for the same ad ends at the check above.
    _adOpened = false;
    // The kind is copied now because RewardAdEnded moves the index before the reward is raised.
    const RewardAdType type = _adIconTypes[static_cast<size_t>(_adIconIndex)];
    const RewardAdData* data = rewardAdsWrapper ? rewardAdsWrapper->GetAdData(type) : nullptr;
    UI::Dialogs::RewardDialog* dialog =
        data && dialogsManager ? dialogsManager->OpenDialog<UI::Dialogs::RewardDialog>() : nullptr;
    if (!dialog)
    {
        // No dialog will call back in this case, and without this the game would stay paused and
        // Cycle would wait on.
        RewardAdEnded();
        return;
    }
    engine::Handle<AdIconController> self(this);
    dialog->SetData(data->IconSprite, data->GlowSprite, data->GetReward(PlayerLevel()),
                    [self, type]
                    {
                        AdIconController* controller = self.Get();
                        if (!controller) return;
                        // The offer is closed first, so the game is running again when the
                        // reward's listeners are told.
                        controller->RewardAdEnded();
                        RewardAdsWrapper* wrapper = controller->rewardAdsWrapper;
                        // The settings are looked up again by kind, so no data pointer has to
                        // outlive the time the dialog is open.
                        const RewardAdData* paid = wrapper ? wrapper->GetAdData(type) : nullptr;
                        if (paid)
                            wrapper->RaiseGenerateReward(static_cast<int>(type),
                                                         paid->GetReward(controller->PlayerLevel()));
                    });
}

void AdIconController::RewardAdEnded()
{
    // The ad's closing and the dialog can both report the end; one that arrives when no offer is
    // in process must not unpause the game or skip a kind.
    if (!_adInProcess)
    {
        engine::Log::Warning("AdIconController: the end of an ad that was never opened is ignored");
        return;
    }
    _adOpened = false;
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        game->PauseGame(false);
    // Releases the wait in Cycle, which then starts counting the interval to the next offer.
    _adInProcess = false;
    Advance();
    ApplyHealPotionChance();
}

void AdIconController::AdTimerExpired()
{
    // An untaken offer uses up its turn as well. The game was not paused on this path, so nothing
    // is resumed.
    Advance();
    ApplyHealPotionChance();
    _adInProcess = false;
    StopListeningToIcon();
}

void AdIconController::Advance()
{
    if (_adIconTypes.empty()) return;
    ++_adIconIndex;
    // Wraps round to the start: with three kinds the turns run 0, 1, 2, 0. A single kind keeps
    // index 0.
    if (_adIconIndex >= static_cast<int>(_adIconTypes.size())) _adIconIndex = 0;
}

void AdIconController::ApplyHealPotionChance()
{
    // Only the heal potion has to win a draw; any other kind keeps its turn.
    if (_adIconTypes.empty() ||
        _adIconTypes[static_cast<size_t>(_adIconIndex)] != RewardAdType::HealPotionIcon)
        return;
    const RewardAdData* data =
        rewardAdsWrapper ? rewardAdsWrapper->GetAdData(RewardAdType::HealPotionIcon) : nullptr;
    const int draw = engine::Random::Shared().Range(0, 99);
    // With a ShowChance of 30, a draw of 45 passes the turn on, while a draw of 30 or less keeps
    // it. One step is enough because the list holds the potion once; if it is the only kind, the
    // step comes back to it.
    if (data && data->ShowChance < static_cast<float>(draw)) Advance();
}

} // namespace Ads::RewardAd
