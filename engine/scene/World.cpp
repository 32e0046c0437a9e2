/*
 * Owns the game objects and takes them through creation, activation, frame ticks, destruction and
 * copying. Step runs the phases of a frame in a fixed order; RefreshActivation runs Awake and
 * OnEnable for what turns active, and Enable queues Start for a later phase. Destroy only marks
 * and queues, and ProcessDestroys frees the objects near the end of the frame. Because handlers
 * may change the world while it is being walked, removals from the tick lists leave null holes
 * that are closed when no tick runs, and batches hold handles that are checked again before use.
 */
#include "engine/scene/World.h"

#include "engine/assets/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "engine/scene/ReferenceFields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace engine
{

namespace
{
// Worlds nest: a new one takes this over and remembers the one before, and Step borrows it for the
// length of a frame.
World* current = nullptr;
} // namespace

World::World(WorldOptions options)
    : contentDir(std::move(options.contentDir)), strictContent(options.strictContent), dateClock(options.dateClock)
{
    previousCurrent = current;
    // Set before the parts below are built, so that code run by their constructors already finds
    // this world.
    current = this;
    input = std::make_unique<Input>();
    std::unique_ptr<IPrefsBackend> backend = std::move(options.prefsBackend);
    if (!backend)
        backend = std::make_unique<MemoryPrefsBackend>();
    prefs = std::make_unique<PrefsStore>(std::move(backend), options.prefsWrites);
    scenes = std::make_unique<SceneManager>(*this);
    assets = std::make_unique<AssetStore>(*this);
    prefabs = std::make_unique<PrefabStore>(*this);
}

World::~World()
{
    tearingDown = true;
    // Every object goes the way a destroy goes, so that components let go of what they hold.
    scenes->DestroyEverything();
    // Takes the object destroys that handlers queued during the teardown above, while the parts
    // they may use still exist.
    ProcessDestroys();
    routines.Clear();
    prefabs.reset();
    objects.clear();
    // Popped from the back, so that a service goes before those ahead of it in the list.
    while (!services.empty())
        services.pop_back();
    serviceSlots.clear();
    scenes.reset();
    if (current == this)
        current = previousCurrent;
}

World* World::Current()
{
    return current;
}

// Runs one handler and turns an exception into a log entry, so a failing component does not keep
// the rest of its batch from running.
void World::Guard(Component& component, const char* handler, const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string(component.TypeName()) + "." + handler + " on '" + component.Name() +
                   "' failed: " + e.what());
    }
    catch (...)
    {
        Log::Error(std::string(component.TypeName()) + "." + handler + " on '" + component.Name() +
                   "' failed with an unknown exception");
    }
}

// ---------------------------------------------------------------------------------------------------------
// Objects

GameObject* World::NewObject(std::string name, Scene* scene, bool isTemplate)
{
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    object->isTemplate = isTemplate;
    // The object's index in the owning array; FreeObject uses it to remove the object without a
    // search and must keep it current.
    object->worldSlot = objects.size();
    objects.push_back(std::move(owned));
    auto transform = std::make_unique<Transform>();
    // The transform is wired by hand instead of through Attach and goes in as the first component.
    // The copy functions start at index 1 because they rely on that position.
    transform->gameObject = object;
    transform->objectTransform = transform.get();
    transform->objectWorld = this;
    transform->type = &ComponentTypeOf<Transform>();
    transform->casts = &transform->type->casts;
    object->transform = transform.get();
    object->components.push_back(std::move(transform));
    object->scene = scene;
    return object;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent)
{
    GameObject* object = NewObject(std::move(name), nullptr, false);
    Adopt(*object, parent, scenes->GetActiveScene());
    // Handlers run only now, when the object already has its parent or scene.
    RefreshActivation(*object);
    return object;
}

void World::Adopt(GameObject& object, Transform* parent, Scene* sceneForRoot)
{
    if (parent)
    {
        object.transform->parent = parent;
        // The world values depend on the new link. This forgets them without Moved, so the pose
        // listener is not told.
        object.transform->ForgetWorld();
        parent->children.push_back(object.transform);
        object.scene = nullptr;
        // Whatever is put under a template becomes part of it and so stays inactive.
        if (parent->GetGameObject().isTemplate)
            object.isTemplate = true;
    }
    else if (!object.isTemplate && sceneForRoot)
        AddRoot(object, *sceneForRoot);
}

// Closes the holes RemoveRoot leaves while keeping the order: A, null, C becomes A, C with slots 0
// and 1. The slots must be rewritten here, or later removals would miss their entry.
void Scene::CompactRoots() const
{
    size_t kept = 0;
    for (GameObject* root : roots)
        if (root)
        {
            root->rootSlot = kept;
            roots[kept++] = root;
        }
    roots.resize(kept);
    rootHoles = 0;
}

