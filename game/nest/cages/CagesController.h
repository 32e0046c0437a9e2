#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/nest/cages/CagePoint.h"

#include <vector>

namespace Ads::RewardAd
{
class RewardAdsWrapper;
}

namespace UI::Components::AdComponents
{
class CageButton;
}

namespace UI::Dialogs
{
class DialogsManager;
}

namespace Cages
{

class SpiderCage;

/// From time to time puts a caged spider at one of the cage points. While the player is near, a
/// rewarded-ad button floats over it with the cage's time left; a watched ad and a confirmed reward dialog
/// open the cage and the spider joins the army. A cage whose time runs out, or whose ad fails or is closed
/// early, vanishes without reward.
class CagesController : public engine::Component
{
    SILK_TYPE(CagesController)

    /// The rewarded placement of the cages.
    static constexpr const char* AD_PLACEMENT = "buff_mfzs";
    /// The quest block from which cages come.
    static constexpr int MIN_QUEST_BLOCK = 2;
    /// The player level above which cages come.
    static constexpr int MIN_PLAYER_LEVEL = 1;

    /// The rewarded-ad settings (the cage timings).
    Ads::RewardAd::RewardAdsWrapper* rewardAdsWrapper = nullptr;
    /// The dialog registry (the reward dialog).
    UI::Dialogs::DialogsManager* dialogsManager = nullptr;
    /// The player's transform (the player's from the units registry when not set).
    engine::Handle<engine::Transform> playerTransform;
    /// The cage points.
    std::vector<engine::Handle<engine::Transform>> cagePoints;
    /// The floating ad button.
    engine::Handle<UI::Components::AdComponents::CageButton> button;
    /// Distance within which a cage counts as near (its timer shows).
    float timerShowDistance = 14.0f;
    /// Distance within which the button itself shows.
    float buttonShowDistance = 8.0f;

    template <class V> void Fields(V& v)
    {
        v("rewardAdsWrapper", rewardAdsWrapper);
        v("dialogsManager", dialogsManager);
        v("playerTransform", playerTransform);
        v("cagePoints", cagePoints);
        v("button", button);
        v("timerShowDistance", timerShowDistance);
        v("buttonShowDistance", buttonShowDistance);
        v("_adInProcess", _adInProcess);
        v("_isButtonVisible", _isButtonVisible);
    }

    /// The cage out in the world, or null.
    SpiderCage* CurrentCage() const;
    /// The near cage the button belongs to, or null.
    Cage* NearestCage() const { return _nearestCage.Get(); }
    /// Whether a cage is out.
    bool AdInProcess() const { return _adInProcess; }
    /// The cage points.
    const std::vector<CagePoint>& Points() const { return _points; }

    /// Tries to put a cage out; true when one came out.
    bool TrySpawnCage();
    /// Follows the nearest cage with the button (each frame while a cage is out).
    void UpdateButton();
    /// The button's press: the near cage stops expiring, the game pauses and the ad opens.
    void ShowAd();
    /// The ad was watched: the reward dialog (ignored, with a console line, when no ad was opened).
    void GetReward();
    /// The ad failed, was closed early or was not ready: the near cage goes.
    void RewardAdFailOrClose();
    /// A cage ended: the ad state ends and the cage goes back to the pool.
    void RemoveCage(Cage* cage, bool withReward);

    /// Makes the points and starts the cycle.
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Cycle();
    engine::Transform* Player();
    void EndAdState();

    engine::ScopedConnection destroyConnection;
    engine::ScopedConnection pressConnection;
    engine::Handle<SpiderCage> _spiderCage;
    engine::Handle<Cage> _nearestCage;
    std::vector<CagePoint> _points;
    bool _adInProcess = false;
    bool _adOpened = false;
    bool _isButtonVisible = false;
};

} // namespace Cages
