#pragma once

#include "engine/event/Event.h"
#include "engine/json/Json.h"
#include "engine/routine/AsyncOperation.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Scene;
class World;

/// How a scene load treats the scenes already loaded.
enum class LoadSceneMode
{
    /// Replaces every loaded scene (kept objects stay).
    Single,
    /// Adds the scene beside the others.
    Additive,
};

/// The scenes of a world: the build list (content/build.json), loads by name or index, single or
/// additive, asynchronous loads that can be held back from activating, and unloads.
///
/// Timing: a single-mode LoadScene takes effect at the end of the requesting frame: the old scenes are
/// destroyed and their unload notices raised, then the new scene's objects are made as one batch (their
/// creation handlers run then; their starts run in the next frame). An asynchronous load reads its file in
/// the next frame (progress 0.9); while activation is held nothing of it exists; once allowed it activates
/// at the end of that frame and reports done in the frame after.
class SceneManager
{
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    /// Raised after an unloaded scene's objects are destroyed, with the scene's name.
    Event<const std::string&> SceneUnloaded;
    /// Raised after a loaded scene's objects were made, with the scene's name.
    Event<const std::string&> SceneLoaded;

    /// The scene names in build order.
    const std::vector<std::string>& BuildList() const { return buildList; }
    /// Replaces the build list (tests; the game reads content/build.json).
    void SetBuildList(std::vector<std::string> names) { buildList = std::move(names); }
    /// The index of a name in the build list, or -1.
    int BuildIndexOf(std::string_view name) const;
    /// Whether content objects marked "developerOnly" are built (scenes and prefabs alike). Off at first:
    /// they are left out with their subtrees; the developer build turns it on at start-up.
    bool DeveloperContent() const { return developerContent; }
    /// Turns building the developer-only content on or off, for the files read from then on.
    void SetDeveloperContent(bool value) { developerContent = value; }
    /// Supplies a scene's text directly instead of content/scenes/<name>.json (tests and tools).
    void RegisterSceneText(std::string name, std::string text);

    /// Single-mode load by name, at the end of this frame. Unknown names are logged and ignored.
    void LoadScene(std::string_view name);
    /// Single-mode load by build index.
    void LoadScene(int buildIndex);
    /// Asynchronous load; null (logged) when the scene is unknown.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Asynchronous load by build index.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Asynchronous unload by name, at the end of this frame; null when no loaded scene has that name or it is
    /// the only one.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    /// Loads a scene at once, in single mode, outside the frame (the app's first scene, tests).
    void LoadSceneNow(std::string_view name);

    /// The active scene: run-time objects are made in it.
    Scene* GetActiveScene() const { return active; }
    /// Makes a loaded scene the active one.
    bool SetActiveScene(Scene* scene);
    /// A loaded scene by name, or null.
    Scene* GetSceneByName(std::string_view name) const;
    /// Number of loaded scenes (the kept pseudo-scene not counted).
    int SceneCount() const { return static_cast<int>(scenes.size()); }
    /// A loaded scene by position in load order.
    Scene* GetSceneAt(int index) const;
    /// The pseudo-scene of objects kept across loads.
    Scene& KeptScene() { return *kept; }
    /// Loaded scenes in load order, then the kept scene (if it holds objects, or always with `always`).
    std::vector<Scene*> LoadedScenesWithKept(bool always = false) const;
    /// Makes an empty loaded scene (code-built tests and tools).
    Scene* CreateScene(std::string name);

    /// Runs in phase 1: finishes last frame's operations and reads the files of new loads.
    void BeginFrame();
    /// Runs in phase 11: single loads, activations, unloads.
    void EndFrame();
    /// Destroys every object of every scene, kept ones included (world teardown).
    void DestroyEverything();

private:
    struct PendingLoad
    {
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        std::shared_ptr<AsyncOperation> operation;
        Json document;
        bool read = false;
        bool requestedThisFrame = true;
    };
    struct PendingUnload
    {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
    };

    bool Knows(std::string_view name) const;
    Json ReadScene(const std::string& name) const;
    void Activate(const std::string& name, const Json& document, LoadSceneMode mode);
    void Unload(Scene& scene);
    void RemoveScene(Scene& scene);

    World& world;
    std::vector<std::string> buildList;
    bool developerContent = false;
    std::map<std::string, std::string, std::less<>> sceneTexts;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene> kept;
    Scene* active = nullptr;
    std::vector<std::string> pendingSingle;
    std::vector<PendingLoad> pendingLoads;
    std::vector<PendingUnload> pendingUnloads;
    std::vector<std::shared_ptr<AsyncOperation>> finishNextFrame;
};

} // namespace engine