// A negative index, or one at or past the end, appends.
void World::AddRoot(GameObject& object, Scene& scene, int index)
{
    object.scene = &scene;
    const std::vector<GameObject*>& roots = scene.RootObjects();
    if (index < 0 || index >= static_cast<int>(roots.size()))
    {
        object.rootSlot = roots.size();
        scene.roots.push_back(&object);
        return;
    }
    scene.roots.insert(scene.roots.begin() + index, &object);
    // Inserting shifts the rest, so the slots are renumbered from there on: X put at 1 in A B C
    // gives X 1, B 2 and C 3.
    for (size_t i = static_cast<size_t>(index); i < scene.roots.size(); ++i)
        scene.roots[i]->rootSlot = i;
}

// Leaves a hole instead of erasing, so no other root changes its slot. The object's scene pointer
// is left alone; the callers set it afterwards where needed.
void World::RemoveRoot(GameObject& object)
{
    Scene* scene = object.scene;
    if (!scene)
        return;
    auto& roots = scene->roots;
    // The entry is compared as well as the slot, so a second removal, or an object that was not
    // listed, does not add to the hole count.
    if (object.rootSlot < roots.size() && roots[object.rootSlot] == &object)
    {
        roots[object.rootSlot] = nullptr;
        ++scene->rootHoles;
    }
}

// The loops hold iterators into both lists, so the visitor must not add or remove components or
// children of the objects being walked.
void World::ForEachComponentInTree(GameObject& root, const std::function<void(Component&)>& visit)
{
    for (auto& c : root.components)
        visit(*c);
    for (Transform* child : root.transform->children)
        ForEachComponentInTree(child->GetGameObject(), visit);
}

namespace
{
// Depth first below `object`. The children are walked by position, not copied: a visitor that adds children
// has them walked too, and one that destroys only marks (the lists shrink at the end of the frame).
void WalkObjects(GameObject& object, const std::function<void(GameObject&)>& visit, bool includeInactive)
{
    if (object.IsDestroyRequested())
        return;
    // An inactive object ends the descent, since nothing below it can be active in the hierarchy.
    if (!includeInactive && !object.ActiveInHierarchy())
        return;
    visit(object);
    const std::vector<Transform*>& children = object.GetTransform().Children();
    for (size_t i = 0; i < children.size(); ++i)
        WalkObjects(children[i]->GetGameObject(), visit, includeInactive);
}

void WalkScene(const Scene& scene, const std::function<void(GameObject&)>& visit, bool includeInactive)
{
    const std::vector<GameObject*>& roots = scene.RootObjects();
    for (size_t i = 0; i < roots.size(); ++i)
        WalkObjects(*roots[i], visit, includeInactive);
}
} // namespace

void World::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive)
{
    // The scenes as LoadedScenesWithKept lists them, without making the list: loaded ones in load order,
    // then the kept objects. A walk allocates nothing, so a frame may look objects up.
    SceneManager& manager = *scenes;
    for (int i = 0; i < manager.SceneCount(); ++i)
        if (const Scene* scene = manager.GetSceneAt(i); scene && scene->IsLoaded())
            WalkScene(*scene, visit, includeInactive);
    WalkScene(manager.KeptScene(), visit, includeInactive);
}

GameObject* World::Find(std::string_view name)
{
    GameObject* found = nullptr;
    // Gives the first active match in walk order. The walk cannot be stopped early, so the
    // remaining objects are still visited and ignored.
    ForEachObject(
        [&](GameObject& object)
        {
            if (!found && object.name == name)
                found = &object;
        },
        false);
    return found;
}

// ---------------------------------------------------------------------------------------------------------
// Activation

// Works out the active-in-hierarchy state of the subtrees below `roots` and runs their handlers: every
// object turning active is one batch (creation handlers, sorted by class priority, all before any start);
// every component stopping being active and enabled gets its disable handler and loses its routines.
void World::RefreshActivation(GameObject& root)
{
    GameObject* one[1] = {&root};
    RefreshActivation(std::span<GameObject* const>(one));
}

