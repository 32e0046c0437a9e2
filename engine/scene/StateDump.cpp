/*
 * Builds one JSON snapshot of a world: its clock, its scenes with their object trees, and its
 * prefs. DumpState walks the scenes and their roots, and DumpObject recurses through the children,
 * passing along a single write context. Component fields are written through each type's
 * registered field table, with references turned into paths.
 */
#include "engine/scene/StateDump.h"

#include "engine/fields/MathFields.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceFields.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine
{

namespace
{
Json DumpObject(const GameObject& object, DumpWriteContext& context)
{
    Json out = Json::object();
    out["name"] = object.Name();
    out["active"] = object.ActiveSelf();
    out["tag"] = object.Tag();
    out["layer"] = object.Layer();
    const Transform& t = object.GetTransform();
    out["position"] = FieldIO<Vector3>::Write(t.LocalPosition(), context);
    out["rotation"] = FieldIO<Vector3>::Write(t.LocalEulerAngles(), context);
    out["scale"] = FieldIO<Vector3>::Write(t.LocalScale(), context);
    Json components = Json::array();
    // Starts at 1, so the first component gets no entry here: an object with three components
    // lists two.
    for (size_t i = 1; i < object.Components().size(); ++i)
    {
        const Component& c = *object.Components()[i];
        Json entry = Json::object();
        entry["type"] = c.TypeName();
        entry["enabled"] = c.IsEnabled();
        // A type without registered fields gets no "fields" key at all, rather than an empty one.
        if (c.Type().hasFields)
            entry["fields"] = c.Type().fields.write(&c, context);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    Json children = Json::array();
    for (const Transform* child : t.Children())
        children.push_back(DumpObject(child->GetGameObject(), context));
    out["children"] = std::move(children);
    return out;
}

Json PrefsValueToJson(const PrefsValue& value)
{
    // Integers stay integers and floats go through FloatToJson; whatever is left must be a string,
    // as std::get throws on any other alternative.
    if (const auto* i = std::get_if<int32_t>(&value))
        return *i;
    if (const auto* f = std::get_if<float>(&value))
        return FloatToJson(*f);
    return std::get<std::string>(value);
}
} // namespace

Json DumpState(World& world)
{
    DumpWriteContext context;
    Json out = Json::object();
    const Time& time = world.GetTime();
    out["frame"] = time.FrameCount();
    out["time"] = DoubleToJson(time.FrameTime());
    out["unscaledTime"] = DoubleToJson(time.UnscaledTime());
    out["timeScale"] = FloatToJson(time.TimeScale());
    Scene* active = world.Scenes().GetActiveScene();
    Json scenes = Json::array();
    // Passing true lists the kept scene last even when it is empty, so it has an entry in every
    // dump. It never shows as active, because SceneManager does not make it the active scene.
    for (Scene* scene : world.Scenes().LoadedScenesWithKept(true))
    {
        Json entry = Json::object();
        entry["name"] = scene->Name();
        entry["buildIndex"] = scene->BuildIndex();
        entry["active"] = scene == active;
        entry["kept"] = scene->IsKeptScene();
        Json objects = Json::array();
        // A root whose destruction was requested may still be in the list; it is skipped together
        // with its whole subtree.
        for (const GameObject* root : scene->RootObjects())
            if (!root->IsDestroyRequested())
                objects.push_back(DumpObject(*root, context));
        entry["objects"] = std::move(objects);
        scenes.push_back(std::move(entry));
    }
    out["scenes"] = std::move(scenes);
    Json prefs = Json::object();
    for (const auto& [key, value] : world.Prefs().Values())
        prefs[key] = PrefsValueToJson(value);
    out["prefs"] = std::move(prefs);
    return out;
}

} // namespace engine
