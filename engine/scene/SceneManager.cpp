/*
 * Owns the loaded scenes and carries out their loads and unloads at fixed points of the frame.
 * Requests are only checked and queued when made; BeginFrame reads the files of asynchronous
 * loads, and EndFrame runs single loads, then ready asynchronous loads, then unloads. Both kinds
 * of load end in Activate, which in single mode first unloads what is there. Finished operations
 * wait in a list until the next BeginFrame, so BeginFrame and EndFrame must alternate for callers
 * to see them complete.
 */
#include "engine/scene/SceneManager.h"

#include "engine/fields/ContentError.h"
#include "engine/log/Log.h"
#include "engine/scene/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine
{

namespace
{
// A listed name later becomes part of a path under scenes, so empty names and names with a slash,
// a backslash or ".." are refused: "Main" passes, "a/b" does not.
bool SafeSceneName(std::string_view name)
{
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}
} // namespace

SceneManager::SceneManager(World& w) : world(w)
{
    // The kept scene is held apart from the scenes list, so a single load, which unloads every
    // entry of that list, leaves its objects alone.
    kept = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    kept->kept = true;
    kept->loaded = true;
    // Until a scene is loaded, run-time objects live in an empty scene of their own.
    CreateScene("Untitled");

    if (!world.ContentDir().empty())
    {
        const auto file = world.ContentDir() / "build.json";
        // A content directory without build.json is accepted and leaves the build list empty, but
        // a malformed file throws out of the constructor.
        if (std::filesystem::exists(file))
        {
            Json doc;
            std::string error;
            if (!ReadJsonFile(file, doc, &error))
                throw ContentError("build.json", "", error);
            if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
                throw ContentError("build.json", "scenes", "expected a list of scene names");
            for (size_t i = 0; i < doc["scenes"].size(); ++i)
            {
                const Json& name = doc["scenes"][i];
                if (!name.is_string() || !SafeSceneName(name.get<std::string>()))
                    throw ContentError("build.json", "scenes[" + std::to_string(i) + "]", "expected a scene name");
                buildList.push_back(name.get<std::string>());
            }
        }
    }
}

SceneManager::~SceneManager() = default;

int SceneManager::BuildIndexOf(std::string_view name) const
{
    // With a repeated name the first position wins: in the list A, B, A the name A gives 0.
    auto it = std::find(buildList.begin(), buildList.end(), name);
    return it == buildList.end() ? -1 : static_cast<int>(it - buildList.begin());
}

void SceneManager::RegisterSceneText(std::string name, std::string text)
{
    sceneTexts[std::move(name)] = std::move(text);
}

bool SceneManager::Knows(std::string_view name) const
{
    return BuildIndexOf(name) >= 0 || sceneTexts.count(name) > 0;
}

Json SceneManager::ReadScene(const std::string& name) const
{
    const std::string file = "scenes/" + name + ".json";
    std::string text;
    // Registered text takes precedence over a file of the same name, and the content directory is
    // then not touched.
    if (auto it = sceneTexts.find(name); it != sceneTexts.end())
        text = it->second;
    else
    {
        std::ifstream in(world.ContentDir() / "scenes" / (name + ".json"), std::ios::binary);
        if (!in)
            throw ContentError(file, "", "the scene file is missing");
        std::stringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    Json doc;
    std::string error;
    if (!ParseJson(text, doc, &error))
        throw ContentError(file, "", error);
    return doc;
}

void SceneManager::LoadScene(std::string_view name)
{
    if (!Knows(name))
    {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return;
    }
    // Nothing is read yet, so a missing or malformed file throws from EndFrame and not from this
    // call.
    pendingSingle.emplace_back(name);
}

void SceneManager::LoadScene(int buildIndex)
{
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size()))
    {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(buildList[static_cast<size_t>(buildIndex)]);
}

void SceneManager::LoadSceneNow(std::string_view name)
{
    if (!Knows(name))
        throw ContentError("build.json", "", "scene '" + std::string(name) + "' is not in the build list");
    // The copy keeps the name usable even if the view points into a scene that Activate destroys.
    // ReadScene runs before Activate is entered, so a file that cannot be read or parsed throws
    // while the current scenes are still in place.
    const std::string sceneName(name);
    Activate(sceneName, ReadScene(sceneName), LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    if (!Knows(name))
    {
        Log::Error("Scene '" + std::string(name) + "' is not in the build list");
        return nullptr;
    }
    PendingLoad load;
    load.name = std::string(name);
    load.mode = mode;
    load.operation = std::make_shared<AsyncOperation>();
    pendingLoads.push_back(std::move(load));
    // The queue and the caller share the operation, which is how the caller can later hold or
    // allow the activation that EndFrame tests.
    return pendingLoads.back().operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList.size()))
    {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return nullptr;
    }
    return LoadSceneAsync(buildList[static_cast<size_t>(buildIndex)], mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name)
{
    Scene* scene = GetSceneByName(name);
    if (!scene || scene->unloading)
    {
        Log::Warning("Cannot unload scene '" + std::string(name) + "': it is not loaded");
        return nullptr;
    }
    if (scenes.size() < 2)
    {
        Log::Warning("Cannot unload scene '" + std::string(name) + "': it is the only loaded scene");
        return nullptr;
    }
    // Marks the scene at once, although it stays until EndFrame, so that a second request for it
    // is refused above.
    scene->unloading = true;
    PendingUnload unload{std::string(name), std::make_shared<AsyncOperation>()};
    pendingUnloads.push_back(unload);
    return unload.operation;
}

bool SceneManager::SetActiveScene(Scene* scene)
{
    if (!scene || !scene->loaded || scene->kept)
        return false;
    // Only a scene found in this list can become active.
    for (auto& s : scenes)
        if (s.get() == scene)
        {
            active = scene;
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const
{
    // Scenes may share a name; the earliest loaded one is returned.
    for (auto& s : scenes)
        if (s->name == name)
            return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        return nullptr;
    return scenes[static_cast<size_t>(index)].get();
}

std::vector<Scene*> SceneManager::LoadedScenesWithKept(bool always) const
{
    std::vector<Scene*> list;
    // A scene that Activate is still building is already in the list but not yet marked loaded, so
    // it is left out here.
    for (auto& s : scenes)
        if (s->loaded)
            list.push_back(s.get());
    if (always || !kept->RootObjects().empty())
        list.push_back(kept.get());
    return list;
}

Scene* SceneManager::CreateScene(std::string name)
{
    auto scene = std::make_unique<Scene>(std::move(name), -1);
    scene->loaded = true;
    // The scene is owned through a pointer, so this address stays valid when the vector grows or
    // moves its elements.
    Scene* raw = scene.get();
    scenes.push_back(std::move(scene));
    if (!active)
        active = raw;
    return raw;
}

void SceneManager::BeginFrame()
{
    // Runs before the new reads and finishes what the previous EndFrame left, so an operation
    // reports done one frame after its scene was activated or unloaded.
    for (auto& op : finishNextFrame)
        op->Finish();
    finishNextFrame.clear();
    // The read flag makes a held load read its file once, however many frames it waits.
    for (PendingLoad& load : pendingLoads)
        if (!load.read)
        {
            load.document = ReadScene(load.name);
            load.read = true;
            load.operation->SetProgress(0.9f);
        }
}

void SceneManager::EndFrame()
{
    // Single loads requested this frame.
    std::vector<std::string> singles;
    // Swapping empties the queue before any scene code runs, so a load requested by a handler
    // during Activate waits for the next EndFrame and cannot disturb this loop.
    singles.swap(pendingSingle);
    for (const std::string& name : singles)
        Activate(name, ReadScene(name), LoadSceneMode::Single);

    // Asynchronous loads whose file was read and whose activation is allowed, in request order. A held
    // load holds back the ones behind it, as they must activate in order.
    while (!pendingLoads.empty() && pendingLoads.front().read && pendingLoads.front().operation->AllowSceneActivation())
    {
        // The entry is moved out and erased before activation, because handlers may queue further
        // loads and so reallocate the vector.
        PendingLoad load = std::move(pendingLoads.front());
        pendingLoads.erase(pendingLoads.begin());
        Activate(load.name, load.document, load.mode);
        finishNextFrame.push_back(load.operation);
    }

    std::vector<PendingUnload> unloads;
    unloads.swap(pendingUnloads);
    for (PendingUnload& unload : unloads)
    {
        // An earlier load in this same EndFrame may already have removed the scene; its operation
        // is still finished, so nobody waits on it forever.
        if (Scene* scene = GetSceneByName(unload.name))
            Unload(*scene);
        finishNextFrame.push_back(unload.operation);
    }
}

void SceneManager::Activate(const std::string& name, const Json& document, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single)
    {
        // Unload erases from the scenes list, so the loop walks a copy of the pointers.
        std::vector<Scene*> old;
        for (auto& s : scenes)
            old.push_back(s.get());
        for (Scene* s : old)
            Unload(*s);
    }
    auto owned = std::make_unique<Scene>(name, BuildIndexOf(name));
    Scene& scene = *owned;
    scenes.push_back(std::move(owned));
    std::vector<GameObject*> roots;
    try
    {
        ContentLoader loader(world, "scenes/" + name + ".json");
        roots = loader.BuildScene(document, scene);
    }
    catch (...)
    {
        // Drops the unfinished scene from the list before the error goes on to the caller.
        // RemoveScene is used and not Unload, so no SceneUnloaded is raised for a scene that never
        // announced itself as loaded.
        RemoveScene(scene);
        throw;
    }
    scene.loaded = true;
    if (mode == LoadSceneMode::Single || !active)
        active = &scene;
    // Comes after the loaded flag and the active scene are set, so code run by the activation
    // already sees the new scene in its final state. SceneLoaded follows last.
    world.RefreshActivation(roots);
    SceneLoaded.Raise(name);
}

void SceneManager::Unload(Scene& scene)
{
    // RemoveScene frees the scene and its name with it, so the event needs a copy.
    const std::string name = scene.name;
    world.DestroyAllImmediately(&scene);
    RemoveScene(scene);
    SceneUnloaded.Raise(name);
}

void SceneManager::RemoveScene(Scene& scene)
{
    // Tested before the erase, which frees the scene. The oldest remaining scene then takes over:
    // with A active and B behind it, removing A makes B active, and removing B leaves null.
    const bool wasActive = active == &scene;
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it != scenes.end())
        scenes.erase(it);
    if (wasActive)
        active = scenes.empty() ? nullptr : scenes.front().get();
}

void SceneManager::DestroyEverything()
{
    // Null stands for all scenes, where Unload names one. The scene entries stay in the list and
    // no SceneUnloaded is raised.
    world.DestroyAllImmediately(nullptr);
}

} // namespace engine