void World::RefreshActivation(std::span<GameObject* const> roots)
{
    // Nothing is remembered for later: whoever suspends activation to build a tree has to refresh
    // it after lowering the count, as Instantiate does.
    if (suspendActivation > 0)
        return;
    // Handlers may activate further objects and come back here while the outer batch is still in
    // use, so each nesting depth has its own buffers. The depth grows by one at a time, so adding
    // one entry is enough, and the unique_ptr keeps outer buffers in place when the vector grows.
    if (activationScratch.size() <= activationDepth)
        activationScratch.push_back(std::make_unique<ActivationScratch>());
    ActivationScratch& scratch = *activationScratch[activationDepth];
    struct Depth
    {
        size_t& depth;
        // Done in a destructor, so the depth also comes down when an exception leaves this
        // function.
        ~Depth() { --depth; }
    } depth{++activationDepth};
    scratch.activated.clear();
    scratch.deactivated.clear();
    auto& stack = scratch.stack;
    for (GameObject* root : roots)
    {
        const Transform* parent = root->transform->parent;
        stack.clear();
        // The parent's stored state is the starting point; a root counts as having an active
        // parent.
        stack.emplace_back(root, parent ? parent->GetGameObject().activeInHierarchy : true);
        while (!stack.empty())
        {
            auto [object, parentActive] = stack.back();
            stack.pop_back();
            const bool now = parentActive && object->activeSelf && !object->isTemplate && !object->destroyRequested;
            // Only a change is recorded. An object that stays active is still descended into,
            // because a child below it may be new; one that stays inactive is not, because its
            // subtree is inactive already.
            if (now != object->activeInHierarchy)
            {
                object->activeInHierarchy = now;
                if (now)
                    for (auto& c : object->components)
                        scratch.activated.push_back(c.get());
                else
                    scratch.deactivated.push_back(object);
            }
            else if (!now)
                continue; // nothing below can change
            const auto& children = object->transform->children;
            // Pushed last to first, so that the stack gives the children back in sibling order,
            // with parents before children.
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.emplace_back(&(*it)->GetGameObject(), now);
        }
    }
    // The state of all the subtrees is written before the first handler runs, so handlers see the
    // final picture. Disable handlers come before the activations.
    for (GameObject* object : scratch.deactivated)
        for (auto& c : object->components)
        {
            if (c->enabledState)
                Disable(*c);
            // Outside the check above, because a disabled component can still have routines
            // running.
            routines.StopAll(*c);
        }
    if (!scratch.activated.empty())
        ActivateBatch(scratch.activated, &scratch.batch);
}

// Runs Awake and OnEnable for the components in class order. Awake is called once in a component's
// life and also on disabled components; OnEnable follows directly, before the next component's
// Awake.
void World::ActivateBatch(std::vector<Component*>& components, std::vector<Handle<Component>>* buffer)
{
    auto byOrder = [](const Component* a, const Component* b) { return a->creationOrder < b->creationOrder; };
    // Components of equal order must keep their place, which is parents before children and
    // siblings in order, so both sorts below are stable.
    if (!std::is_sorted(components.begin(), components.end(), byOrder))
    {
        // A unit's subtree coming out of its pool is a few dozen components: sorted in place, stably and
        // without the buffer std::stable_sort takes from the heap. Large batches (a scene's) take that.
        constexpr size_t IN_PLACE = 256;
        if (components.size() <= IN_PLACE)
        {
            // An insertion sort that swaps only on a strictly smaller order. At the limit of 256
            // components it makes at most 256 * 255 / 2 = 32640 swaps.
            for (size_t i = 1; i < components.size(); ++i)
                for (size_t j = i; j > 0 && byOrder(components[j], components[j - 1]); --j)
                    std::swap(components[j], components[j - 1]);
        }
        else
            std::stable_sort(components.begin(), components.end(), byOrder);
    }
    std::vector<Handle<Component>> local;
    std::vector<Handle<Component>>& batch = buffer ? *buffer : local;
    // Held as handles from here on, since a handler may destroy components further down the batch.
    batch.assign(components.begin(), components.end());
    for (size_t i = 0; i < batch.size(); ++i)
    {
        Component* c = batch[i].Get();
        // An earlier handler may have destroyed or deactivated this one. If its object is merely
        // inactive, it gets its turn when the object is activated again.
        if (!c || c->destroyRequested || !c->gameObject->activeInHierarchy)
            continue;
        if (!c->awoken)
        {
            // Set before the call, so that activation requested from inside Awake cannot run it
            // twice.
            c->awoken = true;
            Guard(*c, "Awake", [c] { c->Awake(); });
        }
        // Checked again because Awake may have disabled or destroyed the component, switched its
        // object off, or already caused it to be enabled.
        if (c->enabled && !c->enabledState && !c->destroyRequested && c->gameObject->activeInHierarchy)
            Enable(*c);
    }
}

void World::Enable(Component& c)
{
    // The state and the list entries are in place before OnEnable runs, so a handler that disables
    // the component again finds everything there to undo.
    c.enabledState = true;
    if (c.hooks & HOOK_UPDATE)
        AddToList(updateList, c.updateSlot, c);
    if (c.hooks & HOOK_FIXED_UPDATE)
        AddToList(fixedList, c.fixedSlot, c);
    if (c.hooks & HOOK_LATE_UPDATE)
        AddToList(lateList, c.lateSlot, c);
    if (c.hooks & HOOK_APPLICATION)
        AddToList(applicationList, c.applicationSlot, c);
    // Start runs once, however often the component is enabled. The queued flag stops a second
    // entry when it is enabled, disabled and enabled again before the queue is run.
    if (!c.started && !c.startQueued)
    {
        if (c.hooks & HOOK_START)
        {
            c.startQueued = true;
            pendingStarts.emplace_back(&c);
        }
        else
            c.started = true;
    }
    Component* self = &c;
    Guard(c, "OnEnable", [self] { self->OnEnable(); });
}

