#pragma once

#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/saves/IMutationTree.h"
#include "game/ui/dialogs/SimpleDialogWithTransition.h"

namespace Ads::RewardAd
{
class RewardAdsWrapper;
}

namespace UI::Dialogs
{

class AdCalls;

/// Shown when the player's spider dies: the experience the death costs, a revival for a rewarded ad, and
/// the button that accepts the loss, which grows in after a delay.
class DeathDialog : public SimpleDialogWithTransition
{
    SILK_TYPE(DeathDialog)

    /// The rewarded placement of the revival.
    static constexpr const char* REVIVE_AD = "level_fail_mfzs";
    /// The share of the level's span a death costs.
    static constexpr float LOSS_SHARE = 0.25f;

    /// The level and experience source.
    Saves::IMutationTree* playerMutations = nullptr;
    /// The reward-ad settings: the seconds before the lose button grows in.
    Ads::RewardAd::RewardAdsWrapper* rewardAdsWrapper = nullptr;
    /// The player's level.
    engine::Handle<engine::Text> levelNumber;
    /// The progress within the level.
    engine::Handle<engine::Image> progressFull;
    /// Its blinking red copy.
    engine::Handle<engine::Image> progressFullRed;
    /// The progress that stays after the death.
    engine::Handle<engine::Image> progressLost;
    /// Revives for an ad.
    engine::Handle<engine::Button> saveButton;
    /// Accepts the loss.
    engine::Handle<engine::Button> looseButton;

    /// The player chose the revival and the ad paid it.
    engine::Event<> OnSave;
    /// The player accepted the loss (or the ad did not pay).
    engine::Event<> OnLoose;

    template <class V> void Fields(V& v)
    {
        SimpleDialogWithTransition::Fields(v);
        v("playerMutations", playerMutations);
        v("rewardAdsWrapper", rewardAdsWrapper);
        v("levelNumber", levelNumber);
        v("progressFull", progressFull);
        v("progressFullRed", progressFullRed);
        v("progressLost", progressLost);
        v("saveButton", saveButton);
        v("looseButton", looseButton);
    }

    /// The ad calls (the game's ad manager unless set).
    AdCalls* ads = nullptr;

    /// Wires both buttons.
    void Init() override;
    /// The show, the native ad, then the display of the loss.
    void ShowDialog(Action onEnd) override;
    /// Closes the native ad and stops the blink, then hides.
    void Hide(Action end) override;
    /// Asks for the revival ad.
    void SaveClick();
    /// Hides, then OnLoose.
    void LooseClick();
    void OnDestroy() override;

    /// The fills of the progress now and of what stays after the death, for an experience within a level
    /// spanning min to max (both 0 when the span is 0 or less).
    static std::pair<float, float> Fills(int32_t experience, int32_t min, int32_t max);

private:
    void Rewarded();
    AdCalls& Ads() const;
};

} // namespace UI::Dialogs
