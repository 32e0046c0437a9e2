#pragma once

#include "engine/scene/ReferenceFields.h"

#include <set>
#include <string>
#include <vector>

namespace engine
{

class GameObject;
class Scene;
class Transform;
class World;

/// Builds objects from content documents: scene files ({"objects": [...]}) and prefab files (one object).
/// An object node is
///   {"name", "active", "tag", "layer", "position": [x,y,z], "rotation": [x,y,z] (Euler degrees),
///    "scale": [x,y,z], "components": [{"type", "enabled", "fields": {...}}], "children": [...]}
/// or a prefab instance
///   {"prefab": "Name", "name", "active", "position", "rotation", "scale",
///    "overrides": [{"path": "Child/Sub", "component": "Type", "enabled", "fields": {...}}], "children": [...]}.
/// Any object or instance in a list may carry "developerOnly": true: it and its subtree are built only in
/// worlds whose scene manager builds developer content (the developer build), and are left out elsewhere, so
/// references to it from outside the subtree fail there as any missing object does.
/// Objects are made first and fields read second, so references may point forward. No handler runs here:
/// the caller activates the roots as one batch. Any fault throws a ContentError naming the file and the
/// path inside it, and nothing built so far is left behind.
class ContentLoader : public ContentReadContext
{
public:
    /// A loader for one file (the name is used in messages).
    ContentLoader(World& world, std::string fileName);

    /// Builds a scene document's roots into a scene.
    std::vector<GameObject*> BuildScene(const Json& document, Scene& scene);
    /// Builds a prefab document as an inactive template.
    GameObject* BuildTemplate(const Json& document);

    Object* ResolveReference(const Json& value, ReferenceMatch matches, bool wantsObject) override;
    SettingsAsset* ResolveAsset(std::string_view resourcePath) override;

private:
    struct PendingFields
    {
        Handle<Component> component;
        const Json* fields = nullptr;
        FieldPath path;
    };

    bool LeftOut(const Json& node);
    GameObject* BuildNode(const Json& node, Transform* parent, Scene* scene, bool asTemplate);
    GameObject* BuildInstance(const Json& node, Transform* parent, Scene* scene, bool asTemplate);
    void ReadPose(const Json& node, GameObject& object);
    void CheckKeys(const Json& object, const std::set<std::string, std::less<>>& allowed);
    void ReadComponentEntry(const Json& entry, Component& component);
    void BuildChildren(const Json& node, GameObject& object, bool asTemplate);
    void BuildNodeList(const Json& list, Transform* parent, Scene* scene, bool asTemplate);
    void ReadFields();
    GameObject* FindPath(std::string_view path);
    void Discard();

    World& world;
    std::vector<GameObject*> roots;
    std::vector<PendingFields> pending;
};

} // namespace engine
