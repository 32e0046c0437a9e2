/*
 * Tests how the Android bridge picks its target and forwards calls, with a scripted host in place
 * of a device. The bridge is a singleton that looks for two Java classes in turn when first used,
 * and calls the activity if neither is found. A host must therefore be installed before the first
 * Instance call in each world. The table covers the binding and its log lines, and the other tests
 * cover arguments, results, failures and the bridge's lifetime.
 */
#include "game/services/sdk/AndroidBridge.h"
#include "tests/game/services/sdk/SdkTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using engine::LogLevel;
using Oru::AndroidBridge;
using Bridge = Oru::Extend::Singleton<AndroidBridge>;

// The two names are listed in the order of lookup: when the host has both, this one is bound.
constexpr const char* FIRST = "com.zantor.game.AndroidBridge";
constexpr const char* SECOND = "androidx.appcompat.app.nat.vm.AB";
// Compared with the whole log line, so any change of wording or spacing in the bridge's warning
// shows up here.
constexpr const char* MISSING_FIRST =
    "AndroidBridge:OnsingletonInit can't find 'com.zantor.game.AndroidBridge'";
constexpr const char* MISSING_SECOND =
    "AndroidBridge:OnsingletonInit can't find 'androidx.appcompat.app.nat.vm.AB'";

// One row of the table: which classes the host knows, whether it has an activity, and what the
// first use must bind and log.
struct BindingCase
{
    const char* name;
    std::vector<std::string> classes;
    bool activity;
    // The class the bridge binds ("" for none, so calls go to the activity).
    std::string bound;
    // In the order of lookup, one entry for each class not found.
    std::vector<std::string> warnings;
    bool fails;
};

class BindingTable : public silk::test::SdkFixture, public ::testing::WithParamInterface<BindingCase>
{
};

TEST_P(BindingTable, BindsTheFirstClassFoundAndWarnsForEachMiss)
{
    const BindingCase& c = GetParam();
    // Comes before any use of the bridge, because binding happens once, on the first Instance
    // call.
    InstallHost(c.classes, c.activity);
    host->Returns("getChannel", engine::HostValue("desktop"));

    if (c.fails)
    {
        // The exception is caught by hand so that its text can be compared as well as its type.
        try
        {
            Bridge::Instance();
            FAIL() << "a host without activity fails the first use";
        }
        catch (const engine::HostError& e)
        {
            EXPECT_STREQ(e.what(), "AndroidManger curActivity is null !");
        }
    }
    else
    {
        AndroidBridge& bridge = Bridge::Instance();
        EXPECT_EQ(bridge.androidBridgeClass().has_value(), !c.bound.empty());
        if (bridge.androidBridgeClass())
        {
            EXPECT_EQ(bridge.androidBridgeClass()->name, c.bound);
        }
        EXPECT_EQ(bridge.CallFun<std::string>("getChannel"), "desktop");
        // The host notes whether a call went to the activity or to a class, which shows the real
        // target and not just a correct result.
        const engine::ScriptedHost::Call* call = host->Last("getChannel");
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->activity, c.bound.empty()) << "without a class the activity is called";
    }

    // This line is expected in the failing case too, so it is logged before the missing activity
    // stops the binding.
    EXPECT_TRUE(tw.Log().Contains("new Instance()", LogLevel::Log));
    // All warnings are gathered and compared as a list, so an extra, repeated or misplaced one
    // fails the test.
    std::vector<std::string> warnings;
    for (const engine::LogLine& line : tw.Log().Lines())
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    EXPECT_EQ(warnings, c.warnings);
}

// With only the second class there is one warning and a binding; with neither there are two
// warnings and calls go to the activity. Without an activity even a known class does not help, and
// no lookup warning is logged.
INSTANTIATE_TEST_SUITE_P(
    AndroidBridge, BindingTable,
    ::testing::Values(BindingCase{"BothClasses", {FIRST, SECOND}, true, FIRST, {}, false},
                      BindingCase{"SecondOnly", {SECOND}, true, SECOND, {MISSING_FIRST}, false},
                      BindingCase{"Neither", {}, true, "", {MISSING_FIRST, MISSING_SECOND}, false},
                      BindingCase{"NoActivity", {FIRST}, false, FIRST, {}, true}),
    [](const ::testing::TestParamInfo<BindingCase>& info) { return std::string(info.param.name); });

class AndroidBridgeCalls : public silk::test::SdkFixture
{
};

