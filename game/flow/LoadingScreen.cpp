/*
 * Runs the start-up as one routine: saves first, then the game scene loaded beside this one, a
 * timed progress bar, activation and finally the unload of the loading scene. That last unload is
 * what makes GlobalManager raise its game-loaded flag.
 */
#include "game/flow/LoadingScreen.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Slider.h"
#include "game/flow/GlobalManager.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/sdk/GlobalDate.h"
#include "game/services/stats/TjManager.h"

namespace Loading
{

SILK_REGISTER_COMPONENT(LoadingScreen);

void LoadingScreen::Start()
{
    NativeAdManger* ads = NativeAdManger::Instance();
    if (ads) ads->ShowLoadingTj();
    std::string channel;
    if (Oru::CoreManager* core = Oru::CoreManager::Instance()) channel = core->GetChannel();
    GlobalDate::SetGameChannel(channel);
    engine::Log::Info("渠道：" + channel);
    engine::Log::SetEnabled(true);
    if (ads) ads->GetServerConfig();
    StartRoutine(LoadGameSceneAsync());
}

void LoadingScreen::ShowProgress(float value)
{
    progress = value;
    if (engine::Slider* bar = loadingProgressBar.Get()) bar->SetValue(value);
}

engine::Routine LoadingScreen::LoadGameSceneAsync()
{
    engine::World& world = GetWorld();
    co_yield nullptr;
    if (GlobalManager* global = GlobalManager::Instance())
        global->LoadSaves();
    else
        engine::Log::Error("[LoadingScreen] No global manager to load the save document");
    co_yield nullptr;
    if (Oru::TjManager* tj = Oru::TjManager::Instance()) tj->TJCustomEvent("app_loading_show");

    std::shared_ptr<engine::AsyncOperation> load =
        world.Scenes().LoadSceneAsync(GAME_SCENE_NAME, engine::LoadSceneMode::Additive);
    // Without a load operation the routine ends here, so the loading scene stays and the
    // game-loaded flag is not raised by it.
    if (!load) co_return;
    // Holds the game scene back even if it loads quickly, until the bar has run its time.
    load->SetAllowSceneActivation(false);
    elapsed = 0;
    do
    {
        // The bar follows game time, not load progress: 0.75 seconds of 3 shows 0.25, and a frame
        // ending at 3.2 is clamped to 1.
        elapsed += static_cast<float>(world.GetTime().DeltaTime());
        ShowProgress(engine::Mathf::Clamp01(elapsed / LOADING_TIME));
        co_yield nullptr;
    } while (elapsed < LOADING_TIME);

    load->SetAllowSceneActivation(true);
    while (!load->IsDone())
        co_yield nullptr;
    co_yield engine::WaitSeconds{UNLOAD_DELAY};
    world.Scenes().UnloadSceneAsync(LOAD_SCENE_NAME);
}

} // namespace Loading
