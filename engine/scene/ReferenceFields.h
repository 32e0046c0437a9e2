#pragma once

// Field types that point at other things: objects and components (Handle<T>) and settings assets (T*).
// In content they are written as
//   "/Root/Child"                                  an object of the same file by path (or its component T)
//   {"path": "/Root/Child", "component": "Type"}   a component on it by registered type
//   {"prefab": "Name"}                             a prefab template (or its component T)
//   "Data/Settings/Name"                           a settings asset by resource path (for T* fields)
// and they are checked when the file loads.

#include "engine/assets/SettingsAsset.h"
#include "engine/fields/Fields.h"
#include "engine/object/Handle.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

namespace engine
{

class Component;
class GameObject;
class World;

/// Whether a component is of the class a reference field wants.
using ReferenceMatch = bool (*)(Object*);

/// Reading content: resolves references against the file being loaded, the prefabs and the assets.
class ContentReadContext : public ReadContext
{
public:
    /// The object (wantsObject) or the first component accepted by `matches` that a reference names;
    /// fails with a ContentError naming the field when it cannot be resolved.
    virtual Object* ResolveReference(const Json& value, ReferenceMatch matches, bool wantsObject);
    /// The settings asset at a resource path; fails when missing.
    virtual SettingsAsset* ResolveAsset(std::string_view resourcePath);
};

/// Reading an asset file: asset references resolve, object references are an error.
class AssetReadContext : public ContentReadContext
{
public:
    explicit AssetReadContext(World& w) : world(w) {}
    SettingsAsset* ResolveAsset(std::string_view resourcePath) override;

private:
    World& world;
};

/// Copying a template: references to anything inside the copied tree are mapped to the copy.
class RemapContext : public CopyContext
{
public:
    /// Template object or component -> its copy.
    std::unordered_map<const Object*, Object*> remap;
};

/// Writing state: references become their paths.
class DumpWriteContext : public WriteContext
{
};

/// The path of an object from its scene root ("/Root/Child"), as references write it.
std::string ObjectPath(const GameObject& object);
/// A reference to an object or component, as text or a small record (null when empty).
Json WriteReference(const Object* target);
/// Resolves a reference read from JSON, through a ContentReadContext (fails in any other context).
Object* ReadReference(const Json& json, ReadContext& context, ReferenceMatch matches, bool wantsObject);
/// The object as T, or null.
template <class T>
T* CastReference(Object* object)
{
    return dynamic_cast<T*>(object);
}

/// Handles to objects and components.
template <class T>
struct FieldIO<Handle<T>, void>
{
    static void Read(const Json& json, Handle<T>& value, ReadContext& context)
    {
        if (json.is_null())
        {
            value.Reset();
            return;
        }
        ReferenceMatch matches = [](Object* o) { return dynamic_cast<T*>(o) != nullptr; };
        Object* target = ReadReference(json, context, matches, std::is_same_v<T, GameObject>);
        value = Handle<T>(CastReference<T>(target));
    }
    static Json Write(const Handle<T>& value, WriteContext&) { return WriteReference(value.Get()); }
    static void Copy(const Handle<T>& src, Handle<T>& dst, CopyContext& context)
    {
        T* target = src.Get();
        if (auto* remap = dynamic_cast<RemapContext*>(&context); remap && target)
        {
            auto it = remap->remap.find(target);
            if (it != remap->remap.end())
            {
                dst = Handle<T>(CastReference<T>(it->second));
                return;
            }
        }
        dst = src;
    }
};

/// Settings assets, shared by pointer.
template <class T>
struct FieldIO<T*, std::enable_if_t<std::is_base_of_v<SettingsAsset, T>>>
{
    static void Read(const Json& json, T*& value, ReadContext& context)
    {
        if (json.is_null())
        {
            value = nullptr;
            return;
        }
        if (!json.is_string())
            context.Fail("expected a resource path");
        auto* content = dynamic_cast<ContentReadContext*>(&context);
        if (!content)
            context.Fail("asset references can only be read from content");
        SettingsAsset* asset = content->ResolveAsset(json.get<std::string>());
        value = dynamic_cast<T*>(asset);
        if (!value)
            context.Fail("'" + json.get<std::string>() + "' is a " + asset->TypeName() + ", not a " + T::TYPE_NAME);
    }
    static Json Write(T* const& value, WriteContext&) { return value ? Json(value->ResourcePath()) : Json(nullptr); }
    static void Copy(T* const& src, T*& dst, CopyContext&) { dst = src; }
};

} // namespace engine
