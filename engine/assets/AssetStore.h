#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/log/Log.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine
{

class World;

/// Settings assets by resource path, each loaded once from content/assets/<path>.json
/// ({"type": "BalanceSettings", "fields": {...}}) and shared for the life of the world.
class AssetStore
{
public:
    explicit AssetStore(World& world);
    ~AssetStore();

    /// The asset at a resource path, loading it on first use; null when there is no such file. A file that
    /// is there but wrong throws a ContentError naming the file and the field.
    SettingsAsset* Load(std::string_view resourcePath);
    /// The asset at a resource path as type T; null when missing or of another type (logged).
    template <class T>
    T* Load(std::string_view resourcePath);
    /// Adds an asset made in code under a resource path (tests, tools); replaces nothing already loaded.
    SettingsAsset* Add(std::string_view resourcePath, std::unique_ptr<SettingsAsset> asset);
    /// Adds an asset of type T built from JSON text (tests).
    SettingsAsset* AddFromText(std::string_view resourcePath, std::string_view text);
    /// Every loaded asset by path.
    const std::map<std::string, std::unique_ptr<SettingsAsset>, std::less<>>& Loaded() const { return loaded; }

private:
    SettingsAsset* Parse(std::string_view resourcePath, const std::string& file, std::string_view text);

    World& world;
    std::map<std::string, std::unique_ptr<SettingsAsset>, std::less<>> loaded;
    std::map<std::string, bool, std::less<>> loading; // cycle guard
};

template <class T>
T* AssetStore::Load(std::string_view resourcePath)
{
    SettingsAsset* asset = Load(resourcePath);
    if (!asset)
        return nullptr;
    T* typed = dynamic_cast<T*>(asset);
    if (!typed)
        Log::Error("Asset '" + std::string(resourcePath) + "' is a " + asset->TypeName() + ", not a " + T::TYPE_NAME);
    return typed;
}

} // namespace engine
