/*
 * Puts one caged spider out at a time and ties it to a rewarded ad. Cycle spawns through
 * TrySpawnCage, then runs UpdateButton each frame until _adInProcess falls. A press goes to
 * ShowAd, and the ad's callbacks lead to GetReward or RewardAdFailOrClose. Both normally finish in
 * the cage raising OnDestroyCage, which RemoveCage hears: it resets the state and gives the cage
 * back to the pool. _adInProcess spans the cage's whole stay, while _adOpened covers just the time
 * from the press to the ad's first callback.
 */
#include "game/nest/cages/CagesController.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/IQuestGate.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolManager.h"
#include "game/nest/cages/SpiderCage.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/ui/components/ads/CageButton.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/RewardDialog.h"
#include "game/world/units/UnitsManager.h"

namespace Cages
{

SILK_REGISTER_COMPONENT(CagesController);

SpiderCage* CagesController::CurrentCage() const
{
    return _spiderCage.Get();
}

engine::Transform* CagesController::Player()
{
    // The units registry is asked again once the kept transform is gone, and the answer is cached
    // in the handle.
    if (!playerTransform.Get())
        if (UnitsManager* units = UnitsManager::Of(GetWorld())) playerTransform = units->PlayerTransform();
    return playerTransform.Get();
}

void CagesController::Start()
{
    _points.clear();
    for (const engine::Handle<engine::Transform>& point : cagePoints)
        _points.push_back(CagePoint{point, {}});
    if (UI::Components::AdComponents::CageButton* b = button.Get())
    {
        b->HideButton();
        b->ToggleTimer(false);
    }
    StartRoutine(Cycle());
}

engine::Routine CagesController::Cycle()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    co_yield engine::WaitUntil{[&instances]
                               {
                                   const auto* loaded = instances.Get<PoolingSystem::IGameLoadedSource>();
                                   return loaded && loaded->IsGameLoaded();
                               }};
    co_yield engine::WaitUntil{[&instances]
                               {
                                   const IPlayerLevelSource* level = instances.Get<IPlayerLevelSource>();
                                   // Strictly above, so with a minimum of 1 cages start at level
                                   // 2.
                                   return level && level->PlayerLevel() > MIN_PLAYER_LEVEL;
                               }};
    while (true)
    {
        co_yield engine::WaitNextFrame{};
        while (true)
        {
            const IQuestGate* gate = instances.Get<IQuestGate>();
            if (gate && gate->IDPair().block >= MIN_QUEST_BLOCK) break;
            co_yield engine::WaitNextFrame{};
        }
        const bool spawned = TrySpawnCage();
        // Fixed before the hold below but waited after it, so the pause counts from the cage's
        // end: with the fallback values a cage left alone for its 300 s is followed by a next try
        // 360 s later, about 660 s after it came out.
        int wait = spawned ? (rewardAdsWrapper ? rewardAdsWrapper->CageInterval : 360)
                           : (rewardAdsWrapper ? rewardAdsWrapper->CageWaiterDelay : 30);
        while (_adInProcess)
        {
            UpdateButton();
            co_yield engine::WaitNextFrame{};
        }
        co_yield engine::WaitSeconds{static_cast<float>(wait)};
    }
}

bool CagesController::TrySpawnCage()
{
    NativeAdManger* ads = NativeAdManger::Instance();
    // A cage is put out only when an ad is ready for it, and not while another is out.
    if (!ads || !ads->IsAdReady(AD_PLACEMENT, true) || _adInProcess) return false;
    std::vector<size_t> free;
    for (size_t i = 0; i < _points.size(); ++i)
        if (_points[i].IsFree() && _points[i].Point.Get()) free.push_back(i);
    if (free.empty()) return false;
    PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance();
    SpiderCage* cage = pools ? pools->GetItem<SpiderCage>(PoolingSystem::PoolType::Cage) : nullptr;
    if (!cage)
    {
        engine::Log::Warning("[CagesController] The pool has no spider cage");
        return false;
    }
    // The list holds indexes into _points, and Range includes both ends: with points 0 and 3 free
    // it draws 0 or 1, giving point 0 or 3.
    const size_t pick =
        free[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(free.size()) - 1))];
    _adInProcess = true;
    destroyConnection = Cage::OnDestroyCage.Add(this, &CagesController::RemoveCage);
    cage->SetTimer(static_cast<float>(rewardAdsWrapper ? rewardAdsWrapper->CageDuration : 300));
    _spiderCage = cage;
    _points[pick].SetCage(*cage);
    return true;
}

