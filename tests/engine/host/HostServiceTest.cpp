/*
 * Exercises the two directions of traffic between the game and its host: calls from the game into
 * a host class, and answers the host posts back to objects by name. A ScriptedHost stands at the
 * far end, so a test can script results, failures and posted answers. Posted answers wait in a
 * queue until a frame of the world delivers them, which is why the tests post first, run a frame
 * and only then look at the received list. Calls return or throw at once and leave a record that
 * can be queried or written to a log.
 */
#include "engine/host/HostService.h"
#include "engine/host/ScriptedHost.h"
#include "engine/json/Json.h"
#include "tests/engine/host/HostTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

using engine::HostAnswer;
using engine::HostArgs;
using engine::HostService;
using engine::HostType;
using engine::HostValue;
using engine::LogLevel;
using engine::ScriptedHost;
using silk::test::AnswerInbox;
using silk::test::ReceivedAnswer;

constexpr const char* BRIDGE = "test.Bridge";

// A world with a scripted host that offers one bridge class, and receivers on the objects the test names.
class HostServiceFixture : public ::testing::Test
{
protected:
    HostServiceFixture()
    {
        // The service takes ownership of the host. The raw pointer is kept so that tests can go on
        // scripting it after the move.
        auto owned = std::make_unique<ScriptedHost>(std::vector<std::string>{BRIDGE});
        host = owned.get();
        Service().Install(std::move(owned));
    }

    HostService& Service() { return HostService::Of(tw.World()); }

    // Makes a new object at each call, even for a name already in use; some tests rely on having
    // several objects of one name. All inboxes write to the same list, so its order is the order
    // of delivery across objects.
    AnswerInbox* Inbox(const std::string& name)
    {
        auto* inbox = tw.Add<AnswerInbox>(name);
        inbox->received = &received;
        return inbox;
    }

    engine::HostClassRef Bridge() { return Service().FindClass(BRIDGE); }

    // Must stay declared before the world. Members are destroyed in reverse order, so the world
    // and the inboxes that point at this list go first.
    std::vector<ReceivedAnswer> received;
    silk::test::TestWorld tw;
    ScriptedHost* host = nullptr;
};

TEST_F(HostServiceFixture, AnAnswerSentDuringACallArrivesInPhaseOneOfTheNextFrame)
{
    Inbox("CoreManager");
    host->On("initGameConfig",
             [&](const HostArgs&)
             {
                 host->Post({"CoreManager", "Ping", "0"});
                 return HostValue();
             });
    tw.Frame();
    // Read before the call, since the answer is posted from inside it. Delivery is then expected
    // at exactly this number plus one, in the Deliveries phase.
    const int64_t callFrame = tw->GetTime().FrameCount();
    Service().CallStatic(Bridge(), "initGameConfig", {int32_t{1}});
    EXPECT_TRUE(received.empty()) << "never inside the call that caused it";

    tw.Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "0");
    EXPECT_EQ(received[0].frame, callFrame + 1);
    EXPECT_EQ(received[0].phase, engine::FramePhase::Deliveries);
}

TEST_F(HostServiceFixture, AnswersGoOnlyToTheObjectOfThatExactName)
{
    // Two near misses, one differing only in case and one only by a suffix, are added before the
    // real target, so a loose comparison would reach them first.
    Inbox("coremanager");
    Inbox("CoreManager (1)");
    Inbox("CoreManager");
    host->Post({"CoreManager", "Ping", "x"});
    tw.Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].object, "CoreManager");
}

TEST_F(HostServiceFixture, AnInactiveOrDyingObjectOfThatNameIsPassedOver)
{
    // Three objects share the name. The first is inactive and the second is marked for destruction
    // before the frame runs, so one answer must skip both and reach the third, and must not be
    // delivered twice.
    Inbox("ADManager")->GetGameObject().SetActive(false);
    AnswerInbox* dying = Inbox("ADManager");
    Inbox("ADManager");
    tw->Destroy(&dying->GetGameObject());
    host->Post({"ADManager", "Ping", "1"});
    tw.Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].object, "ADManager");
}

