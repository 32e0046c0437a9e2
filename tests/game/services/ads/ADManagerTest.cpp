/*
 * Drives the ad manager against a scripted host and checks which callbacks run, how often and with
 * what result. A test opens a position, posts the host's answer as a message, and plays a frame,
 * since posted answers are only expected to arrive there. The fixture's flags stand for the host's
 * readiness and level gate, so they are set before the call that asks for them.
 */
#include "game/services/ads/ADManager.h"
#include "engine/audio/AudioSystem.h"
#include "tests/game/services/ads/AdsFixture.h"

#include <string>
#include <vector>

namespace
{

using silk::test::AdsFixture;

class ADManagerTest : public AdsFixture
{
protected:
    Oru::ADManager& Ads() { return *Oru::ADManager::Instance(); }
    engine::AudioSystem& Audio() { return tw->Service<engine::AudioSystem>(); }

    struct Outcome
    {
        Oru::ADResult result;
        bool hadRecord;
    };
    // The callback holds a reference to the vector, so the vector must outlive the opening. Only
    // the presence of the record is kept, not its pointer.
    Oru::ADCallback Record(std::vector<Outcome>& into)
    {
        return [&into](Oru::ADResult result, const Oru::ADParam* param) {
            into.push_back({result, param != nullptr});
        };
    }
};

TEST_F(ADManagerTest, APositionThatIsNotReadyAnswersInsideTheCallWithoutARecord)
{
    adReady = false;
    std::vector<Outcome> outcomes;
    Ads().OpenAd("dj_mfzs", Record(outcomes), nullptr);
    // No frame has been played, so this one outcome must come from within OpenAd itself.
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, Oru::ADResult::NotReady);
    EXPECT_FALSE(outcomes[0].hadRecord);
    EXPECT_EQ(host->Count("openAd"), 0);
    EXPECT_FALSE(Audio().IsPaused());
}

TEST_F(ADManagerTest, TheBannerOpensEvenWhenTheHostSaysItIsNotReady)
{
    adReady = false;
    Ads().OpenAd("banner", nullptr, nullptr);
    EXPECT_EQ(host->Count("openAd"), 1);
    // A null callback adds no entry to the waiting list, although the ad did open.
    EXPECT_EQ(Ads().PendingCallbacks("banner"), 0u);
}

TEST_F(ADManagerTest, OneAnswerCallsEveryCallbackOfItsPositionOnceAndRestoresTheAudio)
{
    std::vector<Outcome> first, second;
    Ads().OpenAd("dj_mfzs", Record(first), nullptr);
    EXPECT_TRUE(Audio().IsPaused()) << "audio is muted while a callback ad plays";
    Ads().OpenAd("dj_mfzs", Record(second), nullptr);
    EXPECT_EQ(Ads().PendingCallbacks("dj_mfzs"), 2u);

    AnswerAd("dj_mfzs", 0);
    Frame();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].result, Oru::ADResult::Success);
    EXPECT_TRUE(first[0].hadRecord);
    EXPECT_FALSE(Audio().IsPaused());

    // The first answer emptied the position's list, so a second one finds nobody to call.
    AnswerAd("dj_mfzs", 0);
    Frame();
    EXPECT_EQ(first.size(), 1u) << "called at most once per opening";
}

TEST_F(ADManagerTest, MapsTheHostsResultCodesAndDropsAnswersNobodyWaitsFor)
{
    struct Case
    {
        int code;
        Oru::ADResult result;
    };
    // 0 and 1 have results of their own; 7 and -1 show that a code outside these two becomes
    // NotReady.
    for (const Case c : {Case{0, Oru::ADResult::Success}, Case{1, Oru::ADResult::Failed},
                         Case{7, Oru::ADResult::NotReady}, Case{-1, Oru::ADResult::NotReady}})
    {
        std::vector<Outcome> outcomes;
        Ads().OpenAd("fast_mfzs", Record(outcomes), nullptr);
        // Posted first with the same code: if positions were mixed up, the waiting callback would
        // run twice.
        AnswerAd("other_position", c.code);
        AnswerAd("fast_mfzs", c.code);
        Frame();
        ASSERT_EQ(outcomes.size(), 1u) << c.code;
        EXPECT_EQ(outcomes[0].result, c.result) << c.code;
    }
}

TEST_F(ADManagerTest, MalformedOrSplitAnswersAreIgnored)
{
    std::vector<Outcome> outcomes;
    Ads().OpenAd("box_mfzs", Record(outcomes), nullptr);
    host->Post({"ADManager", "VideoCallBack", "a#b#c#d#e#f"});
    host->Post({"ADManager", "VideoCallBack", "{not json"});
    // Nested deep enough to overflow the stack if it were read.
    host->Post(
        {"ADManager", "VideoCallBack",
         "{\"x\": " + std::string(100000, '[') + std::string(100000, ']') + ", \"adName\": \"box_mfzs\"}"});
    Frame();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(Ads().PendingCallbacks("box_mfzs"), 1u);
    // The callback was still registered, so a well-formed answer reaches it: code 1 gives Failed.
    AnswerAd("box_mfzs", 1);
    Frame();
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].result, Oru::ADResult::Failed);
}

TEST_F(ADManagerTest, TheStartAnswerCallsTheStartCallbackWithItsFlag)
{
    std::vector<std::pair<bool, std::string>> starts;
    Ads().OpenAd("load_msg", nullptr,
                 [&](bool play, const std::string& name) { starts.emplace_back(play, name); });
    // The message is the flag, a '#', then the position name.
    host->Post({"ADManager", "AdStart", "false#load_msg"});
    Frame();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_FALSE(starts[0].first);
    EXPECT_EQ(starts[0].second, "load_msg");

    Ads().OpenAd("load_msg", nullptr,
                 [&](bool play, const std::string& name) { starts.emplace_back(play, name); });
    host->Post({"ADManager", "AdStart", "true#load_msg"});
    Frame();
    // Two entries after two openings: the first callback does not run again on the second answer.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_TRUE(starts[1].first);
}

TEST_F(ADManagerTest, AskingTheLevelGatePassesThePositionAndLevel)
{
    levelGate = false;
    EXPECT_FALSE(Ads().IsAdBeOpenInLevel("active_plaqueB", 12));
    const auto* call = host->Last("isAdBeOpenInLevel");
    // Last gives a pointer that is null if the call never happened, so this must stop the test
    // before args are read.
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->args[0].AsText(), "active_plaqueB");
    EXPECT_EQ(call->args[1].AsInt32(), 12);
}

} // namespace
