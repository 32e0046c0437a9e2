#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "game/core/CloudDeploymentSettings.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/saves/SaveData.h"
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "game/services/analytics/AnalyticsWrapper.h"

#include <memory>
#include <optional>
#include <string>

/// The manager that lives in the scene "Loading" and is kept across scene changes: it owns the loaded save
/// document and the game-loaded flag that the game scene's components wait on, restores the chosen
/// language and restarts the game through the scene "ResetScene". The first instance wins; a later one
/// destroys its own object.
class GlobalManager : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(GlobalManager)

    /// Managers are made before the rest of their scene.
    static constexpr int CREATION_ORDER = -1000;
    /// The preferences key of the chosen language.
    static constexpr const char* LOCALE_INDEX = "LocaleIndex";
    /// The scene whose unload marks the game as loaded.
    static constexpr const char* LOADING_SCENE_NAME = "Loading";
    /// The scene a reload goes through.
    static constexpr const char* RESET_SCENE_NAME = "ResetScene";

    /// The single instance, or null.
    static GlobalManager* Instance();

    /// The milestone recorder.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// The stored-data writer.
    Saves::SaveDataObjectPrefs* savedData = nullptr;
    /// The in-game debug console (developer builds switch it on).
    engine::Handle<engine::GameObject> ingameDebugConsole;

    template <class V> void Fields(V& v)
    {
        v("analyticsWrapper", analyticsWrapper);
        v("savedData", savedData);
        v("ingameDebugConsole", ingameDebugConsole);
        v("IsGameLoaded", isGameLoaded);
    }

    /// The save document loaded at start-up: the same object as the writer's cache (null before LoadSaves).
    const std::shared_ptr<Saves::SaveData>& SaveData() const { return saveData; }
    /// Replaces the document this manager holds.
    void SetSaveData(std::shared_ptr<Saves::SaveData> data) { saveData = std::move(data); }
    /// Set once the scene "Loading" has been unloaded; cleared by Reload.
    bool IsGameLoaded() const override { return isGameLoaded; }
    /// Sets or clears the game-loaded flag.
    void SetGameLoaded(bool loaded) { isGameLoaded = loaded; }

    /// Loads the save document through the writer and records the retention day from its install date.
    void LoadSaves();
    /// Hands a document to the writer's save.
    void Save(std::shared_ptr<Saves::SaveData> data, bool forceSave);
    /// Restarts the game from the scene "Loading" through "ResetScene", at normal speed.
    void Reload();
    /// The scene-unloaded notice: the unload of "Loading" sets the game-loaded flag.
    void LoadGame(const std::string& scene);

#if SILK_DEVELOPER_BUILD
    /// Reads the cloud backend's deployment settings (outside the sources) for the cloud-save connection.
    /// Without them no connection is made and one line says so; the values are never logged. Returns
    /// whether the settings were found. With them the shared cloud connector opens its backend adapter.
    bool InitCloud();
    /// InitCloud with the settings file given.
    bool InitCloud(const std::filesystem::path& settingsFile);
    /// The cloud settings InitCloud found, if any.
    const std::optional<CloudDeploymentSettings>& CloudSettings() const
    {
        return cloudSettings;
    }
    /// Switches the in-game debug console on.
    void InitDevTools();
#endif

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InitLocalization();

    std::shared_ptr<Saves::SaveData> saveData;
    bool isGameLoaded = false;
    bool isInstance = false;
    engine::ConnectionSet connections;
#if SILK_DEVELOPER_BUILD
    std::optional<CloudDeploymentSettings> cloudSettings;
#endif
};