TEST_F(HostServiceFixture, AnUnknownTargetLogsOneWarningAndTheRestStillArrive)
{
    Inbox("TjManager");
    // The answer without a target is posted first, so the arrival of "b" shows that delivery went
    // on after the warning.
    host->Post({"NoSuchManager", "Ping", "a"});
    host->Post({"TjManager", "Ping", "b"});
    tw.Frame();
    EXPECT_EQ(tw.Log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(tw.Log().Contains("no object named 'NoSuchManager'", LogLevel::Warning));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "b");
}

TEST_F(HostServiceFixture, AMethodNoReceiverKnowsLogsOneWarning)
{
    Inbox("PayManager");
    // The object exists, but AnswerInbox returns false for a method it does not know. That refusal
    // leads to a different warning from the one for a missing object.
    host->Post({"PayManager", "NoSuchMethod", ""});
    tw.Frame();
    EXPECT_EQ(tw.Log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(tw.Log().Contains("'PayManager' has no receiver for it", LogLevel::Warning));
}

TEST_F(HostServiceFixture, AFailingAnswerIsLoggedAndTheNextOneStillRuns)
{
    Inbox("ToolManager");
    // "Throw" makes the inbox throw a runtime_error with the text "bad answer". The exception has
    // to be caught per answer, or the Ping queued behind it would be lost and the frame would
    // fail.
    host->Post({"ToolManager", "Throw", ""});
    host->Post({"ToolManager", "Ping", "after"});
    tw.Frame();
    EXPECT_TRUE(tw.Log().Contains("Host answer Throw on 'ToolManager' failed: bad answer", LogLevel::Error));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "after");
}

// An answer sent while answers are being delivered waits for the next frame.
class Echo : public engine::Component, public engine::HostAnswerReceiver
{
    SILK_TYPE(Echo)
    ScriptedHost* host = nullptr;
    bool ReceiveHostAnswer(std::string_view method, const std::string&) override
    {
        // Returning false tells the caller that this receiver does not know the method, as opposed
        // to having handled it.
        if (method != "Echo") return false;
        // Posts from within delivery. Were this answer handled in the same pass, two objects
        // answering each other could keep a single frame going forever.
        host->Post({"Inbox", "Ping", "echoed"});
        return true;
    }
};

TEST_F(HostServiceFixture, AnAnswerSentDuringDeliveryArrivesOneFrameLater)
{
    Inbox("Inbox");
    tw.Add<Echo>("Echo")->host = host;
    // The first frame delivers to Echo, which posts to Inbox; the second delivers that. The list
    // is therefore still empty after one frame, and the entry carries the echo frame plus one.
    host->Post({"Echo", "Echo", ""});
    tw.Frame();
    const int64_t echoFrame = tw->GetTime().FrameCount();
    EXPECT_TRUE(received.empty());
    tw.Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].frame, echoFrame + 1);
}

TEST_F(HostServiceFixture, DelayedAnswersCountRealTimeOrFramesAndKeepTheirOrder)
{
    Inbox("ADManager");
    tw->GetTime().SetTimeScale(0); // the game pauses while an ad plays
    // The answers are posted in an order unlike their due order. "soon" has no delay and comes
    // with the next frame, "third frame" comes with the third, and "late" needs half a second of
    // real time, which passes although the game time scale is 0.
    host->PostAfterSeconds({"ADManager", "Ping", "late"}, 0.5);
    host->PostAfterFrames({"ADManager", "Ping", "third frame"}, 3);
    host->PostAfterSeconds({"ADManager", "Ping", "soon"}, 0);
    tw.Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "soon");
    tw.Frames(2);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1].text, "third frame");
    // 0.4 s leaves "late" waiting and another 0.1 s makes it due. The pending count then falls to
    // zero, so delivered answers do not stay queued.
    tw.AdvanceReal(0.4);
    EXPECT_EQ(received.size(), 2u);
    tw.AdvanceReal(0.1);
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[2].text, "late");
    EXPECT_EQ(Service().PendingAnswers(), 0u);
}

