// The timed ad offers of the game screen: which kinds are offered by the quest position and the player's
// level, their turns, and each rewarded outcome from the host (watched, closed early, not ready).

#include "game/ui/components/ads/AdIconController.h"
#include "engine/scene/SingleInstances.h"
#include "game/core/IHoleAdSettingsSource.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/services/ads/RewardAdsWrapper.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/RewardDialog.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "tests/game/ui/ads/AdWorld.h"
#include "tests/game/ui/dialogs/ScriptedAds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{

using Ads::RewardAd::AdIconController;
using Ads::RewardAd::RewardAdData;
using Ads::RewardAd::RewardAdType;
using UI::Components::AdComponents::AdIcon;

/// The hole-ad settings loader, ready from the start.
class ReadySettings : public engine::Component, public IHoleAdSettingsSource
{
    SILK_TYPE(ReadySettings)
public:
    // Registers under the interface during Awake. The fixture adds this component before any
    // controller, so the settings can be found by the time a controller starts.
    void Awake() override { engine::SingleInstances::Of(GetWorld()).Provide<IHoleAdSettingsSource>(*this); }
    bool Initialized() const override { return true; }
};

/// The player's model as the offers read it: its level and its level-ups.
class FakePlayerModel : public PlayerProgress::IPlayerParameters
{
public:
    // Raising OnLevelUp does not change this, so a test sets the new level first and then raises
    // the event.
    int32_t level = 1;
    int32_t Level() const override { return level; }
    int32_t GetStarterParameter(PlayerProgress::UpgradeParameter) const override { return 0; }
    int32_t GetParameterValue(PlayerProgress::UpgradeParameter) const override { return 0; }
    float DetectionRadius() const override { return 0.0f; }
    int32_t ArmySizeParameter() const override { return 0; }
};

// The sprite name carries the kind, which is how Shown() tells the offers apart; the glow is the
// same for every kind.
RewardAdData Data(RewardAdType type, int32_t defaultReward, float chance = 100.0f)
{
    RewardAdData data;
    data.rewardAdType = type;
    data.IconSprite = std::string("icon-") + Ads::RewardAd::RewardAdTypeName(type);
    data.GlowSprite = "glow";
    data.ShowChance = chance;
    data.defaultReward = defaultReward;
    return data;
}

/// The game screen current with its ad icon, the reward dialog, and a controller that starts after 1 s and
/// offers for 3 s, waits 5 s after an offer and 2 s after a turn without one.
class AdIconControllerTest : public silk::test::AdWorld
{
protected:
    // Builds everything but the controller, which is added later so that a test can first set the
    // quest position, the level and the wrapper's entries.
    AdIconControllerTest()
    {
        wrapper.AdsInterval = 5;
        wrapper.AdClickDuration = 3;
        wrapper.AdWaiterDelay = 2;
        // Tests address these entries by position: index 0 is the meat entry that one test erases,
        // index 3 the heal potion whose chance another changes. The order has to stay.
        wrapper.rewardsAdData = {Data(RewardAdType::MeatIcon, 30), Data(RewardAdType::MutagenIcon, 3),
                                 Data(RewardAdType::ExperienceIcon, 50),
                                 Data(RewardAdType::HealPotionIcon, 1, 99.0f)};
        // Level 3 gives 40 meat and level 4 gives 55. A kind without such a table gives its
        // defaultReward, as experience does with 50 at level 3.
        wrapper.rewardsAdData[0].rewards = {{3, 40}, {4, 55}};
        wrapper.OnGenerateReward.Add([this](RewardAdType type, int32_t count)
                                     { paid.emplace_back(type, count); });
        tw.Add<ReadySettings>("Settings");

        engine::RectTransform* screenRect = Element("GameScreen", nullptr, {1080, 1920});
        screen = screenRect->GetGameObject().AddComponent<UI::Screens::GameScreen>();
        screen->screenManager = &screens;
        icon = MakeIcon();
        screen->adIcon = icon;

        engine::GameObject& dialogObject = Element("RewardDialog", nullptr, {1080, 1920})->GetGameObject();
        engine::RectTransform* move = Element("Move", &dialogObject, {600, 600});
        dialog = dialogObject.AddComponent<UI::Dialogs::RewardDialog>();
        dialog->dialogsManager = &dialogs;
        // Well below the 1 s of real time that the tests allow the dialog for opening and again
        // for closing.
        dialog->animationDuration = 0.3f;
        dialog->movePart = &move->GetTransform();
        dialog->count =
            Element("Count", &move->GetGameObject(), {200, 80})->GetGameObject().AddComponent<engine::Text>();
        dialog->okButton = ButtonElement("Ok", &move->GetGameObject(), {200, 100});
        dialog->ads = &dialogAds;
        tw.Frame();
    }