// Takes the component out of the tick lists before its handler runs. A queued Start stays queued;
// RunStarts drops it if the component is still disabled by then.
void World::Disable(Component& c)
{
    c.enabledState = false;
    RemoveFromList(updateList, c.updateSlot, updateHoles);
    RemoveFromList(fixedList, c.fixedSlot, fixedHoles);
    RemoveFromList(lateList, c.lateSlot, lateHoles);
    RemoveFromList(applicationList, c.applicationSlot, applicationHoles);
    Component* self = &c;
    Guard(c, "OnDisable", [self] { self->OnDisable(); });
}

void World::ComponentAttached(Component& c)
{
    // On an inactive object nothing is due yet: turning it active puts all its components into a
    // batch.
    if (suspendActivation > 0 || !c.gameObject->activeInHierarchy)
        return;
    std::vector<Component*> batch{&c};
    ActivateBatch(batch);
}

void World::SetComponentEnabled(Component& c, bool value)
{
    if (c.enabled == value)
        return;
    // The flag is stored even when nothing can run now, because ActivateBatch reads it when the
    // object turns active.
    c.enabled = value;
    if (suspendActivation > 0 || c.destroyRequested)
        return;
    if (value && c.gameObject->activeInHierarchy && !c.enabledState)
    {
        // This can happen when an earlier handler of a running batch enables a component that has
        // not had its turn. It is woken here, and the outer batch then finds nothing left to do
        // for it.
        if (!c.awoken)
        {
            std::vector<Component*> batch{&c};
            ActivateBatch(batch);
        }
        else
            Enable(c);
    }
    else if (!value && c.enabledState)
        Disable(c);
}

// A negative slot means the component is not in the list, which makes a repeated add harmless.
void World::AddToList(std::vector<Component*>& list, int32_t& slot, Component& c)
{
    if (slot >= 0)
        return;
    slot = static_cast<int32_t>(list.size());
    list.push_back(&c);
}

void World::RemoveFromList(std::vector<Component*>& list, int32_t& slot, int& holes)
{
    if (slot < 0)
        return;
    // Only nulled: a running Tick walks by index, and erasing would shift components past it, so
    // that some would be skipped.
    list[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++holes;
}

// Closes the holes in order and rewrites the slots: A, null, C, null becomes A, C with slots 0 and
// 1.
void World::CompactList(std::vector<Component*>& list, int32_t Component::*slot, int& holes)
{
    if (holes == 0)
        return;
    size_t out = 0;
    for (Component* c : list)
        if (c)
        {
            c->*slot = static_cast<int32_t>(out);
            list[out++] = c;
        }
    list.resize(out);
    holes = 0;
}

void World::CompactLists()
{
    // Entries must not move while a list is being walked, including when this is reached from
    // inside a handler. The holes simply wait for a later call.
    if (ticking > 0)
        return;
    CompactList(updateList, &Component::updateSlot, updateHoles);
    CompactList(fixedList, &Component::fixedSlot, fixedHoles);
    CompactList(lateList, &Component::lateSlot, lateHoles);
    CompactList(applicationList, &Component::applicationSlot, applicationHoles);
}

// ---------------------------------------------------------------------------------------------------------
// Destroy

void World::Destroy(GameObject* object)
{
    // The requested mark makes a second call do nothing, also for a child whose parent was already
    // requested. Templates are not destroyed this way.
    if (!object || object->destroyRequested || object->isTemplate)
        return;
    MarkDestroy(*object);
    // Only the top of the tree is queued; DestroyNow collects what is below it.
    destroyQueue.emplace_back(object);
}

// The marks act at once: ticks, starts and activation pass over the marked components and routines
// stop, although the memory stays until the queue is processed.
void World::MarkDestroy(GameObject& object)
{
    object.destroyRequested = true;
    for (auto& c : object.components)
    {
        c->destroyRequested = true;
        routines.StopAll(*c);
    }
    for (Transform* child : object.transform->children)
        MarkDestroy(child->GetGameObject());
}

void World::Destroy(Component* component)
{
    if (!component || component->destroyRequested)
        return;
    // The rest of the code reaches the transform through the object without a check, so it lives
    // as long as the object.
    if (component == component->gameObject->transform)
    {
        Log::Warning("A transform cannot be destroyed on its own; destroy its object instead ('" +
                     component->Name() + "')");
        return;
    }
    component->destroyRequested = true;
    routines.StopAll(*component);
    componentDestroyQueue.emplace_back(component);
}

// The queues are walked by index because handlers may append to them, which would invalidate
// iterators.
void World::ProcessDestroys()
{
    // Handlers may request more destroys; they are taken in the same pass.
    for (size_t i = 0; i < componentDestroyQueue.size(); ++i)
        if (Component* c = componentDestroyQueue[i].Get())
            DestroyComponentNow(*c);
    componentDestroyQueue.clear();
    for (size_t i = 0; i < destroyQueue.size(); ++i)
    {
        if (GameObject* object = destroyQueue[i].Get())
            DestroyNow(*object);
        // Component destroys requested by this object's handlers are finished before the next
        // object is taken.
        for (size_t j = 0; j < componentDestroyQueue.size(); ++j)
            if (Component* c = componentDestroyQueue[j].Get())
                DestroyComponentNow(*c);
        componentDestroyQueue.clear();
    }
    destroyQueue.clear();
    CompactLists();
}

void World::DestroyComponentNow(Component& c)
{
    if (c.enabledState)
        Disable(c);
    // OnDestroy pairs with Awake, so a component that was never woken does not get it. Clearing
    // the flag first keeps the handler from running twice.
    if (c.awoken)
    {
        c.awoken = false;
        Component* self = &c;
        Guard(c, "OnDestroy", [self] { self->OnDestroy(); });
    }
    // The handler may have started routines after they were stopped at the request, so they are
    // stopped again before the memory goes.
    routines.StopAll(c);
    RemoveFromList(updateList, c.updateSlot, updateHoles);
    RemoveFromList(fixedList, c.fixedSlot, fixedHoles);
    RemoveFromList(lateList, c.lateSlot, lateHoles);
    RemoveFromList(applicationList, c.applicationSlot, applicationHoles);
    auto& list = c.gameObject->components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != list.end())
    {
        // The count has to be lowered before the erase, which frees the component and ends the use
        // of c.
        if (c.hooks & HOOK_CONTACTS)
            --c.gameObject->contactListeners;
        list.erase(it);
    }
}

