#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/services/ads/RewardAdType.h"

#include <cstdint>
#include <vector>

namespace PlayerProgress
{
class IPlayerParameters;
}

namespace UI::Components::AdComponents
{
class AdIcon;
}

namespace UI::Dialogs
{
class DialogsManager;
}

namespace UI::Screens
{
class GameScreen;
class ScreenManager;
} // namespace UI::Screens

namespace Ads::RewardAd
{

class RewardAdsWrapper;

/// The timed ad offer of the game screen: once the game has loaded and the player has come far enough, it
/// offers the kinds of reward in turn (meat, mutagen, experience, a heal potion by chance) while the ad
/// placement is ready; a watched ad shows the reward dialog, whose confirmation hands the reward to the
/// resources generator through the rewarded-ad settings.
class AdIconController : public engine::Component
{
    SILK_TYPE(AdIconController)

    /// The rewarded placement of the offers.
    static constexpr const char* AD_PLACEMENT = "box_mfzs";

    /// Seconds of game time before the first offer.
    float startDelay = 10.0f;
    /// The rewarded-ad settings.
    RewardAdsWrapper* rewardAdsWrapper = nullptr;
    /// The player's model (its level and its level-ups).
    PlayerProgress::IPlayerParameters* playerModel = nullptr;
    /// The dialog registry (the reward dialog).
    UI::Dialogs::DialogsManager* dialogsManager = nullptr;
    /// The screen registry (the offer shows on the game screen only).
    UI::Screens::ScreenManager* screenManager = nullptr;

    template <class V> void Fields(V& v)
    {
        v("startDelay", startDelay);
        v("rewardAdsWrapper", rewardAdsWrapper);
        v("playerModel", playerModel);
        v("dialogsManager", dialogsManager);
        v("screenManager", screenManager);
        v("_adIconTypes", _adIconTypes);
        v("_adIconIndex", _adIconIndex);
        v("_adInProcess", _adInProcess);
        v("_adOpened", _adOpened);
    }

    /// The kinds offered in turn.
    const std::vector<RewardAdType>& AdIconTypes() const { return _adIconTypes; }
    /// The index of the kind offered next.
    int AdIconIndex() const { return _adIconIndex; }
    /// Whether an offer or its ad is under way.
    bool AdInProcess() const { return _adInProcess; }

    /// Tries to show the offer of the kind at the index; true when it shows. A kind without reward settings
    /// is passed over (the turn counts as no offer).
    bool TryShowAd();
    /// The icon's tap: the game pauses and the ad opens.
    void AdIconClicked();
    /// The ad was watched: the reward dialog shows the reward (ignored, with a console line, when no ad
    /// of the offer is open).
    void GetReward();
    /// The offer is over (ad watched and confirmed, failed or not ready): the game resumes, next kind.
    void RewardAdEnded();
    /// The icon's time ran out: next kind.
    void AdTimerExpired();

    /// Follows the counts and the level and starts the offers' cycle.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Cycle();
    void FillTypes();
    void AddType(RewardAdType type);
    void MeatChanged();
    void MutagenChanged();
    void LevelChanged();
    void Advance();
    void ApplyHealPotionChance();
    void StopListeningToIcon();
    int32_t PlayerLevel() const;
    UI::Screens::GameScreen* CurrentGameScreen() const;
    UI::Components::AdComponents::AdIcon* Icon() const;

    engine::ConnectionSet connections;
    engine::ScopedConnection clickConnection;
    engine::ScopedConnection expireConnection;
    engine::Handle<UI::Components::AdComponents::AdIcon> _adIcon;
    std::vector<RewardAdType> _adIconTypes;
    int _adIconIndex = 0;
    bool _adInProcess = false;
    bool _adOpened = false;
};

} // namespace Ads::RewardAd