    /// Starts the controller at the session's quest position and level.
    void StartOffers()
    {
        // The session's position and level have to be set before this call, and the controller's
        // fields before its first frame below.
        controller = tw.Add<AdIconController>("AdIcons");
        controller->startDelay = 1.0f;
        controller->rewardAdsWrapper = &wrapper;
        controller->dialogsManager = &dialogs;
        controller->screenManager = &screens;
        tw.Frame();
    }
    /// Plays until the first offer has been tried (after the start delay).
    void ToFirstOffer() { tw.AdvanceScaled(1.1); }
    /// The kind the icon shows, by its sprite.
    std::string Shown() const { return icon->icon.Get()->Sprite(); }
    bool Paused() const { return session->paused; }
    /// Frames until the condition holds, at most 20 s of game time; false when it never did.
    template <class F> bool Until(F&& condition)
    {
        // This is 20 s at 60 frames a second. The condition is tested before each frame, so one
        // that already holds costs no time, and once more after the last frame.
        for (int frame = 0; frame < 20 * 60; ++frame)
        {
            if (condition()) return true;
            tw.Frame();
        }
        return condition();
    }

    Ads::RewardAd::RewardAdsWrapper wrapper;
    UI::Screens::ScreenManager screens;
    UI::Dialogs::DialogsManager dialogs;
    silk::test::ScriptedAds dialogAds;
    UI::Screens::GameScreen* screen = nullptr;
    AdIcon* icon = nullptr;
    UI::Dialogs::RewardDialog* dialog = nullptr;
    AdIconController* controller = nullptr;
    std::vector<std::pair<RewardAdType, int32_t>> paid;
};

// Blocks and quests count from zero, so block 3 is the fourth. The expected kinds stand in the
// controller's own order, which the comparison checks too.
struct OfferCase
{
    int block;
    int quest;
    int level;
    std::vector<RewardAdType> kinds;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OfferCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const OfferCase& c, std::ostream* os)
{
    *os << "(" << c.block << ", " << c.quest << ") at level " << c.level;
}

// The base is already a fixture, so the parameter is mixed in through WithParamInterface.
class AdIconOffersTest : public AdIconControllerTest, public ::testing::WithParamInterface<OfferCase>
{
};

TEST_P(AdIconOffersTest, TheKindsFollowTheQuestPositionAndTheLevel)
{
    const OfferCase& c = GetParam();
    session->position = {c.block, c.quest};
    session->level = c.level;
    StartOffers();
    ToFirstOffer();
    EXPECT_EQ(controller->AdIconTypes(), c.kinds);
    // The check comes only about 0.1 s after the start delay, when the icon may still be scaling
    // in, so either state counts as shown.
    EXPECT_EQ(icon->IsAnimationActive() || icon->IsActive(), !c.kinds.empty())
        << "an offer shows when any kind is open";
}

using K = RewardAdType;
// Test names have to be unique and may not hold brackets or commas. The level is part of the name
// because position (0, 0) occurs at both level 1 and level 3.
std::string OfferName(const ::testing::TestParamInfo<OfferCase>& info)
{
    return "Block" + std::to_string(info.param.block) + "Quest" + std::to_string(info.param.quest) + "Level" +
           std::to_string(info.param.level);
}

// Neighbouring cases pin each threshold: meat opens at (1, 2), the heal potion at (2, 2) and
// mutagen at (3, 1). The block is compared first, so (2, 0) has meat although its quest is below
// 2. Experience depends on the level alone and opens at 3, even at (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Positions, AdIconOffersTest,
    ::testing::Values(OfferCase{0, 0, 1, {}}, OfferCase{1, 1, 2, {}}, OfferCase{1, 2, 1, {K::MeatIcon}},
                      OfferCase{2, 0, 1, {K::MeatIcon}}, OfferCase{2, 1, 2, {K::MeatIcon}},
                      OfferCase{2, 2, 1, {K::MeatIcon, K::HealPotionIcon}},
                      OfferCase{3, 0, 2, {K::MeatIcon, K::HealPotionIcon}},
                      OfferCase{3, 1, 2, {K::MeatIcon, K::MutagenIcon, K::HealPotionIcon}},
                      OfferCase{0, 0, 3, {K::ExperienceIcon}},
                      OfferCase{
                          4, 0, 5, {K::MeatIcon, K::MutagenIcon, K::HealPotionIcon, K::ExperienceIcon}}),
    OfferName);

