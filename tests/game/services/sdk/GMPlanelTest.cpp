/*
 * Exercises the GMPlanel, in developer builds only, through its effects on the ad manager, the
 * preferences, the time scale and GlobalDate. Being shown holds one close on the push view, and
 * hiding gives it back. SkipLevel and CleanUp both let time run and hide the panel, but SkipLevel
 * does so only when the typed level is accepted.
 */
#if SILK_DEVELOPER_BUILD

#include "game/services/sdk/GMPlanel.h"

#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/sdk/GlobalDate.h"
#include "tests/game/services/ads/AdsFixture.h"

#include <string>

namespace
{

class GMPlanelTest : public silk::test::AdsFixture
{
protected:
    GMPlanelTest()
    {
        // Comes first because activating the panel below already counts a close on this manager.
        ads = tw.Add<NativeAdManger>("AdManager");
        engine::GameObject* object = tw->CreateGameObject("GM");
        // Kept inactive until the level field is assigned, so the panel is not enabled half wired.
        object->SetActive(false);
        panel = object->AddComponent<GMPlanel>();
        input = object->AddComponent<engine::InputField>();
        panel->level = input;
        object->SetActive(true);
    }

    bool Shown() { return panel->GetGameObject().ActiveSelf(); }

    NativeAdManger* ads = nullptr;
    GMPlanel* panel = nullptr;
    engine::InputField* input = nullptr;
};

// closePushPanel is a count, not a flag. It goes 1 with the panel shown, 2 after ClosePushView, 1
// when the panel hides, 0 after OpenPushView, and 1 when it is shown again.
TEST_F(GMPlanelTest, ThePushViewIsClosedWhileThePanelIsShownAndNestsWithOtherCloses)
{
    EXPECT_EQ(ads->closePushPanel, 1);
    ads->ClosePushView();
    panel->GetGameObject().SetActive(false);
    EXPECT_EQ(ads->closePushPanel, 1) << "the other close is still in force";
    ads->OpenPushView();
    EXPECT_EQ(ads->closePushPanel, 0);
    panel->GetGameObject().SetActive(true);
    EXPECT_EQ(ads->closePushPanel, 1);
}

TEST_F(GMPlanelTest, SkipLevelAcceptsOnlyAWholeNumberAboveZero)
{
    struct Case
    {
        const char* text;
        bool accepted;
        const char* tip;
    };
    // Spaces around a number are allowed. 0 and -4 are numbers but too low, so they bring up the
    // tip; text that is no whole number, or 99999999999, which does not fit 32 bits, is refused
    // without one.
    const Case cases[] = {
        {"3", true, ""},     {" 12 ", true, ""}, {"0", false, GMPlanel::TIP_LEVEL_TOO_LOW},
        {"-4", false, GMPlanel::TIP_LEVEL_TOO_LOW}, {"", false, ""}, {"2.5", false, ""},
        {"abc", false, ""}, {"99999999999", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string("level \"") + c.text + "\"");
        // An accepted row hides the panel, so it is shown again for the next one.
        panel->GetGameObject().SetActive(true);
        ads->cur_tip.clear();
        tw->GetTime().SetTimeScale(0);
        // An accepted level flips noAd instead of setting it, and the flag carries over from row
        // to row, so the expected value is worked out from the one before the call.
        const bool noAd = GlobalDate::Current().noAd;
        input->SetText(c.text);
        panel->SkipLevel();
        EXPECT_EQ(Shown(), !c.accepted);
        EXPECT_EQ(GlobalDate::Current().noAd, c.accepted ? !noAd : noAd);
        EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), c.accepted ? 1.0f : 0.0f);
        EXPECT_EQ(ads->cur_tip, c.tip);
    }
}

TEST_F(GMPlanelTest, CleanUpWipesThePreferencesLetsTimeRunAndHides)
{
    tw->Prefs().SetInt("Level", 7);
    tw->Prefs().SetString("FriendsData", "{}");
    tw->GetTime().SetTimeScale(0);
    panel->CleanUp();
    EXPECT_FALSE(tw->Prefs().HasKey("Level"));
    EXPECT_FALSE(tw->Prefs().HasKey("FriendsData"));
    EXPECT_FLOAT_EQ(tw->GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(ads->closePushPanel, 0) << "hiding ends the panel's close";
}

} // namespace

#endif
