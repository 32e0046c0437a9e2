#pragma once

#include "engine/assets/SettingsAsset.h"
#include "game/core/saves/SaveData.h"

#include <memory>
#include <string>

namespace Saves
{

/// A stored-data writer: keeps the save document in memory and stores it. The cached document is shared:
/// the global manager and the game manager hold the same object, so a change made through any of them is
/// seen by all, and a document replaced in the cache stays alive for whoever still holds the old one.
class SavesDataObject : public engine::SettingsAsset
{
public:
    /// The name asset references check against.
    static constexpr const char* TYPE_NAME = "SavesDataObject";

    /// The document in memory (null before the first load).
    const std::shared_ptr<SaveData>& CachedSaves() const { return cachedSaves; }
    /// The last JSON text written.
    const std::string& SavesString() const { return savesString; }

    /// Fills the cache from storage.
    virtual void Load() = 0;
    /// Stores the cached document; forceSave also writes the preferences to disk.
    virtual void Save(bool forceSave) = 0;

    /// The default document of a new player, installed now.
    static SaveData DefaultSaves();
    /// Builds the default document into the cache.
    void InitSaves();

protected:
    /// The document in memory.
    std::shared_ptr<SaveData> cachedSaves;
    /// The last JSON text written.
    std::string savesString;
};

} // namespace Saves
