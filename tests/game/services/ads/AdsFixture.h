#pragma once

#include "engine/host/HostService.h"
#include "engine/host/ScriptedHost.h"
#include "game/services/sdk/AndroidBridge.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace silk::test
{

/// A test world with a scripted host that offers the bridge class and answers the online-parameter and ad
/// calls the way the phone's SDK does: the parameters from a table, readiness and the level gate from flags.
class AdsFixture : public ::testing::Test
{
protected:
    AdsFixture()
    {
        auto owned = std::make_unique<engine::ScriptedHost>(
            std::vector<std::string>{Oru::AndroidBridge::BRIDGE_CLASS});
        host = owned.get();
        engine::HostService::Of(tw.World()).Install(std::move(owned));
        host->On("getConfigValue",
                 [this](const engine::HostArgs& args)
                 {
                     auto it = params.find(args.at(0).AsText());
                     return engine::HostValue(it == params.end() ? std::string() : it->second);
                 });
        host->On("initGameConfig",
                 [this](const engine::HostArgs&)
                 {
                     host->Post({"CoreManager", "GetGameConfigCallBack", configResult});
                     return engine::HostValue();
                 });
        host->On("isAdReady", [this](const engine::HostArgs&) { return engine::HostValue(adReady); });
        host->On("isAdBeOpenInLevel",
                 [this](const engine::HostArgs&) { return engine::HostValue(levelGate); });
    }

    /// Sends the ad outcome the host would send for a position.
    void AnswerAd(const std::string& position, int result)
    {
        host->Post({"ADManager", "VideoCallBack",
                    R"({"adName": ")" + position + R"(", "adResult": )" + std::to_string(result) + "}"});
    }
    /// One frame, the calendar clock moving on with it.
    void Frame(double dt = TestWorld::FRAME)
    {
        tw.Dates().Advance(dt);
        tw.Frame(dt);
    }
    /// Lets the game's unscaled clock run on, in long frames.
    void Wait(double seconds) { tw.AdvanceReal(seconds, LONG_FRAME); }
    /// The frame length Wait plays.
    static constexpr double LONG_FRAME = 0.25;

    TestWorld tw;
    engine::ScriptedHost* host = nullptr;
    std::map<std::string, std::string> params{{"cp", "60"}, {"zz", "4"}, {"rl", "20"}};
    std::string configResult = "0";
    bool adReady = true;
    bool levelGate = true;
};

} // namespace silk::test
