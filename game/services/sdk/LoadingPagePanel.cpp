/*
 * Loads the next scene behind a progress bar. Start settles the sales channel and then launches
 * LoadRoutine, which holds the loaded scene back; Update meanwhile moves endLoad and shown, the
 * two values the routine waits on. When the panel is destroyed it reports the game menu.
 */
#include "game/services/sdk/LoadingPagePanel.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/sdk/DestroyScript.h"
#include "game/services/sdk/GlobalDate.h"

#include <algorithm>

SILK_REGISTER_COMPONENT(LoadingPagePanel);

void LoadingPagePanel::Start()
{
    if (NativeAdManger* ads = NativeAdManger::Instance()) ads->ShowLoadingTj();
    std::string channel;
    if (Oru::CoreManager* core = Oru::CoreManager::Instance()) channel = core->GetChannel();
    // Done before the load starts, so the channel kind is already set for the new scene. Without a
    // core facade the id is empty and maps to CSJ.
    GlobalDate::SetGameChannel(channel);
    engine::Log::Info("渠道：" + channel);
    engine::Log::SetEnabled(true);
    StartRoutine(LoadRoutine());
}

engine::Routine LoadingPagePanel::LoadRoutine()
{
    operation = GetWorld().Scenes().LoadSceneAsync(sceneIDToLoad);
    if (!operation)
    {
        engine::Log::Error("[LoadingPagePanel] No build scene " + std::to_string(sceneIDToLoad) + " to load");
        co_return;
    }
    // Holds the scene back until the loop below has seen both the bar or clock full and the load
    // ready.
    operation->SetAllowSceneActivation(false);
    // A curve that ends below a full bar still lets the scene in once the loading clock has run out.
    while (!((shown >= 1.0f || endLoad >= 1.0f) && operation->Progress() >= READY_PROGRESS))
        co_yield nullptr;
    operation->SetAllowSceneActivation(true);
}

void LoadingPagePanel::Update()
{
    const float step = static_cast<float>(GetWorld().GetTime().DeltaTime()) * m_LoadingTimeFactor;
    // The clock advances with time but cannot pass the real load: at half of READY_PROGRESS it
    // stops at 0.5. With a factor of 0.5 it needs at least two seconds to reach 1, however fast
    // the load is.
    endLoad = std::min(endLoad + step, Progress() / READY_PROGRESS);
    // The curve shapes what is displayed; clamping keeps an overshooting curve within the bar's 0
    // to 1.
    shown = engine::Mathf::Clamp01(m_LoadingCurve.Evaluate(endLoad));
    if (engine::Slider* bar = loadingBar.Get()) bar->SetValue(shown);
}

void LoadingPagePanel::OnDestroy()
{
    DestroyScript::ReportGameMenu();
}