TEST_F(AdIconControllerTest, AMeatChangePastTheSecondQuestAddsTheMeatOffer)
{
    session->position = {1, 1};
    StartOffers();
    ToFirstOffer();
    EXPECT_TRUE(controller->AdIconTypes().empty());
    session->position = {1, 2};
    // No frame runs between the events and the checks, so the list has to grow within the event
    // itself.
    session->meatChanged.Raise();
    session->meatChanged.Raise();
    EXPECT_EQ(controller->AdIconTypes(), std::vector<RewardAdType>{K::MeatIcon}) << "each kind once";
    session->mutagenChanged.Raise();
    EXPECT_EQ(controller->AdIconTypes().size(), 1u) << "mutagen waits for the fourth block";
}

// Sets the controller up by hand instead of through StartOffers, because playerModel has to be in
// place before the first frame too. The level then comes from the model: 2 adds nothing, 3 adds
// experience behind the meat, and a repeated event adds no second entry.
TEST_F(AdIconControllerTest, ALevelUpPastTwoAddsTheExperienceOffer)
{
    FakePlayerModel model;
    session->position = {1, 2};
    controller = tw.Add<AdIconController>("AdIcons");
    controller->startDelay = 1.0f;
    controller->rewardAdsWrapper = &wrapper;
    controller->dialogsManager = &dialogs;
    controller->screenManager = &screens;
    controller->playerModel = &model;
    tw.Frame();
    ToFirstOffer();
    EXPECT_EQ(controller->AdIconTypes(), std::vector<RewardAdType>{K::MeatIcon});
    model.level = 2;
    model.OnLevelUp.Raise();
    EXPECT_EQ(controller->AdIconTypes().size(), 1u);
    model.level = 3;
    model.OnLevelUp.Raise();
    model.OnLevelUp.Raise();
    EXPECT_EQ(controller->AdIconTypes(), (std::vector<RewardAdType>{K::MeatIcon, K::ExperienceIcon}));
}

TEST_F(AdIconControllerTest, OffersAlternateAndATimeOutAdvancesLikeAWatchedAd)
{
    session->position = {1, 2};
    session->level = 3;
    StartOffers();
    ToFirstOffer();
    EXPECT_EQ(Shown(), "icon-MeatIcon");
    EXPECT_EQ(icon->counter.Get()->GetText(), "40") << "the meat table's entry for level 3";
    // Outlasts the scale-in, the 3 s of AdClickDuration and the scale-out.
    tw.AdvanceScaled(3.8);
    EXPECT_FALSE(controller->AdInProcess()) << "the offer timed out";
    EXPECT_EQ(controller->AdIconIndex(), 1);
    // The 5 s of AdsInterval count from the offer's end, shortly before this point: 4.5 s more is
    // still inside them, and the further 1.0 s below passes them.
    tw.AdvanceScaled(4.5);
    EXPECT_FALSE(icon->IsActive() || icon->IsAnimationActive()) << "the interval after an offer";
    tw.AdvanceScaled(1.0);
    EXPECT_EQ(Shown(), "icon-ExperienceIcon");
    EXPECT_EQ(icon->counter.Get()->GetText(), "50");
}

// The quest position still lists meat, but without an entry there is nothing to show, so the index
// moves on. The turn is tried at about 1.0 s and the next is due 2 s later, at about 3.0 s: the
// checks at 1.1 + 1.8 = 2.9 s and 2.9 + 0.4 = 3.3 s lie on either side.
TEST_F(AdIconControllerTest, AKindWithoutRewardSettingsGivesItsTurnAway)
{
    wrapper.rewardsAdData.erase(wrapper.rewardsAdData.begin()); // no meat settings
    session->position = {1, 2};
    session->level = 3;
    StartOffers();
    ToFirstOffer();
    EXPECT_FALSE(controller->AdInProcess());
    EXPECT_EQ(controller->AdIconIndex(), 1) << "the meat turn passed";
    tw.AdvanceScaled(1.8);
    EXPECT_FALSE(icon->IsAnimationActive() || icon->IsActive()) << "a passed turn waits like no offer";
    tw.AdvanceScaled(0.4);
    EXPECT_TRUE(controller->AdInProcess());
    EXPECT_EQ(Shown(), "icon-ExperienceIcon");
}

