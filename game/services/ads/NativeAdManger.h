#pragma once

#include "engine/text/DateTime.h"
#include "game/services/ads/SingletonMono.h"

#include <functional>
#include <string>
#include <string_view>

/// The game's one door to ads and the publisher's statistics: the loading statistic, the online parameters,
/// the banner and the paced interstitials. It is kept across scene changes; the first instance wins.
class NativeAdManger : public SingletonMono<NativeAdManger>
{
    SILK_TYPE(NativeAdManger)

    /// Made before the rest of its scene, so that every start finds it.
    static constexpr int CREATION_ORDER = -900;
    /// Seconds of interstitial pacing until the online parameters say otherwise.
    static constexpr float DEFAULT_CP = 60;
    /// Hatched eggs per hatch interstitial by default.
    static constexpr float DEFAULT_ZZ = 4;
    /// Player kills per kill interstitial by default.
    static constexpr float DEFAULT_RL = 20;
    /// Seconds without interstitials after an ad was watched or closed.
    static constexpr double AFTER_AD_PAUSE_SECONDS = 10;
    /// The interstitial that is never refused for the game-menu pacing.
    static constexpr const char* EXIT_GAME_POSITION = "exit_game";
    /// The banner's position.
    static constexpr const char* BANNER_POSITION = "banner";

    /// Set in the authoring tool: every readiness test fails.
    bool noAd = false;
    /// Seconds of interstitial pacing ("cp"); 0 turns the periodic interstitial off.
    float cp = DEFAULT_CP;
    /// Hatched eggs per hatch interstitial ("zz").
    float zz = DEFAULT_ZZ;
    /// Player kills per kill interstitial ("rl").
    float rl = DEFAULT_RL;
    /// Player kills since the last kill interstitial request.
    int killCount = 0;
    /// Hatched eggs since the last hatch interstitial request.
    int hatchCount = 0;
    /// The online parameters have arrived.
    bool IsGameParamInfoGot = false;
    /// An interstitial request is under way.
    bool showPlaqueAd = false;
    /// Interstitials are answered at once before this moment (device clock).
    engine::DateTime openPlaqueAdTime;
    /// When the game menu was last shown (device clock).
    engine::DateTime showGameMenuTime;

    template <class V> void Fields(V& v)
    {
        v("noAd", noAd);
        v("cp", cp);
        v("zz", zz);
        v("rl", rl);
        v("killCount", killCount);
        v("hatchCount", hatchCount);
        v("IsGameParamInfoGot", IsGameParamInfoGot);
        v("showPlaqueAd", showPlaqueAd);
    }

    /// Sends the statistic "app_loading_show".
    void ShowLoadingTj();
    /// Asks the host for the online parameters once; "cp", "zz" and "rl" are read when they arrive.
    void GetServerConfig();
    /// Opens the banner (once only on the Huawei channel).
    void OpenBanner();
    /// Asks for an interstitial under the pacing rules. The action runs when the request is over, also when
    /// no ad is shown, except when the game menu was shown less than cp seconds ago: then nothing runs.
    void OpenPlaqueAd(const std::string& adpos, std::function<void()> action, bool isStageControl);

    /// The creation handler in place of the base's: the first instance is kept across scene changes, a
    /// later one destroys its object.
    void Awake() override;

private:
    engine::DateTime Now() const;
    static int PlayerLevel();
    void OnGameConfig(bool result);
};