TEST_F(HostServiceFixture, AnswersDueInTheSameFrameArriveInTheOrderTheyWereSent)
{
    Inbox("ADManager");
    // Each entry is the delay of the answer with that index. Delay 1 belongs to answers 1 and 6,
    // delay 2 to 3, and delay 3 to 0, 2, 4 and 5, which gives the expected order. Several equal
    // delays are mixed in so that an ordering that does not keep ties in sending order shows up.
    const int frames[] = {3, 1, 3, 2, 3, 3, 1};
    for (int i = 0; i < 7; ++i)
        host->PostAfterFrames({"ADManager", "Ping", std::to_string(i)}, frames[i]);
    tw.Frames(3);
    std::vector<std::string> texts;
    for (const auto& answer : received)
        texts.push_back(answer.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "6", "3", "0", "2", "4", "5"}));
    EXPECT_EQ(Service().PendingAnswers(), 0u);
}

TEST_F(HostServiceFixture, CallsAreRecordedWithTheirResultsAndHostFailuresPropagate)
{
    host->Returns("getChannel", HostValue("desktop"));
    host->Fail("openAd", "no such method: openAd");
    const auto bridge = Bridge();
    EXPECT_EQ(Service().CallStatic(bridge, "getChannel", {}, HostType::Text).AsText(), "desktop");
    // The failing call throws to the caller and is recorded all the same, with the host's message
    // in its error field, so the history below has two entries.
    EXPECT_THROW(Service().CallStatic(bridge, "openAd", {"banner"}), engine::HostError);

    ASSERT_EQ(Service().Calls().size(), 2u);
    EXPECT_EQ(Service().Calls()[0].className, BRIDGE);
    EXPECT_EQ(Service().Calls()[0].result, HostValue("desktop"));
    EXPECT_EQ(Service().Calls()[1].error, "no such method: openAd");
    EXPECT_EQ(Service().CallCount("openAd"), 1);
    ASSERT_NE(Service().LastCall("openAd"), nullptr);
    EXPECT_EQ(Service().LastCall("openAd")->args, HostArgs{HostValue("banner")});
}

TEST_F(HostServiceFixture, AResultOfAnotherTypeThanAskedIsAWrongSignature)
{
    host->Returns("isAdReady", HostValue("yes"));
    EXPECT_THROW(Service().CallStatic(Bridge(), "isAdReady", {"banner"}, HostType::Bool), engine::HostError);
    // A result of the wrong kind throws, as above, but an integer too wide for the requested type
    // is limited instead: 2^40 does not fit in 32 bits and reads as INT32_MAX.
    host->Returns("getNetState", HostValue(int64_t{1} << 40));
    EXPECT_EQ(Service().CallStatic(Bridge(), "getNetState", {}, HostType::Int32).AsInt32(), INT32_MAX);
}

TEST_F(HostServiceFixture, ClassLookupKeepsNotFoundApartFromOtherFailures)
{
    EXPECT_THROW(Service().FindClass("test.Missing"), engine::HostClassNotFound);
    // Makes the lookup itself fail with this message. It must surface as a HostError that is not a
    // HostClassNotFound, so that callers can treat a missing class differently from one that
    // failed to load.
    host->FailClassLookup("test.Broken", "linkage error");
    try
    {
        Service().FindClass("test.Broken");
        FAIL() << "expected a failure";
    }
    catch (const engine::HostClassNotFound&)
    {
        FAIL() << "another failure must not read as a missing class";
    }
    catch (const engine::HostError& e)
    {
        EXPECT_STREQ(e.what(), "linkage error");
    }
}

TEST_F(HostServiceFixture, TheActivityCallsAreRecordedAsSuch)
{
    auto activity = Service().CurrentActivity();
    ASSERT_TRUE(activity.has_value());
    Service().CallMethod(*activity, "showToast", {"hi"});
    EXPECT_TRUE(Service().Calls().back().activity);
    EXPECT_EQ(Service().Calls().back().className, ScriptedHost::ACTIVITY_CLASS);
    // Without an activity the service returns an empty optional rather than throwing, so callers
    // must test it before they dereference it.
    host->SetActivity(false);
    EXPECT_FALSE(Service().CurrentActivity().has_value());
}