// The amount is looked up twice: at level 3 for the dialog, which shows 40, and again at the
// confirmation, where level 4 gives 55.
TEST_F(AdIconControllerTest, AWatchedAdPaysTheRewardForTheLevelAtTheConfirmation)
{
    session->position = {1, 2};
    session->level = 3;
    StartOffers();
    ToFirstOffer();
    tw.AdvanceScaled(0.35);
    ASSERT_TRUE(icon->button.Get()->Click());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(host->Last("openAd")->args[0].AsText(), "box_mfzs");
    tw.Frame();
    EXPECT_TRUE(paid.empty());

    // The answer has to name the position that was opened, as one for any other finds no ad
    // waiting.
    AnswerAd("box_mfzs", 0);
    tw.Frame();
    EXPECT_EQ(dialog->count.Get()->GetText(), "40");
    session->level = 4; // levels up while the dialog shows
    tw.AdvanceReal(1.0);
    dialog->OkClick();
    tw.AdvanceReal(1.0);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].first, K::MeatIcon);
    EXPECT_EQ(paid[0].second, 55) << "the amount for the level at the confirmation";
    EXPECT_FALSE(Paused());
    EXPECT_FALSE(controller->AdInProcess());
    EXPECT_EQ(controller->AdIconIndex(), 1);
}

TEST_F(AdIconControllerTest, EveryOtherOutcomeEndsTheOfferWithoutAReward)
{
    session->position = {1, 2};
    session->level = 3;
    StartOffers();
    ToFirstOffer();
    struct Case
    {
        const char* what;
        bool ready;
        int answer;
    };
    int turn = 0;
    // The first two cases open the ad and get an answer that earns nothing. In the third the tap
    // finds no ready ad, so no answer is sent and its answer value goes unread.
    for (const Case& c : {Case{"closed early", true, 1}, Case{"not ready after all", true, -1},
                          Case{"not ready at the tap", false, 0}})
    {
        SCOPED_TRACE(c.what);
        tw.AdvanceScaled(0.35);
        ASSERT_TRUE(icon->IsActive());
        adReady = c.ready;
        tw.AdvanceReal(2.1); // past the ad manager's memory of the last ready answer
        ASSERT_TRUE(icon->button.Get()->Click());
        if (c.ready)
        {
            AnswerAd("box_mfzs", c.answer);
            tw.Frame();
        }
        EXPECT_TRUE(paid.empty());
        EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
        EXPECT_FALSE(Paused());
        EXPECT_FALSE(controller->AdInProcess());
        // Two kinds are open, so the index runs 1, 0, 1: an offer without a reward uses up its
        // turn as well.
        EXPECT_EQ(controller->AdIconIndex(), (++turn) % 2);
        adReady = true;
        tw.AdvanceScaled(5.1); // the interval, then the next offer
    }
}

// GetReward comes while the offer shows but has not been tapped, and the host's answer comes with
// no ad opened. The controller stops the first and the ad manager the second; each leaves a log
// line and pays nothing.
TEST_F(AdIconControllerTest, AnAnswerWithoutAnOpenedAdIsIgnored)
{
    session->position = {1, 2};
    StartOffers();
    ToFirstOffer();
    controller->GetReward();
    EXPECT_TRUE(tw.Log().Contains("AdIconController: a reward for an ad that was never opened is ignored"));
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    AnswerAd("box_mfzs", 0);
    tw.Frame();
    EXPECT_TRUE(paid.empty());
    EXPECT_TRUE(tw.Log().Contains("no ad is waiting")) << "the answer for a position nobody opened";
}

class HealPotionChanceTest : public AdIconControllerTest, public ::testing::WithParamInterface<float>
{
};

TEST_P(HealPotionChanceTest, TheHealPotionTurnFollowsItsChance)
{
    const float chance = GetParam();
    wrapper.rewardsAdData[3].ShowChance = chance;
    session->position = {2, 2}; // meat and the heal potion
    StartOffers();
    ToFirstOffer();
    ASSERT_EQ(controller->AdIconTypes(), (std::vector<RewardAdType>{K::MeatIcon, K::HealPotionIcon}));
    int potions = 0;
    for (int offer = 0; offer < 6; ++offer)
    {
        // Waiting for the icon to come up and then to go down counts each offer once. The 20 s
        // limit is well above both the 5 s interval and the 3 s countdown.
        ASSERT_TRUE(Until([&] { return icon->IsActive(); })) << "offer " << offer;
        if (Shown() == "icon-HealPotionIcon") ++potions;
        ASSERT_TRUE(Until([&] { return !icon->IsActive(); })); // it times out
    }
    // With 99 every second turn is the potion's; below 0 no draw is at most the chance, so the meat
    // comes every time.
    EXPECT_EQ(potions, chance >= 99.0f ? 3 : 0);
}

// The names are spelled out because values such as 99.0 and -1.0 contain characters that a test
// name may not.
INSTANTIATE_TEST_SUITE_P(Chances, HealPotionChanceTest, ::testing::Values(99.0f, -1.0f),
                         [](const ::testing::TestParamInfo<float>& info)
                         { return info.param >= 0.0f ? std::string("Always") : std::string("Never"); });

} // namespace
