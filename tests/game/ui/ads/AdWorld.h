/*
 * Sets up the world shared by the ad widget and ad offer tests, in which a scripted host answers
 * the ad manager. A test steers readiness through adReady and sends an ad's outcome with AnswerAd,
 * while MakeIcon builds a wired icon whose events feed the taps and expiries counters. Posted
 * answers are handled as frames run, so tests advance the world before checking.
 */
#pragma once

#include "engine/host/HostService.h"
#include "engine/host/ScriptedHost.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/sdk/AndroidBridge.h"
#include "game/ui/components/ads/AdIcon.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/game/ui/UiTestFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace silk::test
{

using UI::Components::AdComponents::AdIcon;

/// The widgets on a canvas, with the ad manager asking a scripted host for readiness.
class AdWorld : public silk::test::UiTestFixture
{
protected:
    AdWorld()
    {
        auto owned = std::make_unique<engine::ScriptedHost>(
            std::vector<std::string>{Oru::AndroidBridge::BRIDGE_CLASS});
        // Taken before the move, since the host service owns the object from then on.
        host = owned.get();
        engine::HostService::Of(tw.World()).Install(std::move(owned));
        // Reads adReady at each question, so a test can change the answer at any time.
        host->On("isAdReady", [this](const engine::HostArgs&) { return engine::HostValue(adReady); });
        ads = tw.Add<NativeAdManger>("AdManager");
        session = tw.Add<silk::test::FakeSession>("Session");
    }

    /// Sends the ad outcome the host would send for a position (0 watched, 1 failed or closed early, -1 not
    /// ready).
    void AnswerAd(const std::string& position, int result)
    {
        // The position goes into the JSON unescaped, so it must hold no quotes or backslashes.
        host->Post({"ADManager", "VideoCallBack",
                    R"({"adName": ")" + position + R"(", "adResult": )" + std::to_string(result) + "}"});
    }

    /// The game screen's ad icon with its parts.
    AdIcon* MakeIcon()
    {
        engine::RectTransform* root = Element("AdIcon", nullptr, {200, 200});
        engine::GameObject* object = &root->GetGameObject();
        auto* icon = object->AddComponent<AdIcon>();
        icon->icon = ImageElement("Icon", object, {120, 120});
        // No field holds this child; a bare icon without it logs that the switcher cannot be
        // added.
        ImageElement("PlayerIcon", &icon->icon.Get()->GetGameObject(), {60, 60});
        icon->glow = ImageElement("Glow", object, {200, 200});
        icon->counter = Element("Counter", object, {200, 60})->GetGameObject().AddComponent<engine::Text>();
        icon->counterShadow =
            Element("Shadow", object, {200, 60})->GetGameObject().AddComponent<engine::Text>();
        icon->timerText = Element("Timer", object, {200, 60})->GetGameObject().AddComponent<engine::Text>();
        icon->progressBar = ImageElement("Progress", object, {200, 20});
        icon->button = object->AddComponent<engine::Button>();
        tw.Frame();
        // Every icon made in a test adds to the same two counters.
        icon->OnClick.Add([this] { ++taps; });
        icon->OnTimeExpire.Add([this] { ++expiries; });
        return icon;
    }

    engine::ScriptedHost* host = nullptr;
    NativeAdManger* ads = nullptr;
    silk::test::FakeSession* session = nullptr;
    bool adReady = true;
    int taps = 0;
    int expiries = 0;
};

} // namespace silk::test