// Takes down a whole tree in passes: disable everything, run the destroy handlers, unlink the top,
// then free. Handlers of one pass can therefore still reach the other objects of the tree.
void World::DestroyNow(GameObject& object)
{
    MarkDestroy(object); // children added after the request go too
    std::vector<GameObject*> tree;
    std::function<void(GameObject&)> collect = [&](GameObject& o)
    {
        tree.push_back(&o);
        for (Transform* child : o.transform->children)
            collect(child->GetGameObject());
    };
    collect(object);
    // Handlers run between the passes, so the tree is kept as handles and looked up anew in each
    // one.
    std::vector<Handle<GameObject>> handles(tree.begin(), tree.end());
    for (auto& h : handles)
        if (GameObject* o = h.Get())
        {
            // All objects are switched off before the first OnDestroy, so no component of the tree
            // is still enabled when those handlers run.
            o->activeInHierarchy = false;
            for (auto& c : o->components)
                if (c->enabledState)
                    Disable(*c);
        }
    for (auto& h : handles)
        if (GameObject* o = h.Get())
            for (size_t i = 0; i < o->components.size(); ++i)
            {
                // Walked by index, because a handler may attach components and make the vector
                // grow.
                Component* c = o->components[i].get();
                routines.StopAll(*c);
                if (c->awoken)
                {
                    c->awoken = false;
                    Guard(*c, "OnDestroy", [c] { c->OnDestroy(); });
                }
            }
    // The first entry is the top of the tree. It alone is linked to something that survives, so it
    // alone is taken out of a sibling or root list.
    if (GameObject* root = handles.front().Get())
    {
        if (Transform* parent = root->transform->parent)
        {
            auto& siblings = parent->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), root->transform), siblings.end());
            root->transform->parent = nullptr;
        }
        else
            RemoveRoot(*root);
    }
    // The list has parents before children, so going backwards frees the children first: A, B, C
    // is freed as C, B, A.
    for (auto it = handles.rbegin(); it != handles.rend(); ++it)
        if (GameObject* o = it->Get())
            FreeObject(*o);
}

void World::FreeObject(GameObject& object)
{
    // The tick lists hold plain pointers, so the components must be out of them before the object
    // is freed.
    for (auto& c : object.components)
    {
        routines.StopAll(*c);
        RemoveFromList(updateList, c->updateSlot, updateHoles);
        RemoveFromList(fixedList, c->fixedSlot, fixedHoles);
        RemoveFromList(lateList, c->lateSlot, lateHoles);
        RemoveFromList(applicationList, c->applicationSlot, applicationHoles);
    }
    object.transform->children.clear();
    const size_t slot = object.worldSlot;
    if (slot < objects.size() && objects[slot].get() == &object)
    {
        // The object is taken out first and released last, so the array and its slots are
        // consistent again when the destructors run. The last object fills the gap: freeing slot 1
        // of 5 moves the one from slot 4 to slot 1 and leaves 4.
        std::unique_ptr<GameObject> owned = std::move(objects[slot]);
        if (slot + 1 != objects.size())
        {
            objects[slot] = std::move(objects.back());
            objects[slot]->worldSlot = slot;
        }
        objects.pop_back();
        owned.reset();
    }
}

