/*
 * Shows what a death costs and lets the player choose between a revival for an ad and the loss.
 * ShowDialog sets the bar fills, starts the blink and delays the lose button. SaveClick leads
 * through the ad to Rewarded, or to LooseClick when the ad does not pay. Hide stops the blink and
 * closes the native ad, so the closing paths have to go through it.
 */
#include "game/ui/dialogs/DeathDialog.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/AdCalls.h"
#include "game/ui/dialogs/DialogsManager.h"

#include <string>

namespace UI::Dialogs
{

SILK_REGISTER_COMPONENT(DeathDialog);

AdCalls& DeathDialog::Ads() const
{
    return ads ? *ads : AdCalls::Default();
}

void DeathDialog::Init()
{
    if (engine::Button* b = saveButton.Get()) b->AddListener(this, [this] { SaveClick(); });
    if (engine::Button* b = looseButton.Get()) b->AddListener(this, [this] { LooseClick(); });
}

std::pair<float, float> DeathDialog::Fills(int32_t experience, int32_t min, int32_t max)
{
    // Widened to double before subtracting, so limits at the far ends of int32_t cannot overflow.
    const double span = static_cast<double>(max) - min;
    if (span <= 0) return {0.0f, 0.0f};
    const double gained = static_cast<double>(experience) - min;
    // What stays is the gain minus a quarter of the span, cut to a whole number and never below
    // zero. For 180 in a level from 100 to 200, 80 is gained and 55 stays, so the fills are 0.8
    // and 0.55. At 120 the gain of 20 is under the 25 lost, so the second fill is 0.
    const double lost = gained > LOSS_SHARE * span
                            ? static_cast<double>(static_cast<int64_t>(gained - LOSS_SHARE * span))
                            : 0.0;
    return {static_cast<float>(gained / span), static_cast<float>(lost / span)};
}

void DeathDialog::ShowDialog(Action onEnd)
{
    SimpleDialogWithTransition::ShowDialog(std::move(onEnd));
    Ads().OpenNativeAd();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    if (playerMutations)
    {
        if (engine::Text* t = levelNumber.Get()) t->SetText(std::to_string(playerMutations->Level()));
        const auto [full, lost] =
            Fills(playerMutations->CurrentExperience(), playerMutations->MinLevelExperience(),
                  playerMutations->MaxLevelExperience());
        if (engine::Image* i = progressFull.Get()) i->SetFillAmount(full);
        if (engine::Image* i = progressFullRed.Get()) i->SetFillAmount(full);
        if (engine::Image* i = progressLost.Get()) i->SetFillAmount(lost);
    }
    if (engine::Image* red = progressFullRed.Get())
    {
        engine::Handle<engine::Image> handle(red);
        // Loops without end between the current alpha and 0, so it has to be killed: the image is
        // set as the target for Hide to find it by.
        tweens
            .To<float>([handle] { return handle ? handle->Alpha() : 0.0f; },
                       [handle](const float& a)
                       {
                           if (engine::Image* image = handle.Get())
                           {
                               engine::Color c = image->GetColor();
                               c.a = a;
                               image->SetColor(c);
                           }
                       },
                       0.0f, animationDuration)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(red)
            .SetUnscaled();
    }
    if (engine::Button* b = saveButton.Get()) b->GetGameObject().SetActive(Ads().IsAdReady(REVIVE_AD));
    if (engine::Button* b = looseButton.Get())
    {
        engine::Transform& t = b->GetTransform();
        // The button starts at zero size and the tween holds it there for LooseDelay seconds
        // before it grows, so the revival is the first choice on screen when an ad is ready.
        t.SetLocalScale(engine::Vector3(0, 0, 0));
        tweens.Scale(t, 1.0f, animationDuration)
            .SetDelay(static_cast<float>(Ads::RewardAd::RewardAdsWrapper::OrDefaults(rewardAdsWrapper).LooseDelay))
            .SetEase(engine::Ease::OutSine)
            .SetUnscaled();
    }
}

void DeathDialog::Hide(Action end)
{
    Ads().CloseNativeAd();
    if (engine::Image* red = progressFullRed.Get()) engine::TweenManager::Of(GetWorld()).KillByTarget(red);
    SimpleDialogWithTransition::Hide(std::move(end));
}

void DeathDialog::SaveClick()
{
    engine::Handle<DeathDialog> self(this);
    Ads().OpenAd(
        REVIVE_AD,
        [self]
        {
            if (DeathDialog* dialog = self.Get()) dialog->Rewarded();
        },
        [self]
        {
            // An ad that fails or is closed early accepts the loss.
            if (DeathDialog* dialog = self.Get()) dialog->LooseClick();
        });
}

void DeathDialog::Rewarded()
{
    // Raised before the hide starts, so listeners of OnSave run while the dialog is still up;
    // OnLoose, by contrast, waits for the hide to end.
    OnSave.Raise();
    HideDialog();
}

void DeathDialog::LooseClick()
{
    engine::Handle<DeathDialog> self(this);
    Hide(
        [self]
        {
            if (DeathDialog* dialog = self.Get()) dialog->OnLoose.Raise();
        });
}

void DeathDialog::OnDestroy()
{
    if (engine::Button* b = saveButton.Get()) b->RemoveAllListeners();
    if (engine::Button* b = looseButton.Get()) b->RemoveAllListeners();
}

} // namespace UI::Dialogs
