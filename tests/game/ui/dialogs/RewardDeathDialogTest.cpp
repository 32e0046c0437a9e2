/*
 * Tests the reward dialog and the death dialog against scripted ads, with the clock moved by hand.
 * Both fixtures follow one pattern: build the objects, wire the dialog's fields, then play a frame
 * so that it starts. The common rule under test is that an outcome, be it the reward, the revival
 * or the loss, is announced after the dialog has hidden and not at the click. The death dialog's
 * bar fills are computed by a static function and are checked from a table without a scene.
 */
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/ui/dialogs/DeathDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/RewardDialog.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/game/ui/dialogs/ScriptedAds.h"

#include <gtest/gtest.h>

namespace
{

using silk::test::ScriptedAds;

// ---- Reward dialog ---------------------------------------------------------------------------------------

class RewardDialogTest : public silk::test::UiFixture
{
protected:
    static constexpr float D = 0.3f;

    RewardDialogTest()
    {
        engine::GameObject& object = Element("RewardDialog", nullptr, {1080, 1920})->GetGameObject();
        engine::RectTransform* move = Element("Move", &object, {600, 600});
        counter = Element("Counter", &move->GetGameObject(), {200, 80})
                      ->GetGameObject()
                      .AddComponent<engine::Text>();
        ok = ButtonElement("Ok", &move->GetGameObject(), {200, 100});
        dialog = object.AddComponent<UI::Dialogs::RewardDialog>();
        dialog->dialogsManager = &dialogs;
        dialog->animationDuration = D;
        dialog->movePart = &move->GetTransform();
        dialog->count = counter;
        dialog->counterObject = &counter->GetGameObject();
        dialog->okButton = ok;
        // The scripted ads replace real ones, so the native ad's opening and closing can be
        // counted.
        dialog->ads = &ads;
        tw.Frame();
    }

