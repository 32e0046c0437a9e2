/*
 * Keeps one manager alive across scene changes and carries the save document and the game-loaded
 * flag with it. Creation claims the instance slot, and the start subscribes to scene unloads,
 * through which the flag is raised. Loading the saves leaves this manager and the writer holding
 * the same document, so changes made through one are seen by the other. A reload lowers the flag
 * and leaves through the reset scene.
 */
#include "game/flow/GlobalManager.h"

#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SingleInstances.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#if SILK_DEVELOPER_BUILD
#include "game/services/cloud/CloudConnector.h"
#include "game/services/cloud/ParseCloudAdapter.h"
#endif

SILK_REGISTER_COMPONENT(GlobalManager);

GlobalManager* GlobalManager::Instance()
{
    return engine::SingleInstances::Current().Get<GlobalManager>();
}

void GlobalManager::Awake()
{
    // A later instance returns here with isInstance still false, so its OnDestroy leaves the first
    // one's registrations in place.
    if (!engine::SingleInstances::Of(GetWorld()).ClaimFirst(*this)) return;
    engine::SingleInstances::Of(GetWorld()).Provide<PoolingSystem::IGameLoadedSource>(*this);
    isInstance = true;
    GetWorld().DontDestroyOnLoad(&GetGameObject());
}

void GlobalManager::Start()
{
    connections.Add(GetWorld().Scenes().SceneUnloaded.Add(this, &GlobalManager::LoadGame));
    StartRoutine(InitLocalization());
}

void GlobalManager::OnDestroy()
{
    connections.DisconnectAll();
    if (!isInstance) return;
    engine::SingleInstances::Of(GetWorld()).Release(*this);
    engine::SingleInstances::Of(GetWorld()).Release<PoolingSystem::IGameLoadedSource>(*this);
}

engine::Routine GlobalManager::InitLocalization()
{
    auto& localization = GetWorld().Service<engine::Localization>();
    // The locale count and the selection below are used after the localization set-up has been
    // waited for.
    co_yield localization.InitializationOperation();
    // The default of -1 stands for no stored choice and fails the range check. With three locales,
    // 0 to 2 are selected, while 3 or -1 leaves the current language alone.
    const int index = GetWorld().Prefs().GetInt(LOCALE_INDEX, -1);
    if (index >= 0 && index < localization.LocaleCount())
    {
        localization.SelectLocale(index);
        engine::Log::Info("Initialized Locale");
    }
}

void GlobalManager::LoadGame(const std::string& scene)
{
    // Unloads of other scenes leave the flag as it is.
    if (scene == LOADING_SCENE_NAME) isGameLoaded = true;
}

void GlobalManager::LoadSaves()
{
    if (!savedData)
    {
        engine::Log::Error("[GlobalManager] No stored-data writer is set");
        return;
    }
    savedData->Load();
    saveData = savedData->CachedSaves();
    if (analyticsWrapper && saveData) analyticsWrapper->UpdateRetention(saveData->time.installDate);
}

void GlobalManager::Save(std::shared_ptr<Saves::SaveData> data, bool forceSave)
{
    if (savedData) savedData->Save(std::move(data), forceSave);
}

void GlobalManager::Reload()
{
    isGameLoaded = false;
    engine::TweenManager::Of(GetWorld()).KillAll(false);
    // A reload asked for while the game stands paused must not leave the new game frozen on its loading
    // screen: the loading waits run on game time.
    GetWorld().GetTime().SetTimeScale(1);
    GetWorld().Scenes().LoadScene(RESET_SCENE_NAME);
}

#if SILK_DEVELOPER_BUILD
bool GlobalManager::InitCloud()
{
    return InitCloud(CloudDeploymentSettings::ConfiguredFile());
}

bool GlobalManager::InitCloud(const std::filesystem::path& settingsFile)
{
    std::string why;
    cloudSettings = CloudDeploymentSettings::Read(settingsFile, &why);
    // A failed read has already overwritten the earlier result, so CloudSettings is empty after
    // it.
    if (!cloudSettings)
    {
        engine::Log::Warning("[GlobalManager] Cloud saves are off, no backend connection is made: " + why);
        return false;
    }
    Tessarin::Cloud::CloudConnector::Shared().Initialize<Tessarin::Cloud::ParseCloudAdapter>(
        {cloudSettings->applicationId, cloudSettings->clientKey, cloudSettings->serverAddress});
    return true;
}

void GlobalManager::InitDevTools()
{
    if (engine::GameObject* console = ingameDebugConsole.Get()) console->SetActive(true);
}
#endif
