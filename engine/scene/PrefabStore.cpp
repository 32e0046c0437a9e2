/*
 * Hands out one shared template per prefab name, loading it on first use. Get looks in templates,
 * then in registered texts, then in the content directory, and keeps what ContentLoader builds.
 */
#include "engine/scene/PrefabStore.h"

#include "engine/fields/ContentError.h"
#include "engine/json/Json.h"
#include "engine/scene/ContentLoader.h"
#include "engine/scene/GameObject.h"

#include <fstream>
#include <sstream>

namespace engine
{

PrefabStore::PrefabStore(World& w) : world(w) {}

PrefabStore::~PrefabStore() = default;

void PrefabStore::RegisterPrefabText(std::string name, std::string text)
{
    // New text does not affect a template that is already built, since Get looks there first.
    texts[std::move(name)] = std::move(text);
}

GameObject* PrefabStore::CreateTemplate(std::string name)
{
    GameObject* object = world.NewObject(name, nullptr, true);
    templates[std::move(name)] = object;
    return object;
}

GameObject* PrefabStore::Get(std::string_view name)
{
    if (auto it = templates.find(name); it != templates.end())
        return it->second;
    // The name becomes part of a file path, so separators and ".." give null, as an unknown prefab
    // does.
    if (name.empty() || name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
        name.find("..") != std::string_view::npos)
        return nullptr;
    const std::string file = "prefabs/" + std::string(name) + ".json";
    std::string text;
    if (auto it = texts.find(name); it != texts.end())
        text = it->second;
    else
    {
        if (world.ContentDir().empty())
            return nullptr;
        std::ifstream in(world.ContentDir() / "prefabs" / (std::string(name) + ".json"), std::ios::binary);
        if (!in)
            return nullptr;
        std::stringstream buffer;
        buffer << in.rdbuf();
        text = buffer.str();
    }
    // If A holds an instance of B and B one of A, the inner Get("A") finds A still marked and
    // throws instead of recursing forever.
    if (loading.count(name))
        throw ContentError(file, "", "the prefab contains itself");
    Json doc;
    std::string error;
    if (!ParseJson(text, doc, &error))
        throw ContentError(file, "", error);
    loading[std::string(name)] = true;
    GameObject* root = nullptr;
    try
    {
        ContentLoader loader(world, file);
        root = loader.BuildTemplate(doc);
    }
    catch (...)
    {
        // The mark must go on failure too, or a later attempt would wrongly report that the prefab
        // contains itself.
        loading.erase(std::string(name));
        throw;
    }
    loading.erase(std::string(name));
    templates[std::string(name)] = root;
    return root;
}

} // namespace engine