// Destroys the objects of one scene (or of every scene with null) at once, handlers included; used by
// scene unloads and world teardown.
void World::DestroyAllImmediately(Scene* scene)
{
    // The roots are gathered as handles first, because destroying them changes the root lists and
    // a handler may destroy another root meanwhile.
    std::vector<Handle<GameObject>> roots;
    for (Scene* s : scenes->LoadedScenesWithKept(true))
        if (!scene || s == scene)
            for (GameObject* root : s->RootObjects())
                roots.emplace_back(root);
    for (auto& h : roots)
        if (GameObject* root = h.Get())
        {
            MarkDestroy(*root);
            DestroyNow(*root);
        }
    // Only component destroys are finished here. Object destroys requested by the handlers stay
    // queued for the next ProcessDestroys.
    for (size_t j = 0; j < componentDestroyQueue.size(); ++j)
        if (Component* c = componentDestroyQueue[j].Get())
            DestroyComponentNow(*c);
    componentDestroyQueue.clear();
}

void World::DontDestroyOnLoad(GameObject* object)
{
    if (!object)
        return;
    // Only roots are listed in a scene and children go along with them, so the whole tree is kept,
    // even when a child was passed.
    GameObject& root = object->transform->Root().GetGameObject();
    if (&root != object)
        Log::Warning("Only root objects can be kept across loads; keeping the root of '" + object->name + "'");
    Scene& kept = scenes->KeptScene();
    if (root.scene == &kept)
        return;
    RemoveRoot(root);
    AddRoot(root, kept);
}

void World::MoveToScene(GameObject* object, Scene& scene)
{
    if (!object || object->transform->parent)
        return;
    // RemoveRoot reads the old scene from the object and AddRoot overwrites it, so the order of
    // these two matters.
    RemoveRoot(*object);
    AddRoot(*object, scene);
}

// ---------------------------------------------------------------------------------------------------------
// Frame

void World::SetPhase(FramePhase p)
{
    phase = p;
    routines.SetFramePhase(p);
}

void World::RunHooks(WorldHook hook)
{
    // Entries stay where they are while hooks run: a call may add hooks (they wait for the next pass) or
    // remove them (they are skipped from then on and erased once no pass is running).
    ++runningHooks;
    // The count is fixed up front, so hooks added during the pass wait. A reference to an entry
    // stays valid while the vector grows, because the entries are allocated one by one.
    const size_t count = hooks.size();
    for (size_t i = 0; i < count; ++i)
    {
        HookEntry& entry = *hooks[i];
        if (entry.hook != hook || entry.removed)
            continue;
        try
        {
            entry.call();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Frame hook failed: ") + e.what());
        }
    }
    // Passes can nest when a hook runs hooks; only the outermost one may erase, since the inner
    // loops share the same positions.
    if (--runningHooks == 0 && hooksRemoved)
    {
        hooksRemoved = false;
        std::erase_if(hooks, [](const std::unique_ptr<HookEntry>& h) { return h->removed; });
    }
}

// The queue is walked by index to its current end, so a component enabled by a Start handler gets
// its own Start in the same pass.
void World::RunStarts()
{
    for (size_t i = 0; i < pendingStarts.size(); ++i)
    {
        Component* c = pendingStarts[i].Get();
        if (!c)
            continue;
        // Cleared before the checks, so that a component skipped because it is disabled is queued
        // again by its next Enable.
        c->startQueued = false;
        if (c->started || c->destroyRequested || !c->enabledState)
            continue;
        // Set before the call, so Start is not repeated even when it fails with an exception.
        c->started = true;
        Guard(*c, "Start", [c] { c->Start(); });
    }
    pendingStarts.clear();
}

// Calls one handler for the components that were in the list at the start. Later arrivals wait for
// the next pass, and those disabled meanwhile show up as null. Failures are logged as in Guard,
// but without wrapping each call in a std::function.
template <class F>
void World::Tick(std::vector<Component*>& list, F&& call, const char* handler)
{
    ++ticking;
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
    {
        Component* c = list[i];
        // The started check keeps a component enabled between two start phases from being updated
        // before its Start.
        if (!c || !c->started || c->destroyRequested)
            continue;
        try
        {
            call(*c);
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string(c->TypeName()) + "." + handler + " on '" + c->Name() + "' failed: " + e.what());
        }
        catch (...)
        {
            Log::Error(std::string(c->TypeName()) + "." + handler + " on '" + c->Name() +
                       "' failed with an unknown exception");
        }
    }
    --ticking;
}