TEST_F(HostServiceFixture, TheHostLogHasOneEscapedJsonObjectALine)
{
    silk::test::TempDir dir;
    const auto file = dir / "host.jsonl";
    ASSERT_TRUE(Service().OpenLog(file));
    // The quotes here and the line break in the map below are characters JSON has to escape. A raw
    // line break would split one record over two lines, and the line-by-line parsing further down
    // would fail.
    host->Returns("getConfigValue", HostValue("6\"0"));
    Service().CallStatic(Bridge(), "getConfigValue", {"c\"p"}, HostType::Text);
    engine::HostMap attributes{{"ad_pos", "a\nb"}};
    Service().CallStatic(Bridge(), "TJCustomEvent", {"ad_video_ready", attributes});
    host->Fail("closeAd", "boom");
    EXPECT_THROW(Service().CallStatic(Bridge(), "closeAd", {"banner"}), engine::HostError);
    // The log is still open in the service while the test reads the file, so buffered lines have
    // to be written out first.
    Service().FlushLog();

    std::ifstream in(file);
    std::vector<engine::Json> lines;
    for (std::string line; std::getline(in, line);)
    {
        engine::Json json;
        std::string error;
        ASSERT_TRUE(engine::ParseJson(line, json, &error)) << error << ": " << line;
        lines.push_back(json);
    }
    // Three calls give three lines, the failed one included: it carries an error. The second call
    // had no scripted result, so its result is null.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["class"], BRIDGE);
    EXPECT_EQ(lines[0]["method"], "getConfigValue");
    EXPECT_EQ(lines[0]["args"][0], "c\"p");
    EXPECT_EQ(lines[0]["result"], "6\"0");
    EXPECT_EQ(lines[1]["args"][1]["ad_pos"], "a\nb");
    EXPECT_TRUE(lines[1]["result"].is_null());
    EXPECT_EQ(lines[2]["error"], "boom");
}

TEST(HostService, AnUnwritableLogIsRefusedWithAMessage)
{
    silk::test::TestWorld tw;
    silk::test::TempDir dir;
    std::string error;
    // The parent folder "missing" does not exist, so the file cannot be created. The service must
    // report this through the return value and the message, and must not count the log as open.
    EXPECT_FALSE(HostService::Of(tw.World()).OpenLog(dir / "missing" / "host.jsonl", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
    EXPECT_FALSE(HostService::Of(tw.World()).LogOpen());
}

TEST(HostService, WithoutAnInstalledHostTheDefaultHostAnswers)
{
    {
        silk::test::TestWorld tw;
        auto& service = HostService::Of(tw.World());
        EXPECT_THROW(service.FindClass(BRIDGE), engine::HostClassNotFound) << "the plain default offers nothing";
        ASSERT_TRUE(service.CurrentActivity());
        // A text call with no scripted answer returns an empty string instead of failing.
        EXPECT_EQ(service.CallMethod(*service.CurrentActivity(), "getChannel", {}, HostType::Text).AsText(), "");
        EXPECT_NE(service.HostAs<ScriptedHost>(), nullptr);
    }
    // The factory is set on the class, not on one service, so it applies to worlds made later.
    // That is why each half of the test has its own world in its own scope.
    HostService::SetDefaultHost(
        [](engine::World&) -> std::unique_ptr<engine::IHost>
        {
            auto host = std::make_unique<ScriptedHost>(std::vector<std::string>{std::string(BRIDGE)});
            host->Returns("getChannel", HostValue("registered"));
            return host;
        });
    {
        silk::test::TestWorld tw;
        auto& service = HostService::Of(tw.World());
        EXPECT_EQ(service.CallStatic(service.FindClass(BRIDGE), "getChannel", {}, HostType::Text).AsText(),
                  "registered");
    }
    // Undoes the registration. It would otherwise outlive this test and give later tests in the
    // same process the registered host.
    HostService::SetDefaultHost(nullptr);
}

TEST(HostService, AnswersPostedBeforeTheHostIsInstalledWaitForIt)
{
    std::vector<ReceivedAnswer> received;
    silk::test::TestWorld tw;
    tw.Add<AnswerInbox>("CoreManager")->received = &received;
    auto host = std::make_unique<ScriptedHost>();
    // The host belongs to no service yet, so it has to hold the answer itself until Install
    // connects it to one whose world can deliver it.
    host->Post({"CoreManager", "Ping", "early"});
    HostService::Of(tw.World()).Install(std::move(host));
    tw.Frame();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].text, "early");
}

} // namespace
