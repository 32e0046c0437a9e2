/*
 * Turns parsed scene and prefab documents into game objects in two passes. The first walks the
 * nodes, makes objects, clones prefab instances and attaches components, but only queues field
 * blocks in pending. The second, ReadFields, decodes that queue once the whole tree stands, so
 * field readers can look up objects defined later in the document. The path member follows the
 * walk so that a fault can name its place, while roots serves both lookups by path and Discard.
 * Since roots is not cleared after a successful build, each document needs a fresh loader.
 */
#include "engine/scene/ContentLoader.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "engine/scene/ReferenceFields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"

#include <set>

namespace engine
{

namespace
{
const std::set<std::string, std::less<>> NODE_KEYS = {"name",  "active", "tag",        "layer",    "position",
                                                       "rotation", "scale", "components", "children", "prefab",
                                                       "overrides", "developerOnly"};
const std::set<std::string, std::less<>> COMPONENT_KEYS = {"type", "enabled", "fields"};
const std::set<std::string, std::less<>> OVERRIDE_KEYS = {"path", "component", "enabled", "fields"};

// Fail throws, so v is completely filled before it is used. For [1, "a", 3] the scope puts index 1
// on the path before the fault is raised.
Vector3 ReadVector(const Json& json, ReadContext& context)
{
    if (!json.is_array() || json.size() != 3)
        context.Fail("expected [x, y, z]");
    float v[3];
    for (size_t i = 0; i < 3; ++i)
    {
        FieldPath::Scope scope(context.path, i);
        if (!json[i].is_number())
            context.Fail("expected a number");
        v[i] = json[i].get<float>();
    }
    return Vector3(v[0], v[1], v[2]);
}
} // namespace

ContentLoader::ContentLoader(World& w, std::string fileName) : world(w)
{
    file = std::move(fileName);
    rejectUnknownKeys = world.StrictContent();
}

// Only top-level objects are listed in roots, because DiscardTree takes the whole tree below each
// one. Clearing the list afterwards keeps no pointer to a discarded object.
void ContentLoader::Discard()
{
    for (GameObject* root : roots)
        world.DiscardTree(*root);
    roots.clear();
    pending.clear();
}

std::vector<GameObject*> ContentLoader::BuildScene(const Json& document, Scene& scene)
{
    if (!document.is_object())
        Fail("a scene file is an object with \"objects\"");
    // Extra top-level keys are a fault only under strict content. A document without "objects" is
    // accepted and gives an empty list.
    for (auto& [key, value] : document.items())
        if (key != "objects" && rejectUnknownKeys)
        {
            FieldPath::Scope scope(path, key);
            Fail("unknown key");
        }
    // This is a counter, not a flag, because loads nest: an instance whose prefab is not loaded
    // yet runs BuildTemplate inside this call, taking the count from 1 to 2 and back to 1. Each
    // way out must undo its own step, hence the decrement in the catch block as well as on the
    // normal path.
    ++world.suspendActivation;
    try
    {
        if (document.contains("objects"))
        {
            FieldPath::Scope scope(path, "objects");
            BuildNodeList(document["objects"], nullptr, &scene, false);
        }
        // This stays inside the try block because a bad reference shows up only now, when all the
        // objects exist and have to be discarded.
        ReadFields();
    }
    catch (...)
    {
        --world.suspendActivation;
        Discard();
        throw;
    }
    --world.suspendActivation;
    return roots;
}

GameObject* ContentLoader::BuildTemplate(const Json& document)
{
    // The root goes straight to BuildNode, past the LeftOut test in BuildNodeList, so the mark
    // would have no effect here. It is refused even when false; nodes further down may carry it.
    if (document.is_object() && document.contains("developerOnly"))
    {
        FieldPath::Scope scope(path, "developerOnly");
        Fail("a prefab is left out by marking its instances, not its root");
    }
    ++world.suspendActivation;
    GameObject* root = nullptr;
    try
    {
        // Having no parent, the root enters roots although it has no scene, which lets FindPath
        // and Discard work on templates too. The document may itself be an instance of another
        // prefab.
        root = BuildNode(document, nullptr, nullptr, true);
        ReadFields();
    }
    catch (...)
    {
        --world.suspendActivation;
        Discard();
        throw;
    }
    --world.suspendActivation;
    return root;
}

// Applies just the keys that are present, for plain nodes and instances alike. {"prefab": "Crate",
// "position": [0, 2, 0]} moves the copy and leaves its rotation and scale as cloning made them.
void ContentLoader::ReadPose(const Json& node, GameObject& object)
{
    Transform& t = object.GetTransform();
    if (node.contains("position"))
    {
        FieldPath::Scope scope(path, "position");
        t.SetLocalPosition(ReadVector(node["position"], *this));
    }
    if (node.contains("rotation"))
    {
        FieldPath::Scope scope(path, "rotation");
        t.SetLocalEulerAngles(ReadVector(node["rotation"], *this));
    }
    if (node.contains("scale"))
    {
        FieldPath::Scope scope(path, "scale");
        t.SetLocalScale(ReadVector(node["scale"], *this));
    }
    if (node.contains("active"))
    {
        FieldPath::Scope scope(path, "active");
        if (!node["active"].is_boolean())
            Fail("expected true or false");
        // Written directly, because SetActive would call RefreshActivation on an object that is
        // still being built.
        object.activeSelf = node["active"].get<bool>();
    }
    if (node.contains("tag"))
    {
        FieldPath::Scope scope(path, "tag");
        if (!node["tag"].is_string())
            Fail("expected a text");
        object.SetTag(node["tag"].get<std::string>());
    }
    if (node.contains("layer"))
    {
        FieldPath::Scope scope(path, "layer");
        // The range is tested at 64 bits, before narrowing to int: 4294967296 would typically
        // become 0 and pass. SetLayer clamps silently, so without this test a layer of 40 would
        // turn into 31 with no message.
        if (!node["layer"].is_number_integer() || node["layer"].get<int64_t>() < 0 || node["layer"].get<int64_t>() > 31)
            Fail("expected a layer from 0 to 31");
        object.SetLayer(node["layer"].get<int>());
    }
}

void ContentLoader::CheckKeys(const Json& object, const std::set<std::string, std::less<>>& allowed)
{
    if (!rejectUnknownKeys)
        return;
    for (auto& [key, value] : object.items())
        if (!allowed.count(key))
        {
            FieldPath::Scope scope(path, key);
            Fail("unknown key");
        }
}

// The "enabled" flag and the "fields" of a component entry or an override.
void ContentLoader::ReadComponentEntry(const Json& entry, Component& component)
{
    if (entry.contains("enabled"))
    {
        FieldPath::Scope scope(path, "enabled");
        if (!entry["enabled"].is_boolean())
            Fail("expected true or false");
        component.enabled = entry["enabled"].get<bool>();
    }
    if (!entry.contains("fields"))
        return;
    // For a type without fields, an empty "fields" is accepted and nothing is queued; any content
    // in it is a fault.
    if (!component.type->hasFields)
    {
        FieldPath::Scope scope(path, "fields");
        if (!entry["fields"].empty())
            Fail(component.type->name + " has no fields");
        return;
    }
    // The path is copied because the walk has moved on by the time ReadFields runs, and a bad
    // field would then be reported at the wrong place.
    FieldPath fieldPath = path;
    fieldPath.Push("fields");
    // The queued pointer leads into the caller's document, which must stay alive and unchanged
    // until ReadFields is done. Queue order is reading order, so of two overrides for one
    // component the later is read last.
    pending.push_back({Handle<Component>(&component), &entry["fields"], fieldPath});
}

void ContentLoader::BuildChildren(const Json& node, GameObject& object, bool asTemplate)
{
    if (!node.contains("children"))
        return;
    FieldPath::Scope scope(path, "children");
    // The scene is null here because only roots store one; children find theirs by climbing to the
    // root.
    BuildNodeList(node["children"], object.transform, nullptr, asTemplate);
}

void ContentLoader::BuildNodeList(const Json& list, Transform* parent, Scene* scene, bool asTemplate)
{
    if (!list.is_array())
        Fail("expected a list of objects");
    for (size_t i = 0; i < list.size(); ++i)
    {
        // The path names each entry by its object name where it has one.
        path.PushIndex(i, list[i].is_object() && list[i].contains("name") && list[i]["name"].is_string()
                              ? list[i]["name"].get<std::string>()
                              : std::string());
        if (!LeftOut(list[i]))
            BuildNode(list[i], parent, scene, asTemplate);
        path.Pop();
    }
}

// An object marked "developerOnly" is checked in every build, and built only where developer content is.
bool ContentLoader::LeftOut(const Json& node)
{
    // A node that is not an object counts as not left out, so that BuildNode reports it with its
    // own message.
    if (!node.is_object() || !node.contains("developerOnly"))
        return false;
    FieldPath::Scope scope(path, "developerOnly");
    if (!node["developerOnly"].is_boolean())
        Fail("expected true or false");
    // The value's type is tested first, so "developerOnly": 1 fails whether or not the world
    // builds developer content.
    return node["developerOnly"].get<bool>() && !world.Scenes().DeveloperContent();
}

GameObject* ContentLoader::BuildNode(const Json& node, Transform* parent, Scene* scene, bool asTemplate)
{
    if (!node.is_object())
        Fail("expected an object node");
    CheckKeys(node, NODE_KEYS);
    // This switch comes before the test for a name, which only plain nodes must pass.
    if (node.contains("prefab"))
        return BuildInstance(node, parent, scene, asTemplate);
    if (node.contains("overrides"))
    {
        FieldPath::Scope scope(path, "overrides");
        Fail("overrides belong to prefab instances");
    }
    if (!node.contains("name") || !node["name"].is_string())
    {
        FieldPath::Scope scope(path, "name");
        Fail("every object needs a name");
    }
    GameObject* object = world.NewObject(node["name"].get<std::string>(), nullptr, asTemplate);
    world.Adopt(*object, parent, scene);
    if (!parent)
        roots.push_back(object); // so that a fault below discards it
    ReadPose(node, *object);

    if (node.contains("components"))
    {
        FieldPath::Scope scope(path, "components");
        const Json& list = node["components"];
        if (!list.is_array())
            Fail("expected a list of components");
        for (size_t i = 0; i < list.size(); ++i)
        {
            const Json& entry = list[i];
            // Read leniently, because the path needs a label before the entry is checked. An entry
            // such as 5 gets an empty label and is refused right after.
            const std::string typeName =
                entry.is_object() && entry.contains("type") && entry["type"].is_string() ? entry["type"].get<std::string>()
                                                                                          : std::string();
            path.PushIndex(i, typeName);
            if (!entry.is_object())
                Fail("expected a component {\"type\": ...}");
            CheckKeys(entry, COMPONENT_KEYS);
            const ComponentType* type = ComponentRegistry::Find(typeName);
            // A registered type without a create function cannot be built from content and is
            // reported as unknown. Transform has its own message because its values come through
            // ReadPose.
            if (!type || !type->create || type->info == &typeid(Transform))
            {
                FieldPath::Scope keyScope(path, "type");
                if (typeName.empty())
                    Fail("a component needs a \"type\"");
                if (type && type->info == &typeid(Transform))
                    Fail("the transform is given by position, rotation and scale");
                Fail("unknown component type '" + typeName + "'");
            }
            ReadComponentEntry(entry, *object->Attach(type->create(), *type));
            path.Pop();
        }
    }
    BuildChildren(node, *object, asTemplate);
    return object;
}

GameObject* ContentLoader::BuildInstance(const Json& node, Transform* parent, Scene* scene, bool asTemplate)
{
    std::string prefabName;
    GameObject* original = nullptr;
    {
        FieldPath::Scope prefabScope(path, "prefab");
        if (!node["prefab"].is_string())
            Fail("expected a prefab name");
        prefabName = node["prefab"].get<std::string>();
        // This may load the prefab on the spot through a second ContentLoader with its own path,
        // roots and queue. A fault inside that prefab is thrown from there and names the prefab's
        // file.
        original = world.Prefabs().Get(prefabName);
        if (!original)
            Fail("unknown prefab '" + prefabName + "'");
    }

    RemapContext remap;
    // CloneTree is handed the map inside remap, and CopyTreeFields then works with that same
    // context, so the order is fixed. The root is listed between the two steps so that a throw
    // from the second still discards the copy.
    GameObject* object = world.CloneTree(*original, parent, remap.remap, asTemplate);
    if (!parent)
        roots.push_back(object);
    world.CopyTreeFields(*original, *object, remap);
    if (!parent && !asTemplate && scene)
        world.AddRoot(*object, *scene);
    if (node.contains("name"))
    {
        FieldPath::Scope scope(path, "name");
        if (!node["name"].is_string())
            Fail("expected a text");
        object->SetName(node["name"].get<std::string>());
    }
    ReadPose(node, *object);
    if (node.contains("overrides"))
    {
        FieldPath::Scope scope(path, "overrides");
        const Json& list = node["overrides"];
        if (!list.is_array())
            Fail("expected a list of overrides");
        for (size_t i = 0; i < list.size(); ++i)
        {
            const Json& entry = list[i];
            FieldPath::Scope entryScope(path, i);
            if (!entry.is_object())
                Fail("expected {\"path\", \"component\", \"fields\"}");
            CheckKeys(entry, OVERRIDE_KEYS);
            Transform* target = object->transform;
            if (entry.contains("path"))
            {
                FieldPath::Scope keyScope(path, "path");
                if (!entry["path"].is_string())
                    Fail("expected a path below the instance");
                target = object->transform->Find(entry["path"].get<std::string>());
                if (!target)
                    Fail("no object '" + entry["path"].get<std::string>() + "' in prefab '" + prefabName + "'");
            }
            if (!entry.contains("component") || !entry["component"].is_string())
            {
                FieldPath::Scope keyScope(path, "component");
                Fail("an override names a component type");
            }
            const std::string typeName = entry["component"].get<std::string>();
            Component* component = nullptr;
            // The first component with exactly this type name is taken. If the target has two of
            // the same type, an override reaches only the first.
            for (auto& c : target->GetGameObject().components)
                if (c->type && c->type->name == typeName)
                {
                    component = c.get();
                    break;
                }
            if (!component)
            {
                FieldPath::Scope keyScope(path, "component");
                Fail("no " + typeName + " on '" + target->GetGameObject().Name() + "'");
            }
            // The override's fields are only queued here, so they are read after CopyTreeFields
            // has run and have the last word.
            ReadComponentEntry(entry, *component);
        }
    }
    // Extra children are built after the overrides, so an override path can reach only objects
    // that come from the prefab.
    BuildChildren(node, *object, asTemplate);
    return object;
}

void ContentLoader::ReadFields()
{
    const FieldPath saved = path;
    // Nothing appends to pending during this loop: a prefab loaded while resolving a reference
    // fills the queue of its own loader.
    for (PendingFields& p : pending)
    {
        Component* component = p.component.Get();
        // A component that no longer exists gives null through its handle, and its field block is
        // skipped.
        if (!component)
            continue;
        path = p.path;
        component->type->fields.read(component, *p.fields, *this);
    }
    pending.clear();
    path = saved;
}

// For "/Root/Child/Sub", rootName is "Root" and rest is "Child/Sub". Only this loader's roots are
// searched, so a prefab's text path cannot reach into the scene that uses it.
GameObject* ContentLoader::FindPath(std::string_view text)
{
    if (text.empty() || text.front() != '/')
        return nullptr;
    text.remove_prefix(1);
    const size_t slash = text.find('/');
    const std::string_view rootName = text.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : text.substr(slash + 1);
    // Root names may repeat. With two roots named A, of which only the second has a child B,
    // "/A/B" fails on the first and finds the second.
    for (GameObject* root : roots)
        if (root->Name() == rootName)
        {
            Transform* found = root->transform->Find(rest);
            if (found)
                return &found->GetGameObject();
        }
    return nullptr;
}

// Works in two steps: the shape of the value picks an object, then the loop picks a component on
// it unless the field holds an object. A prefab reference leads to the shared template, not to a
// copy.
Object* ContentLoader::ResolveReference(const Json& value, ReferenceMatch matches, bool wantsObject)
{
    GameObject* object = nullptr;
    std::string componentName;
    if (value.is_string())
    {
        const std::string text = value.get<std::string>();
        object = FindPath(text);
        if (!object)
            Fail("no object '" + text + "' in this file");
    }
    else if (value.is_object() && value.contains("prefab"))
    {
        if (!value["prefab"].is_string())
            Fail("expected {\"prefab\": \"Name\"}");
        object = world.Prefabs().Get(value["prefab"].get<std::string>());
        if (!object)
            Fail("unknown prefab '" + value["prefab"].get<std::string>() + "'");
    }
    else if (value.is_object() && value.contains("path"))
    {
        if (!value["path"].is_string())
            Fail("expected {\"path\": \"/Root/Child\", \"component\": \"Type\"}");
        object = FindPath(value["path"].get<std::string>());
        if (!object)
            Fail("no object '" + value["path"].get<std::string>() + "' in this file");
        if (value.contains("component"))
        {
            if (!value["component"].is_string())
                Fail("expected a component type name");
            componentName = value["component"].get<std::string>();
        }
    }
    else
        Fail("expected a reference: \"/Root/Child\", {\"path\", \"component\"} or {\"prefab\"}");

    if (wantsObject)
    {
        if (!componentName.empty())
            Fail("this field holds an object, not a component");
        return object;
    }
    // The first component that passes wins. "/Lamp" takes whichever one matches accepts, while
    // {"path": "/Lamp", "component": "Light"} also demands that type name.
    for (auto& c : object->components)
    {
        if (!componentName.empty() && c->type->name != componentName)
            continue;
        if (matches(c.get()))
            return c.get();
    }
    Fail("'" + object->Name() + "' has no " + (componentName.empty() ? "component of the field's type" : componentName) +
         " for this field");
}

// A failed load becomes a fault at the field being read, so field readers never receive null from
// here.
SettingsAsset* ContentLoader::ResolveAsset(std::string_view resourcePath)
{
    SettingsAsset* asset = world.Assets().Load(resourcePath);
    if (!asset)
        Fail("no asset '" + std::string(resourcePath) + "'");
    return asset;
}

} // namespace engine
