#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine
{

class GameObject;
class World;

/// Prefab templates by name, each loaded once from content/prefabs/<name>.json. Templates are inactive
/// objects outside every scene: no handler ever runs on them; World::Instantiate copies them.
class PrefabStore
{
public:
    explicit PrefabStore(World& world);
    ~PrefabStore();

    /// The template named so, loading it on first use; null when there is no such file. A broken file
    /// throws a ContentError naming the file and the field.
    GameObject* Get(std::string_view name);
    /// Supplies a prefab's text directly (tests and tools).
    void RegisterPrefabText(std::string name, std::string text);
    /// Makes an empty template in code (tests); fill it with AddComponent and children.
    GameObject* CreateTemplate(std::string name);

private:
    World& world;
    std::map<std::string, GameObject*, std::less<>> templates;
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, bool, std::less<>> loading;
};

} // namespace engine
