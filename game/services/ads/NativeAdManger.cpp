#include "game/services/ads/NativeAdManger.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/text/Numbers.h"
#include "game/services/ads/ADManager.h"
#include "game/services/ads/GlobalDate.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/stats/TjManager.h"

SILK_REGISTER_COMPONENT(NativeAdManger);

namespace
{
// An online parameter as a whole decimal number: unreadable keeps the value, negative sets the default.
void ReadParameter(Oru::CoreManager& core, const char* key, float& field, float fallback)
{
    int value = 0;
    if (!engine::TryParseInt(core.GetConfigValue(key), value)) return;
    field = value < 0 ? fallback : static_cast<float>(value);
}
} // namespace

void NativeAdManger::Awake()
{
    if (!engine::SingleInstance<NativeAdManger>::ClaimFirst(*this)) return;
    DontDestroyOnLoad();
    const engine::DateTime now = Now();
    openPlaqueAdTime = now;
    showGameMenuTime = now;
}

engine::DateTime NativeAdManger::Now() const
{
    return GetWorld().DateClock().LocalNow();
}

int NativeAdManger::PlayerLevel()
{
    // The level gate is asked with the player's level, which the player's experience holds once the
    // player exists in the game scene; until then the gate is asked for level 0.
    return 0;
}

void NativeAdManger::ShowLoadingTj()
{
    if (Oru::TjManager* tj = Oru::TjManager::Instance()) tj->TJCustomEvent("app_loading_show");
}

void NativeAdManger::GetServerConfig()
{
    if (IsGameParamInfoGot) return;
    Oru::CoreManager* core = Oru::CoreManager::Instance();
    if (!core) return;
    engine::Handle<NativeAdManger> self(this);
    core->InitGameConfig(1,
                         [self](bool result)
                         {
                             if (NativeAdManger* manager = self.Get()) manager->OnGameConfig(result);
                         });
}

void NativeAdManger::OnGameConfig(bool result)
{
    engine::Log::Info(std::string("GetGameParamInfo,result: ") + engine::BoolText(result));
    if (!result) return;
    Oru::CoreManager* core = Oru::CoreManager::Instance();
    if (!core) return;
    IsGameParamInfoGot = true;
    ReadParameter(*core, "cp", cp, DEFAULT_CP);
    ReadParameter(*core, "zz", zz, DEFAULT_ZZ);
    ReadParameter(*core, "rl", rl, DEFAULT_RL);
}

void NativeAdManger::OpenBanner()
{
    GlobalDate::State& global = GlobalDate::Current();
    if (global.gameChannel == GlobalDate::Channel::HuaWei && global.isOpenBanner) return;
    engine::Log::Info("OpenBanner");
    if (Oru::ADManager* ads = Oru::ADManager::Instance()) ads->OpenAd(BANNER_POSITION, nullptr, nullptr);
    global.isOpenBanner = true;
}

void NativeAdManger::OpenPlaqueAd(const std::string& adpos, std::function<void()> action, bool isStageControl)
{
    const engine::DateTime now = Now();
    // Refused outright, without the after-action, while the game menu was shown too recently.
    if (adpos != EXIT_GAME_POSITION && (now - showGameMenuTime).TotalSeconds() < static_cast<double>(cp))
        return;
    auto finish = [&action]
    {
        if (action) action();
    };
    if (GlobalDate::Current().isCommon)
    {
        finish();
        return;
    }
    if (now < openPlaqueAdTime)
    {
        finish();
        return;
    }
    Oru::ADManager* ads = Oru::ADManager::Instance();
    if (!ads)
    {
        finish();
        return;
    }
    if ((isStageControl && !ads->IsAdBeOpenInLevel(adpos, PlayerLevel())) || showPlaqueAd)
    {
        showPlaqueAd = false;
        finish();
        return;
    }
    showPlaqueAd = true;
    engine::Handle<NativeAdManger> self(this);
    ads->OpenAd(
        adpos,
        [self, action = std::move(action)](Oru::ADResult result, const Oru::ADParam*)
        {
            NativeAdManger* manager = self.Get();
            if (manager && result == Oru::ADResult::Success)
            {
                manager->openPlaqueAdTime = manager->Now().AddSeconds(AFTER_AD_PAUSE_SECONDS);
                engine::Log::Error("关闭 插屏");
            }
            if (action) action();
            if (manager) manager->showPlaqueAd = false;
        },
        nullptr);
}
