#pragma once

#include "engine/host/HostService.h"
#include "engine/host/ScriptedHost.h"
#include "game/services/sdk/AndroidBridge.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace silk::test
{

/// A test world whose host is a scripted one offering the first bridge class and an activity.
class SdkFixture : public ::testing::Test
{
protected:
    SdkFixture() { InstallHost({Oru::AndroidBridge::BRIDGE_CLASS}, true); }

    /// Replaces the host (before the bridge is first used).
    engine::ScriptedHost& InstallHost(std::vector<std::string> classes, bool activity)
    {
        auto owned = std::make_unique<engine::ScriptedHost>(std::move(classes), activity);
        host = owned.get();
        Host().Install(std::move(owned));
        return *host;
    }

    /// The world's host service (its records of every call).
    engine::HostService& Host() { return engine::HostService::Of(tw.World()); }

    /// The arguments of the last call of that method; fails the test when there was none.
    engine::HostArgs LastArgs(const std::string& method)
    {
        const engine::HostCallRecord* call = Host().LastCall(method);
        EXPECT_NE(call, nullptr) << "no host call " << method;
        return call ? call->args : engine::HostArgs{};
    }

    TestWorld tw;
    engine::ScriptedHost* host = nullptr;
};

} // namespace silk::test
