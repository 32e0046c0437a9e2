/*
 * Maps registered type names to asset types, and resource paths to the shared assets built from
 * JSON files. Load returns a stored asset if there is one, otherwise it reads the file and hands
 * the text to Parse, which AddFromText also uses. Parse finds the class by its "type", creates it,
 * reads its fields, runs OnLoaded and stores the result last. The store owns the assets and hands
 * out raw pointers. Classes must be registered before an asset naming them is parsed.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/fields/ContentError.h"
#include "engine/log/Log.h"
#include "engine/scene/ReferenceFields.h"
#include "engine/scene/World.h"

#include <fstream>
#include <sstream>

namespace engine
{

namespace
{
std::map<std::string, const AssetType*, std::less<>>& AssetTypes()
{
    // Built on first use, so registrations that run during static initialization in other source
    // files find a constructed map whatever their order.
    static std::map<std::string, const AssetType*, std::less<>> types;
    return types;
}

// Resource paths are relative and made of plain names: no "..", no absolute paths, no backslashes.
bool SafeResourcePath(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size())
    {
        // A path without a further slash ends at its size. "a//b" and "a/" both yield an empty
        // part and are refused; for "a/", start becomes 2, equal to the size, and the loop runs
        // once more.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace

void AssetRegistry::Register(const AssetType& type)
{
    // The map keeps the address, so the type must outlive it; the static inside AssetTypeOf does.
    // Registering the same object twice is silent, and a different object under a taken name is
    // logged and dropped.
    auto [it, added] = AssetTypes().emplace(type.name, &type);
    if (!added && it->second != &type)
        Log::Error("Two settings asset classes are registered as '" + type.name + "'; the second is ignored");
}

const AssetType* AssetRegistry::Find(std::string_view name)
{
    auto it = AssetTypes().find(name);
    return it == AssetTypes().end() ? nullptr : it->second;
}

AssetStore::AssetStore(World& w) : world(w) {}

AssetStore::~AssetStore() = default;

SettingsAsset* AssetStore::Load(std::string_view resourcePath)
{
    // Stored assets are found before the path is checked or the disk touched, so assets added from
    // code work without a content directory.
    if (auto it = loaded.find(resourcePath); it != loaded.end())
        return it->second.get();
    if (!SafeResourcePath(resourcePath))
    {
        Log::Error("Not a resource path: '" + std::string(resourcePath) + "'");
        return nullptr;
    }
    if (world.ContentDir().empty())
        return nullptr;
    const std::filesystem::path file = world.ContentDir() / "assets" / (std::string(resourcePath) + ".json");
    std::ifstream in(file, std::ios::binary);
    // A missing file is not remembered; the next load of this path looks on disk again.
    if (!in)
        return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    return Parse(resourcePath, "assets/" + std::string(resourcePath) + ".json", text.str());
}

SettingsAsset* AssetStore::AddFromText(std::string_view resourcePath, std::string_view text)
{
    return Parse(resourcePath, std::string(resourcePath), text);
}

SettingsAsset* AssetStore::Parse(std::string_view resourcePath, const std::string& file, std::string_view text)
{
    // An asset enters the loaded map only once it is complete, so a load that comes back to this
    // path while its fields are being read arrives here instead of recursing without end.
    if (loading.count(resourcePath))
        throw ContentError(file, "", "the asset refers back to itself");
    Json doc;
    std::string error;
    if (!ParseJson(text, doc, &error))
        throw ContentError(file, "", error);
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw ContentError(file, "type", "an asset file needs a \"type\" naming its class");
    const std::string typeName = doc["type"].get<std::string>();
    const AssetType* type = AssetRegistry::Find(typeName);
    if (!type)
        throw ContentError(file, "type", "unknown asset type '" + typeName + "'");
    for (auto& [key, value] : doc.items())
        if (key != "type" && key != "fields" && world.StrictContent())
            throw ContentError(file, key, "unknown key");

    std::unique_ptr<SettingsAsset> asset = type->create();
    asset->resourcePath = std::string(resourcePath);
    const size_t slash = asset->resourcePath.rfind('/');
    asset->name = slash == std::string::npos ? asset->resourcePath : asset->resourcePath.substr(slash + 1);

    loading.emplace(std::string(resourcePath), true);
    struct Guard
    {
        std::map<std::string, bool, std::less<>>& map;
        std::string key;
        // Runs on a throw as well, so a failed parse does not leave the path marked as loading.
        ~Guard() { map.erase(key); }
    } guard{loading, std::string(resourcePath)};

    if (type->hasFields && doc.contains("fields"))
    {
        AssetReadContext context(world);
        context.file = file;
        context.rejectUnknownKeys = world.StrictContent();
        FieldPath::Scope scope(context.path, "fields");
        type->fields.read(asset.get(), doc["fields"], context);
    }
    // An asset whose check fails is not kept: the next load reports the same fault again.
    asset->OnLoaded();
    SettingsAsset* raw = asset.get();
    loaded[std::string(resourcePath)] = std::move(asset);
    return raw;
}

SettingsAsset* AssetStore::Add(std::string_view resourcePath, std::unique_ptr<SettingsAsset> asset)
{
    // The asset already stored wins; the one passed in is destroyed on return. OnLoaded is not
    // called for assets added here.
    if (auto it = loaded.find(resourcePath); it != loaded.end())
        return it->second.get();
    asset->resourcePath = std::string(resourcePath);
    const size_t slash = asset->resourcePath.rfind('/');
    asset->name = slash == std::string::npos ? asset->resourcePath : asset->resourcePath.substr(slash + 1);
    SettingsAsset* raw = asset.get();
    loaded[std::string(resourcePath)] = std::move(asset);
    return raw;
}

} // namespace engine
