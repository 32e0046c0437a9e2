// The settings in the real game scene: the game screen's button opens the dialog over a paused game, its
// switches and language arrows take effect and are stored, and closing it resumes the game; a hurt player
// sees the hit flash; an empty heal potion offers one for a rewarded ad.

#include "engine/l10n/Localization.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/player/components/PlayerHealth.h"
#include "game/ui/components/DamageOverlay.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/SettingsDialog.h"
#include "game/ui/dialogs/purchase/BuyHealPotionsDialog.h"
#include "game/ui/hud/HealPotion.h"
#include "game/ui/hud/Potions.h"
#include "game/ui/screens/GameScreen.h"
#include "tests/game/player/PlayerFixture.h"

namespace
{

using silk::test::PlayerFixture;
using UI::Dialogs::SettingsDialog;

// Each accessor looks its object up afresh and dereferences the result without a null check, so
// call them only after BootToIdle, as the tests below do.
class SettingsInGame : public PlayerFixture
{
protected:
    UI::Screens::GameScreen& Screen() { return *tw->FindObjectOfType<UI::Screens::GameScreen>(); }
    SettingsDialog& Dialog() { return *Spider()->dialogsManager->GetDialog<SettingsDialog>(); }
    bool Paused() { return GameManager::Instance()->GamePaused(); }
};

TEST_F(SettingsInGame, TheButtonOpensTheSettingsWhoseChoicesAreStoredAndClosingResumes)
{
    BootToIdle();
    ASSERT_NE(Screen().settingsButton.Get(), nullptr);
    ASSERT_TRUE(Screen().settingsButton->Click());
    // The click alone does not finish the opening, so up to 30 frames are run until the language
    // part is initialized; the label is read only after that.
    ASSERT_TRUE(FramesUntil([this] { return Dialog().IsLanguageInitialized(); }, 30));
    EXPECT_TRUE(Dialog().GetGameObject().ActiveInHierarchy());
    EXPECT_TRUE(Paused()) << "a stacked dialog pauses the game";
    EXPECT_EQ(Dialog().langLabel->GetText(), "English");

    ASSERT_TRUE(Dialog().soundToggle.toggleButton->Click());
    // The fallback of -1 tells a key that was never written from a stored 0: a switch that changed
    // on screen but saved nothing would read -1 here and fail.
    EXPECT_EQ(tw->Prefs().GetInt("audio-value", -1), 0);
    ASSERT_TRUE(Dialog().vibrationToggle.toggleButton->Click());
    EXPECT_EQ(tw->Prefs().GetInt("vibration-value", -1), 0);

    ASSERT_TRUE(Dialog().buttonLangNext->Click());
    EXPECT_EQ(Dialog().langLabel->GetText(), "Русский");
    EXPECT_EQ(tw->Prefs().GetInt(SettingsDialog::LocaleIndex, -1), 1);
    // The text is looked up through the localization service, not the dialog, so this shows that
    // the game's locale changed and not only the label and the stored index.
    EXPECT_EQ(tw->Service<engine::Localization>().GetLocalizedString("LocalizationTable", "Insufficient conditions"),
              "Недостаточно ресурсов");

    Frames(30);
    ASSERT_TRUE(Dialog().closeButton->Click());
    // Resuming may take some frames after the click, so the pause is polled for up to 60 of them
    // before the dialog's own active flag is checked.
    ASSERT_TRUE(FramesUntil([this] { return !Paused(); }, 60)) << "the last dialog closed resumes the game";
    EXPECT_FALSE(Dialog().GetGameObject().ActiveSelf());
}

TEST_F(SettingsInGame, AHurtPlayerSeesTheHitFlash)
{
    BootToIdle();
    UI::DamageOverlay* overlay = Screen().damageOverlay.Get();
    ASSERT_NE(overlay, nullptr);
    // The image has to start off, or finding it on after the hit would prove nothing.
    EXPECT_FALSE(overlay->overlayImage->GetGameObject().ActiveSelf());
    auto& health = *Spider()->playerHealth;
    // From full health this hurts without killing: with a maximum of 90 the change is -60, which
    // leaves 30. The multiplication comes first, since 2 / 3 on its own is 0 in integer
    // arithmetic.
    health.ChangeHealth(-(health.MaxHealth() * 2 / 3), false);
    // No frame runs between the hit and this check, so the overlay must react within ChangeHealth
    // itself.
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_TRUE(overlay->overlayImage->GetGameObject().ActiveSelf());
    Frames(30);
    EXPECT_FALSE(overlay->overlayImage->GetGameObject().ActiveSelf()) << "the flash ends by itself";
}

TEST_F(SettingsInGame, AnEmptyHealPotionOffersOneForARewardedAd)
{
    BootToIdle();
    auto* potion = dynamic_cast<UI::Potions::HealPotion*>(
        (*UI::Potions::Potions::Instance())[UI::Potions::PotionType::Heal]);
    ASSERT_NE(potion, nullptr);
    GameManager& game = *GameManager::Instance();
    // Taking away the present count reaches zero from whatever the game started with, and the next
    // line expects the potion on screen to follow without a frame in between.
    game.ChangeHealPotionsCount(-game.HealPotions());
    ASSERT_EQ(potion->count, 0);

    // The handler is called directly instead of through a click; with a count of 0 it must open
    // the offer.
    potion->OnPotionUsed();
    auto* offer = Spider()->dialogsManager->GetDialog<UI::Dialogs::PurchaseDialogs::BuyHealPotionsDialog>();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(offer->GetGameObject().ActiveInHierarchy());
    Frames(30);
    ASSERT_TRUE(offer->adButton->Click());
    // The desktop host answers the ad after a real second; the game waits paused.
    ASSERT_TRUE(FramesUntil([&] { return game.HealPotions() == 1; }, 600));
    // The reward and the end of the pause are waited for separately, because the count can change
    // before the game has resumed.
    ASSERT_TRUE(FramesUntil([this] { return !Paused(); }, 120));
    EXPECT_FALSE(offer->GetGameObject().ActiveSelf());
    EXPECT_EQ(potion->count, 1);
}

} // namespace