void CagesController::UpdateButton()
{
    UI::Components::AdComponents::CageButton* b = button.Get();
    const engine::Transform* player = Player();
    if (!b || !player) return;
    Cage* near = nullptr;
    // Distances are compared squared to spare the root: the default 14 gives 196, and a cage
    // exactly that far still counts.
    float nearest = timerShowDistance * timerShowDistance;
    for (const CagePoint& point : _points)
    {
        Cage* cage = point.cage.Get();
        if (!cage) continue;
        const float d = (cage->GetTransform().Position() - player->Position()).SqrMagnitude();
        if (d <= nearest)
        {
            nearest = d;
            near = cage;
        }
    }
    // Only a change of the near cage connects the press, so after ShowAd has taken a press no
    // other is heard for the same cage while it stays near.
    if (near && near != _nearestCage.Get())
    {
        _nearestCage = near;
        pressConnection = b->OnButtonPressed.Add(this, &CagesController::ShowAd);
        b->ToggleTimer(true);
    }
    else if (!near && _nearestCage.Get())
    {
        b->ToggleTimer(false);
        pressConnection.Disconnect();
        _nearestCage = {};
    }
    Cage* current = _nearestCage.Get();
    if (!current) return;
    b->SetPosition(current->GetTransform());
    const ::Timer* timer = current->GetTimer();
    if (timer) b->UpdateTime(timer->Remained());
    const float distance = (current->GetTransform().Position() - player->Position()).SqrMagnitude();
    if (distance <= buttonShowDistance * buttonShowDistance)
    {
        // The flag keeps ShowButton and HideButton to the frames in which the player crosses the
        // distance.
        if (!_isButtonVisible)
        {
            b->ShowButton(timer && timer->IsRunning());
            _isButtonVisible = true;
        }
    }
    else if (_isButtonVisible)
    {
        b->HideButton();
        _isButtonVisible = false;
    }
}

void CagesController::ShowAd()
{
    pressConnection.Disconnect();
    Cage* cage = _nearestCage.Get();
    if (!cage)
    {
        engine::Log::Warning("[CagesController] A press without a near cage is ignored");
        return;
    }
    // The timer must not run out under the ad, or the cage would be gone before its reward.
    if (::Timer* timer = cage->GetTimer()) timer->Stop();
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        game->PauseGame(true);
    // Set before the ad is asked for: both callbacks ignore a call while it is false, and so would
    // the direct failure path below.
    _adOpened = true;
    engine::Handle<CagesController> self(this);
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads)
    {
        RewardAdFailOrClose();
        return;
    }
    ads->OpenAd(
        AD_PLACEMENT,
        [self]
        {
            if (CagesController* controller = self.Get()) controller->GetReward();
        },
        [self]
        {
            if (CagesController* controller = self.Get()) controller->RewardAdFailOrClose();
        });
}

void CagesController::GetReward()
{
    if (!_adOpened)
    {
        engine::Log::Warning("[CagesController] A reward for an ad that was never opened is ignored");
        return;
    }
    // Cleared first, so a close reported after the reward is ignored and does not destroy the cage
    // the player has earned.
    _adOpened = false;
    // Kept by its own handle, since _nearestCage may change before the dialog is confirmed.
    engine::Handle<Cage> cage = _nearestCage;
    auto open = [self = engine::Handle<CagesController>(this), cage]
    {
        CagesController* controller = self.Get();
        if (!controller) return;
        if (IGameSession* game = engine::SingleInstances::Of(controller->GetWorld()).Get<IGameSession>())
            game->PauseGame(false);
        if (Cage* live = cage.Get(); live && !live->IsInPool()) live->GetReward();
    };
    const SpiderCage* spiderCage = dynamic_cast<const SpiderCage*>(cage.Get());
    UI::Dialogs::RewardDialog* dialog =
        dialogsManager ? dialogsManager->OpenDialog<UI::Dialogs::RewardDialog>() : nullptr;
    if (!dialog)
    {
        open();
        return;
    }
    dialog->SetSpiderData(spiderCage ? spiderCage->SpiderIcon() : std::string(), open);
}

void CagesController::RewardAdFailOrClose()
{
    if (!_adOpened)
    {
        engine::Log::Warning("[CagesController] The end of an ad that was never opened is ignored");
        return;
    }
    _adOpened = false;
    // Destroy raises OnDestroyCage, and RemoveCage then ends the ad state; with no near cage
    // nothing would be raised, so the state is ended directly.
    if (Cage* cage = _nearestCage.Get())
        cage->Destroy();
    else
        EndAdState();
}

void CagesController::EndAdState()
{
    // After a reward the dialog's callback has already resumed the game, so it is resumed here
    // just when it is still paused.
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
        game && game->GamePaused())
        game->PauseGame(false);
    // Lets Cycle leave its hold loop and begin the wait for the next cage.
    _adInProcess = false;
    _adOpened = false;
    if (UI::Components::AdComponents::CageButton* b = button.Get())
    {
        b->HideButton();
        b->ToggleTimer(false);
    }
    _isButtonVisible = false;
    // The pool may hand this very cage back next time: forget it, so the next cage near the player is a
    // new near cage with its press heard and its timer shown.
    _nearestCage = {};
    pressConnection.Disconnect();
}

void CagesController::RemoveCage(Cage* cage, bool withReward)
{
    (void)withReward;
    // The event is static and reports any cage, so the end of a cage other than the one put out
    // here is turned away.
    if (!cage || cage != static_cast<Cage*>(_spiderCage.Get()))
    {
        engine::Log::Warning("[CagesController] The end of a cage that is not out is ignored");
        return;
    }
    EndAdState();
    destroyConnection.Disconnect();
    for (CagePoint& point : _points)
        if (point.cage.Get() == cage) point.RemoveCage();
    if (PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance())
        pools->ReturnToPool<SpiderCage>(PoolingSystem::PoolType::Cage, _spiderCage.Get());
    _spiderCage = {};
}

void CagesController::OnDestroy()
{
    // OnDestroyCage is static and outlives this controller.
    destroyConnection.Disconnect();
    pressConnection.Disconnect();
}

} // namespace Cages