// Runs one frame. The order of the phases is what handlers build on: deliveries and input first,
// starts before the ticks, destroys after all of them.
void World::Step(double realDelta)
{
    World* previous = current;
    current = this;
    const int steps = time.BeginFrame(realDelta);

    SetPhase(FramePhase::Deliveries);
    std::vector<std::function<void()>> calls;
    // Swapped out, so that a call posted by one of these runs in the next frame and cannot keep
    // this loop going.
    calls.swap(posted);
    for (auto& call : calls)
    {
        try
        {
            call();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("A main-thread delivery failed: ") + e.what());
        }
    }
    prefs->DeliverWrites();
    RunHooks(WorldHook::Deliveries);
    scenes->BeginFrame();

    SetPhase(FramePhase::InputSample);
    input->Sample(time.UnscaledTime());
    RunHooks(WorldHook::AfterInput);

    SetPhase(FramePhase::Starts);
    RunStarts();

    SetPhase(FramePhase::FixedSteps);
    // There may be no step at all in a frame, or several: with 2 steps the fixed handlers,
    // simulation hooks and fixed routines run twice in turn, before a single Update.
    for (int i = 0; i < steps; ++i)
    {
        time.BeginFixedStep();
        Tick(fixedList, [](Component& c) { c.FixedUpdate(); }, "FixedUpdate");
        RunHooks(WorldHook::Simulation);
        routines.Resume(RoutinePhase::FixedStep, FramePhase::FixedSteps);
        time.EndFixedStep();
    }
    CompactLists();

    SetPhase(FramePhase::LateStarts);
    // A second pass, so that components enabled during the fixed steps get their Start before this
    // frame's Update.
    RunStarts();

    SetPhase(FramePhase::Update);
    Tick(updateList, [](Component& c) { c.Update(); }, "Update");
    CompactLists();

    SetPhase(FramePhase::Routines);
    routines.Resume(RoutinePhase::Frame, FramePhase::Routines);

    SetPhase(FramePhase::Tweens);
    RunHooks(WorldHook::Tweens);

    SetPhase(FramePhase::LateUpdate);
    // Comes after routines and tweens, so it sees the results of both. A component first enabled
    // during Update that has a Start handler is not ticked here, as its Start waits for the next
    // frame.
    Tick(lateList, [](Component& c) { c.LateUpdate(); }, "LateUpdate");
    CompactLists();

    SetPhase(FramePhase::EndOfFrame);
    routines.Resume(RoutinePhase::EndOfFrame, FramePhase::EndOfFrame);

    SetPhase(FramePhase::Destroys);
    ProcessDestroys();
    scenes->EndFrame();
    // Runs again for whatever the end of the scenes' frame queued, so the hooks below find those
    // objects gone.
    ProcessDestroys();
    RunHooks(WorldHook::FrameEnd);

    SetPhase(FramePhase::Idle);
    // A world that had no predecessor stays current between its frames.
    current = previous ? previous : this;
}

// The call runs at the start of the next Step, in the order posted.
void World::Post(std::function<void()> call)
{
    posted.push_back(std::move(call));
}

int World::AddHook(WorldHook hook, std::function<void()> call)
{
    const int id = nextHookId++;
    hooks.push_back(std::make_unique<HookEntry>(HookEntry{id, hook, std::move(call)}));
    return id;
}

void World::RemoveHook(int id)
{
    // While a pass runs the entry is only marked, since erasing would shift the entries and could
    // free the very call being run. An unknown id does nothing.
    if (runningHooks > 0)
    {
        for (auto& h : hooks)
            if (h->id == id)
            {
                h->removed = true;
                hooksRemoved = true;
            }
        return;
    }
    std::erase_if(hooks, [id](const std::unique_ptr<HookEntry>& h) { return h->id == id; });
}

// ---------------------------------------------------------------------------------------------------------
// Application notices

void World::SetPaused(bool paused)
{
    // Counts as a tick, so the list is not compacted while the handlers run. Unlike Tick, the
    // notices also reach components whose Start is still to come.
    ++ticking;
    const size_t count = applicationList.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = applicationList[i]; c && !c->destroyRequested)
            Guard(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    --ticking;
    CompactLists();
    // The system may end a paused application without a word: what it saved must be on disk by then.
    if (paused)
    {
        // After the handlers, so that what they store on being paused is part of the write.
        prefs->Flush();
        prefs->WaitForWrites();
    }
}

void World::SetFocused(bool focused)
{
    ++ticking;
    const size_t count = applicationList.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = applicationList[i]; c && !c->destroyRequested)
            Guard(*c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
    --ticking;
    CompactLists();
}

void World::Quit()
{
    if (quitting)
        return;
    // Set before the handlers, so a handler that asks to quit again returns at once and the
    // notices go out only once.
    quitting = true;
    ++ticking;
    const size_t count = applicationList.size();
    for (size_t i = 0; i < count; ++i)
        if (Component* c = applicationList[i]; c && !c->destroyRequested)
            Guard(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    --ticking;
    CompactLists();
    // Flushed after the handlers, and waited for, so preferences stored in OnApplicationQuit are
    // written before this returns.
    prefs->Flush();
    prefs->WaitForWrites();
}

} // namespace engine

