/*
 * Checks how a ScriptedHost chooses its reply when called through a HostService. Injected failures
 * come first until their count is used up, then a responder set with On, and a default value of
 * the requested type when nothing was scripted. Each test moves its host into the service and
 * keeps a reference to it for scripting and for reading the call history.
 */
#include "engine/host/ScriptedHost.h"
#include "engine/host/HostService.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using engine::HostArgs;
using engine::HostType;
using engine::HostValue;
using engine::ScriptedHost;

TEST(ScriptedHost, InjectedFailuresLastForTheirCountThenTheResponderAnswers)
{
    silk::test::TestWorld tw;
    auto owned = std::make_unique<ScriptedHost>(std::vector<std::string>{"test.Bridge"});
    ScriptedHost& host = *owned;
    auto& service = engine::HostService::Of(tw.World());
    service.Install(std::move(owned));
    host.On("getConfigValue",
            [](const HostArgs& args) { return HostValue(args.at(0).AsText() == "cp" ? "90" : ""); });
    // Two failures are queued on top of the responder. The first two calls throw and use them up,
    // and the next two reach the responder. All four are counted, since a failed call is still a
    // call.
    host.Fail("getConfigValue", "host busy", 2);

    const auto bridge = service.FindClass("test.Bridge");
    for (int i = 0; i < 2; ++i)
        EXPECT_THROW(service.CallStatic(bridge, "getConfigValue", {"cp"}, HostType::Text), engine::HostError);
    EXPECT_EQ(service.CallStatic(bridge, "getConfigValue", {"cp"}, HostType::Text).AsText(), "90");
    EXPECT_EQ(service.CallStatic(bridge, "getConfigValue", {"zz"}, HostType::Text).AsText(), "");
    EXPECT_EQ(host.Count("getConfigValue"), 4);
    EXPECT_EQ(host.Last("getConfigValue")->args.at(0).AsText(), "zz");
    EXPECT_EQ(service.CallStatic(bridge, "isAdReady", {"x"}, HostType::Bool), HostValue(false))
        << "default answer";
}

TEST(ScriptedHost, AResponderMayCallTheHostAgain)
{
    silk::test::TestWorld tw;
    auto owned = std::make_unique<ScriptedHost>(std::vector<std::string>{"test.Bridge"});
    ScriptedHost& host = *owned;
    auto& service = engine::HostService::Of(tw.World());
    service.Install(std::move(owned));
    const auto bridge = service.FindClass("test.Bridge");
    host.On("outer",
            [&](const HostArgs& args)
            {
                // The nested calls run while the outer one is still in progress, and there are
                // enough of them to make a growing call history move its storage. The outer
                // arguments are read only afterwards, so they must have stayed valid throughout.
                for (int i = 0; i < 64; ++i)
                    service.CallStatic(bridge, "inner", {int32_t{i}});
                return HostValue(args.at(0).AsText() + "!");
            });
    EXPECT_EQ(service.CallStatic(bridge, "outer", {"hi"}, HostType::Text).AsText(), "hi!");
    EXPECT_EQ(host.Count("inner"), 64);
}

} // namespace