    UI::Dialogs::DialogsManager dialogs;
    ScriptedAds ads;
    engine::Text* counter = nullptr;
    engine::Button* ok = nullptr;
    UI::Dialogs::RewardDialog* dialog = nullptr;
};

TEST_F(RewardDialogTest, TheRewardIsGrantedOnlyOnceTheDialogHasHidden)
{
    int granted = 0;
    dialog->SetData("", "", 25, [&] { ++granted; });
    dialog->ShowDialog(nullptr);
    tw.AdvanceReal(3 * D);
    EXPECT_EQ(counter->GetText(), "25");
    EXPECT_EQ(ads.nativeOpened, 1);
    // The click closes the native ad at once, but the grant waits for the hide to end.
    dialog->OkClick();
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(ads.nativeClosed, 1);
    tw.AdvanceReal(3 * D);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

TEST_F(RewardDialogTest, ARescuedSpiderShowsNoCounter)
{
    // The dialog is not shown here: setting the data alone must switch the counter off. The null
    // action must be accepted too.
    dialog->SetSpiderData("", nullptr);
    EXPECT_FALSE(counter->GetGameObject().ActiveSelf());
}

// ---- Death dialog ----------------------------------------------------------------------------------------

struct FillCase
{
    // Experience is an absolute total, like the bounds of the level, and not an amount within the
    // level.
    int experience, min, max;
    float full, lost;
};

class DeathFillsTest : public ::testing::TestWithParam<FillCase>
{
};

TEST_P(DeathFillsTest, TheBarsShowTheProgressAndWhatADeathLeaves)
{
    const FillCase& c = GetParam();
    // The first value is the share of the level reached, the second the share left after a death.
    const auto [full, lost] = UI::Dialogs::DeathDialog::Fills(c.experience, c.min, c.max);
    EXPECT_FLOAT_EQ(full, c.full);
    EXPECT_FLOAT_EQ(lost, c.lost);
}

// 160 between 100 and 200 gives 60/100 = 0.6, and 0.25 less gives 0.35. For 120 the share is 0.2,
// and taking 0.25 would go below zero, so 0 is expected. A level with equal bounds, or with the
// maximum under the minimum, gives 0 for both instead of dividing by zero or turning negative.
INSTANTIATE_TEST_SUITE_P(Levels, DeathFillsTest,
                         ::testing::Values(FillCase{100, 100, 200, 0, 0},
                                           FillCase{160, 100, 200, 0.6f, 0.35f},
                                           FillCase{120, 100, 200, 0.2f, 0}, FillCase{300, 300, 300, 0, 0},
                                           FillCase{50, 300, 200, 0, 0}));

class DeathDialogTest : public silk::test::UiFixture
{
protected:
    static constexpr float D = 0.3f;

    DeathDialogTest()
    {
        engine::GameObject& object = Element("DeathDialog", nullptr, {1080, 1920})->GetGameObject();
        engine::RectTransform* body = Element("Body", &object, {800, 800});
        save = ButtonElement("Save", &body->GetGameObject(), {200, 100});
        loose = ButtonElement("Loose", &body->GetGameObject(), {200, 100});
        dialog = object.AddComponent<UI::Dialogs::DeathDialog>();
        dialog->dialogsManager = &dialogs;
        dialog->animationDuration = D;
        dialog->dialogRectTransform = body;
        dialog->saveButton = save;
        dialog->looseButton = loose;
        adSettings.LooseDelay = 4;
        dialog->rewardAdsWrapper = &adSettings;
        dialog->ads = &ads;
        // Each event adds a letter, so one string shows which events fired, how often and in what
        // order.
        saved = dialog->OnSave.Add([this] { events += 'S'; });
        lost = dialog->OnLoose.Add([this] { events += 'L'; });
        tw.Frame();
    }

    void Show()
    {
        dialog->ShowDialog(nullptr);
        tw.AdvanceReal(3 * D);
    }

    Ads::RewardAd::RewardAdsWrapper adSettings;
    UI::Dialogs::DialogsManager dialogs;
    ScriptedAds ads;
    engine::Button* save = nullptr;
    engine::Button* loose = nullptr;
    UI::Dialogs::DeathDialog* dialog = nullptr;
    std::string events;
    // Both connections come after the string their handlers append to, and so are destroyed before
    // it.
    engine::ScopedConnection saved;
    engine::ScopedConnection lost;
};

TEST_F(DeathDialogTest, WithoutAReadyAdOnlyTheLoseButtonGrowsInAfterItsDelay)
{
    Show();
    EXPECT_FALSE(save->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(loose->GetTransform().LocalScale().x, 0.0f);
    // The delay is the reward-ad settings' (4 s here, counted from the show, 3 D ago).
    tw.AdvanceReal(3.5f - 3 * D);
    // 0.9 s passed in Show and 2.6 s since, 3.5 s in all, still short of the 4 s delay.
    EXPECT_FLOAT_EQ(loose->GetTransform().LocalScale().x, 0.0f);
    // This reaches 4.3 s: the delay plus one duration for the button to grow to full size.
    tw.AdvanceReal(0.5f + D);
    EXPECT_FLOAT_EQ(loose->GetTransform().LocalScale().x, 1.0f);
}

struct ReviveCase
{
    const char* name;
    bool succeed;
    const char* events;
};

class DeathReviveTest : public DeathDialogTest, public ::testing::WithParamInterface<ReviveCase>
{
};

TEST_P(DeathReviveTest, TheRevivalPaysOnlyWhenTheAdDoes)
{
    // Set before the show, so that the dialog finds an ad and offers the save button.
    ads.ready = true;
    ads.succeed = GetParam().succeed;
    Show();
    EXPECT_TRUE(save->GetGameObject().ActiveSelf());
    // The scripted ad answers inside this call; the wait after it is for the hide alone.
    dialog->SaveClick();
    tw.AdvanceReal(3 * D);
    EXPECT_EQ(events, GetParam().events);
    // Comparing the whole list also proves that the ad was opened just once.
    EXPECT_EQ(ads.opened, std::vector<std::string>{"level_fail_mfzs"});
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
}

// A failed ad and one closed early share a case, as both arrive through the same failure callback.
INSTANTIATE_TEST_SUITE_P(Ads, DeathReviveTest,
                         ::testing::Values(ReviveCase{"Rewarded", true, "S"},
                                           ReviveCase{"FailedOrClosed", false, "L"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathDialogTest, AcceptingTheLossAnnouncesItOnceHidden)
{
    Show();
    dialog->LooseClick();
    // Nothing may be announced at the click itself.
    EXPECT_EQ(events, "");
    tw.AdvanceReal(3 * D);
    EXPECT_EQ(events, "L");
}

} // namespace