// ---------------------------------------------------------------------------------------------------------
// Copies

namespace engine
{

// Builds the objects and components without field values and records each original with its copy
// in remap. CopyTreeFields fills the fields in a second pass, when the whole tree exists, so a
// field on the top object can refer to a component further down. A copy without a parent is in no
// scene yet.
GameObject* World::CloneTree(const GameObject& original, Transform* parent,
                             std::unordered_map<const Object*, Object*>& remap, bool asTemplate)
{
    GameObject* copy = NewObject(original.name, nullptr, asTemplate);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    Transform& from = *original.transform;
    Transform& to = *copy->transform;
    to.SetLocalPosition(from.localPosition);
    to.SetLocalRotation(from.localRotation);
    to.SetLocalScale(from.localScale);
    remap[&original] = copy;
    remap[original.transform] = copy->transform;
    // Keeps Attach from waking components that have no field values yet.
    ++suspendActivation;
    for (size_t i = 1; i < original.components.size(); ++i)
    {
        const Component& source = *original.components[i];
        // The component is left out of the copy and also of remap, which is how CopyTreeFields
        // knows to pass over it.
        if (!source.type || !source.type->create)
        {
            Log::Error("Cannot copy a " + std::string(source.TypeName()) + " on '" + original.name +
                       "': its class has no default constructor");
            continue;
        }
        Component* c = copy->Attach(source.type->create(), *source.type);
        c->enabled = source.enabled;
        remap[&source] = c;
    }
    --suspendActivation;
    if (parent)
        Adopt(*copy, parent, nullptr);
    // Children are appended in the original's order, and CopyTreeFields pairs them by that
    // position.
    for (Transform* child : from.children)
        CloneTree(child->GetGameObject(), copy->transform, remap, asTemplate);
    return copy;
}

void World::CopyTreeFields(const GameObject& original, GameObject& copy, RemapContext& context)
{
    for (size_t i = 1; i < original.components.size(); ++i)
    {
        const Component& source = *original.components[i];
        auto found = context.remap.find(&source);
        // The order of the checks matters: only components with a type are in remap, so the type
        // is read after the lookup succeeded.
        if (found == context.remap.end() || !source.type->hasFields)
            continue;
        source.type->fields.copy(&source, static_cast<Component*>(found->second), context);
    }
    const auto& fromChildren = original.transform->children;
    const auto& toChildren = copy.transform->children;
    for (size_t i = 0; i < fromChildren.size() && i < toChildren.size(); ++i)
        CopyTreeFields(fromChildren[i]->GetGameObject(), toChildren[i]->GetGameObject(), context);
}

void World::DiscardTree(GameObject& root)
{
    // Built but never activated: no handler ran, so none runs now.
    if (Transform* parent = root.transform->parent)
    {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), root.transform), siblings.end());
        root.transform->parent = nullptr;
    }
    else
        RemoveRoot(root);
    // Copied because the recursion frees the children. Each is unlinked first, so it does not
    // search this list to remove itself.
    std::vector<Transform*> children = root.transform->children;
    for (Transform* child : children)
    {
        child->parent = nullptr;
        DiscardTree(child->GetGameObject());
    }
    FreeObject(root);
}

GameObject* World::Instantiate(const GameObject& original, Transform* parent)
{
    return Instantiate(original, nullptr, nullptr, parent);
}

GameObject* World::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent)
{
    return Instantiate(original, &position, &rotation, parent);
}

// The copy is built, filled and placed with activation suspended, then activated in one batch, so
// its Awake handlers see the complete tree with its final fields and pose.
GameObject* World::Instantiate(const GameObject& original, const Vector3* position, const Quaternion* rotation,
                               Transform* parent)
{
    RemapContext context;
    ++suspendActivation;
    GameObject* copy = CloneTree(original, parent, context.remap, false);
    copy->name = original.name + "(Clone)";
    try
    {
        CopyTreeFields(original, *copy, context);
    }
    catch (...)
    {
        // The count must come down before the exception goes on, or activation would stay
        // suspended for the whole world.
        --suspendActivation;
        DiscardTree(*copy);
        throw;
    }
    // The copy enters the scene only after its fields are in, so a failed copy is not listed among
    // the roots.
    if (!parent)
        if (Scene* scene = scenes->GetActiveScene())
            AddRoot(*copy, *scene);
    // Position and rotation are world values, also under a parent; without them the copy keeps the
    // original's local pose.
    if (position)
        copy->transform->SetPosition(*position);
    if (rotation)
        copy->transform->SetRotation(*rotation);
    --suspendActivation;
    RefreshActivation(*copy);
    return copy;
}

} // namespace engine
