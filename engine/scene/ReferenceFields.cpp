/*
 * Converts object, component and asset references to JSON and back. Writing climbs the transform
 * parents to build a path, while reading hands the value to the ContentReadContext in use, whose
 * overrides decide what can be resolved.
 */
#include "engine/scene/ReferenceFields.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/GameObject.h"

namespace engine
{

Object* ContentReadContext::ResolveReference(const Json&, ReferenceMatch, bool)
{
    Fail("object references can only be read from scene and prefab files");
}

SettingsAsset* ContentReadContext::ResolveAsset(std::string_view)
{
    Fail("asset references are not available here");
}

SettingsAsset* AssetReadContext::ResolveAsset(std::string_view resourcePath)
{
    SettingsAsset* asset = world.Assets().Load(resourcePath);
    if (!asset)
        Fail("no asset '" + std::string(resourcePath) + "'");
    return asset;
}

std::string ObjectPath(const GameObject& object)
{
    std::string result;
    // Climbs from the object to its root and puts each name in front: "/Child" first, then
    // "/Root/Child".
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        result = "/" + t->GetGameObject().Name() + result;
    return result;
}

Json WriteReference(const Object* target)
{
    if (!target)
        return nullptr;
    if (auto* object = dynamic_cast<const GameObject*>(target))
        return ObjectPath(*object);
    if (auto* component = dynamic_cast<const Component*>(target))
    {
        Json ref = Json::object();
        // The path alone names only the object, so the type name is added to tell which component
        // is meant.
        ref["path"] = ObjectPath(component->GetGameObject());
        ref["component"] = component->TypeName();
        return ref;
    }
    return nullptr;
}

Object* ReadReference(const Json& json, ReadContext& context, ReferenceMatch matches, bool wantsObject)
{
    // Only a content context can resolve references, so the plain ReadContext is tested at run
    // time.
    auto* content = dynamic_cast<ContentReadContext*>(&context);
    if (!content)
        context.Fail("object references can only be read from content");
    return content->ResolveReference(json, matches, wantsObject);
}

} // namespace engine
