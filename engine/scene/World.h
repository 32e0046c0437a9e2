#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/object/TypeId.h"
#include "engine/prefs/IPrefsBackend.h"
#include "engine/prefs/PrefsWrites.h"
#include "engine/routine/FramePhase.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/DateClock.h"
#include "engine/time/Time.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine
{

class AssetStore;
class Component;
class GameObject;
class Input;
class PrefsStore;
class Scene;
class SceneManager;
class Transform;
class PrefabStore;

/// Points where other engine modules plug into the frame.
enum class WorldHook
{
    /// Phase 1: main-thread deliveries (host answers, request completions).
    Deliveries,
    /// Phase 2, after the input is sampled.
    AfterInput,
    /// Phase 4, inside each fixed step after the physics-step handlers: the simulation and its contacts.
    Simulation,
    /// Phase 8: tweens and delayed calls.
    Tweens,
    /// Phase 11, after destroys and scene changes (the front-end reads the finished frame).
    FrameEnd,
};

/// What a world is made with. Everything it talks to outside the process is injectable.
struct WorldOptions
{
    /// The content folder (scenes, prefabs, assets); empty for worlds built only in code.
    std::filesystem::path contentDir;
    /// The preferences backend; null for an in-memory store.
    std::unique_ptr<IPrefsBackend> prefsBackend;
    /// Whether flushes write at once or on the store's writer thread (the game's run).
    PrefsWrites prefsWrites = PrefsWrites::Immediate;
    /// Reject unknown keys in content files (on for the game's own content).
    bool strictContent = true;
    /// The calendar clock (not owned); null for the machine's clock.
    IDateClock* dateClock = nullptr;
};

/// A world: every object, scene, routine and setting of one run of the game, and its frame loop. The app
/// makes one; tests make one per case. The most recently made world is the current one.
class World
{
public:
    /// Makes a world and makes it current.
    explicit World(WorldOptions options = {});
    /// Destroys every object (disable and destroy handlers run) and then the services.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The current world, or null.
    static World* Current();

    /// The frame clock.
    Time& GetTime() { return time; }
    /// The input state, sampled once a frame.
    Input& GetInput() { return *input; }
    /// The preferences store.
    PrefsStore& Prefs() { return *prefs; }
    /// Scenes: build list, loads and unloads.
    SceneManager& Scenes() { return *scenes; }
    /// Settings assets by resource path.
    AssetStore& Assets() { return *assets; }
    /// Prefab templates by name.
    PrefabStore& Prefabs() { return *prefabs; }
    /// The routines of this world.
    RoutineScheduler& Routines() { return routines; }
    /// The calendar clock: UTC and local dates.
    const IDateClock& DateClock() const
    {
        if (dateClock)
            return *dateClock;
        return systemDateClock;
    }
    /// Replaces the calendar clock (not owned; null restores the machine's clock).
    void SetDateClock(IDateClock* clock) { dateClock = clock; }
    /// The content folder.
    const std::filesystem::path& ContentDir() const { return contentDir; }
    /// Whether content files reject unknown keys.
    bool StrictContent() const { return strictContent; }
    /// The phase running now (Idle between frames).
    FramePhase Phase() const { return phase; }

    /// Makes an empty active object in the active scene, or under a parent.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    /// Copies an object and its subtree (components and field values); references inside the copied tree
    /// point into the copy, outside ones are kept. The copy keeps the original's local pose under the
    /// parent (or as a root of the active scene). Its creation handlers run before this returns.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    /// Like Instantiate, then places the copy at a world position and rotation.
    GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    /// Requests the destroy of an object and its subtree: from now on no start or update reaches them;
    /// disable and destroy handlers run at the end of the frame, when they are freed.
    void Destroy(GameObject* object);
    /// Requests the destroy of one component (not the transform).
    void Destroy(Component* component);
    /// Keeps a root object (with its subtree) across single-mode scene loads.
    void DontDestroyOnLoad(GameObject* object);
    /// Moves a root object to another loaded scene.
    void MoveToScene(GameObject* object, Scene& scene);

    /// The first component of type T in the loaded scenes (kept objects included), in scene order, depth
    /// first; inactive objects only with includeInactive.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false);
    /// Every component of type T in the loaded scenes, in the same order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    /// The first active object with this exact name, or null.
    GameObject* Find(std::string_view name);
    /// Every object (active or not) of the loaded scenes, kept scene included, in scene order, depth first.
    void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true);
    /// Number of live objects (templates excluded).
    size_t ObjectCount() const { return objects.size(); }

    /// Runs one frame of `realDelta` real seconds (capped at the maximum frame step).
    void Step(double realDelta);
    /// Posts a call to run on the main thread at the start of the next frame (phase 1), in order.
    void Post(std::function<void()> call);
    /// Adds a call at a hook point; returns an id for RemoveHook.
    int AddHook(WorldHook hook, std::function<void()> call);
    /// Removes a hook call.
    void RemoveHook(int id);

    /// The application was paused or resumed: pause handlers run, and pausing flushes the store and waits for
    /// the write.
    void SetPaused(bool paused);
    /// The application gained or lost focus.
    void SetFocused(bool focused);
    /// An orderly quit: quit handlers run, then the store is flushed and the write waited for. Runs once.
    void Quit();
    /// Asks the front-end to quit after this frame (the game's exit button).
    void RequestQuit() { quitRequested = true; }
    /// Whether a quit was requested.
    bool QuitRequested() const { return quitRequested; }
    /// Whether Quit has run.
    bool IsQuitting() const { return quitting; }

    /// A world-wide service of type T, made on first use as T(World&) and destroyed with the world
    /// (in reverse order of creation, after the objects).
    template <class T>
    T& Service();
    /// The service of type T if it was made, else null.
    template <class T>
    T* FindService();

    /// Runs a handler with failure containment: an exception is logged with the component's type and the
    /// handler name, and the game goes on.
    static void Guard(Component& component, const char* handler, const std::function<void()>& call);

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    friend class SceneManager;
    friend class PrefabStore;
    friend class ContentLoader;

    struct ServiceHolder
    {
        virtual ~ServiceHolder() = default;
    };
    template <class T>
    struct ServiceOf : ServiceHolder
    {
        explicit ServiceOf(World& w) : value(w) {}
        T value;
    };
    template <class T>
    T& MakeService(uint32_t id);

    // Objects and lifecycle.
    GameObject* NewObject(std::string name, Scene* scene, bool isTemplate);
    void Adopt(GameObject& object, Transform* parent, Scene* sceneForRoot);
    void RemoveRoot(GameObject& object);
    void AddRoot(GameObject& object, Scene& scene, int index = -1);
    void RefreshActivation(std::span<GameObject* const> roots);
    void RefreshActivation(GameObject& root);
    void ActivateBatch(std::vector<Component*>& components, std::vector<Handle<Component>>* buffer = nullptr);
    void Enable(Component& component);
    void Disable(Component& component);
    void ComponentAttached(Component& component);
    void SetComponentEnabled(Component& component, bool value);
    void MarkDestroy(GameObject& object);
    void ProcessDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void FreeObject(GameObject& object);
    void DestroyAllImmediately(Scene* scene);
    void RunStarts();
    template <class F>
    void Tick(std::vector<Component*>& list, F&& call, const char* handler);
    void AddToList(std::vector<Component*>& list, int32_t& slot, Component& component);
    void RemoveFromList(std::vector<Component*>& list, int32_t& slot, int& holes);
    void CompactList(std::vector<Component*>& list, int32_t Component::*slot, int& holes);
    void CompactLists();
    void RunHooks(WorldHook hook);
    void SetPhase(FramePhase p);
    void ForEachComponentInTree(GameObject& root, const std::function<void(Component&)>& visit);
    GameObject* CloneTree(const GameObject& original, Transform* parent,
                          std::unordered_map<const Object*, Object*>& remap, bool asTemplate);
    void CopyTreeFields(const GameObject& original, GameObject& copy, class RemapContext& context);
    void DiscardTree(GameObject& root);
    GameObject* Instantiate(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                            Transform* parent);

    Time time;
    RoutineScheduler routines{time};
    std::filesystem::path contentDir;
    bool strictContent = true;
    IDateClock* dateClock = nullptr;
    SystemDateClock systemDateClock;
    std::unique_ptr<Input> input;
    std::unique_ptr<PrefsStore> prefs;
    std::unique_ptr<SceneManager> scenes;
    std::unique_ptr<AssetStore> assets;
    std::unique_ptr<PrefabStore> prefabs;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Handle<GameObject>> destroyQueue;
    std::vector<Handle<Component>> componentDestroyQueue;
    std::vector<Handle<Component>> pendingStarts;
    std::vector<Component*> updateList, fixedList, lateList, applicationList;
    int updateHoles = 0, fixedHoles = 0, lateHoles = 0, applicationHoles = 0;
    int ticking = 0;

    std::vector<std::function<void()>> posted;
    struct HookEntry
    {
        int id;
        WorldHook hook;
        std::function<void()> call;
        bool removed = false;
    };
    std::vector<std::unique_ptr<HookEntry>> hooks;
    int nextHookId = 1;
    int runningHooks = 0;
    bool hooksRemoved = false;

    std::vector<std::unique_ptr<ServiceHolder>> services;
    // Services by their type id (TypeIdOf), null where none was made.
    std::vector<void*> serviceSlots;

    // Reused buffers of activation walks, one set per nesting level (handlers may activate objects).
    struct ActivationScratch
    {
        std::vector<std::pair<GameObject*, bool>> stack;
        std::vector<Component*> activated;
        std::vector<GameObject*> deactivated;
        std::vector<Handle<Component>> batch;
    };
    std::vector<std::unique_ptr<ActivationScratch>> activationScratch;
    size_t activationDepth = 0;

    FramePhase phase = FramePhase::Idle;
    int suspendActivation = 0;
    bool quitRequested = false;
    bool quitting = false;
    bool tearingDown = false;
    World* previousCurrent = nullptr;
};

template <class T>
T& World::Service()
{
    const uint32_t id = TypeIdOf<T>();
    if (id < serviceSlots.size() && serviceSlots[id])
        return *static_cast<T*>(serviceSlots[id]);
    return MakeService<T>(id);
}

template <class T>
T& World::MakeService(uint32_t id)
{
    auto holder = std::make_unique<ServiceOf<T>>(*this);
    T* value = &holder->value;
    services.push_back(std::move(holder));
    // After the constructor: it may have made other services and grown the slots.
    if (id >= serviceSlots.size())
        serviceSlots.resize(id + 1, nullptr);
    serviceSlots[id] = value;
    return *value;
}

template <class T>
T* World::FindService()
{
    const uint32_t id = TypeIdOf<T>();
    return id < serviceSlots.size() ? static_cast<T*>(serviceSlots[id]) : nullptr;
}

} // namespace engine