// Equal addresses show one object, and the single log line shows that no second one was made and
// dropped.
TEST_F(AndroidBridgeCalls, IsBoundOncePerRun)
{
    AndroidBridge& first = Bridge::Instance();
    AndroidBridge& second = Bridge::Instance();
    EXPECT_EQ(&first, &second);
    int made = 0;
    for (const engine::LogLine& line : tw.Log().Lines())
        made += line.text == "new Instance()" ? 1 : 0;
    EXPECT_EQ(made, 1);
}

TEST_F(AndroidBridgeCalls, PassesTheArgumentsInOrderAndTheResultsByType)
{
    // Answers true only for "banner" followed by 3, so a lost or swapped argument cannot pass. The
    // call with 4 shows that the number really arrives.
    host->On("isAdBeOpenInLevel", [](const engine::HostArgs& args)
             { return engine::HostValue(args.at(0).AsText() == "banner" && args.at(1).AsInt32() == 3); });
    host->Returns("getNetState", engine::HostValue(int32_t{1}));
    AndroidBridge& bridge = Bridge::Instance();
    EXPECT_TRUE(bridge.CallFun<bool>("isAdBeOpenInLevel", {"banner", 3}));
    EXPECT_FALSE(bridge.CallFun<bool>("isAdBeOpenInLevel", {"banner", 4}));
    EXPECT_EQ(bridge.CallFun<int>("getNetState"), 1);
    bridge.CallFun("shockPhone");
    // The braces make the argument a 64-bit integer, and the type must reach the host unchanged; a
    // plain 250 would be an int.
    bridge.CallFun("shockPhoneTime", {int64_t{250}});
    EXPECT_EQ(host->Last("shockPhoneTime")->args.at(0).Type(), engine::HostType::Int64);
}

TEST_F(AndroidBridgeCalls, ActivityCallsAlwaysGoToTheActivity)
{
    AndroidBridge& bridge = Bridge::Instance();
    // A class is bound here, so the activity is reached by choice and not as the fallback for a
    // missing class.
    ASSERT_TRUE(bridge.androidBridgeClass().has_value());
    host->Returns("getName", engine::HostValue("main"));
    EXPECT_EQ(bridge.CallActivityFun<std::string>("getName"), "main");
    bridge.CallActivityFun("finish");
    EXPECT_TRUE(host->Last("getName")->activity);
    EXPECT_TRUE(host->Last("finish")->activity);
}

TEST_F(AndroidBridgeCalls, HostFailuresReachTheCaller)
{
    host->Fail("openAd", "NoSuchMethodError: openAd");
    EXPECT_THROW(Bridge::Instance().CallFun("openAd", {"banner"}), engine::HostError);
    // The host answers with a bool where a string is asked for. The mismatch is an error and not a
    // conversion.
    host->Returns("getChannel", engine::HostValue(true));
    EXPECT_THROW(Bridge::Instance().CallFun<std::string>("getChannel"), engine::HostError)
        << "wrong signature";
}

// Only a class that is not there counts as a miss. Any other lookup error leaves Instance as an
// exception, with no "can't find" warning.
TEST_F(AndroidBridgeCalls, ALookupFailureOtherThanAMissingClassIsPassedOn)
{
    host->FailClassLookup(FIRST, "linkage error");
    EXPECT_THROW(Bridge::Instance(), engine::HostError);
    EXPECT_FALSE(tw.Log().Contains("can't find"));
}

TEST(AndroidBridgeRuns, EachWorldBindsItsOwnBridge)
{
    // Points into the first world, so it is used only inside the block where that world lives.
    AndroidBridge* first = nullptr;
    {
        silk::test::TestWorld tw;
        engine::HostService::Of(tw.World())
            .Install(std::make_unique<engine::ScriptedHost>(std::vector<std::string>{FIRST}));
        first = &Bridge::Instance();
        EXPECT_TRUE(first->androidBridgeClass().has_value());
    }
    // The second host knows only the second class. A bridge left over from the first world would
    // still name the first one, so comparing class names is enough, and addresses, which may be
    // reused, are not compared.
    silk::test::TestWorld tw;
    engine::HostService::Of(tw.World())
        .Install(std::make_unique<engine::ScriptedHost>(std::vector<std::string>{SECOND}));
    EXPECT_EQ(Bridge::Instance().androidBridgeClass()->name, SECOND);
}

} // namespace
