#pragma once

#include "game/core/saves/IMutationTree.h"
#include "game/core/saves/SavesDataObject.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine
{
class PrefsStore;
}

namespace Saves
{

/// The stored-data writer of the game: loads, repairs, migrates and writes the save document as one JSON
/// text under the preferences key "PrefsSaves" of the current world.
class SaveDataObjectPrefs : public SavesDataObject
{
    SILK_TYPE(SaveDataObjectPrefs)

    /// The key of the save document.
    static constexpr const char* PREFS_KEY = "PrefsSaves";
    /// The start of the keys where stored documents that cannot be read are kept, so that the player's data is
    /// never lost: "PrefsSaves-corrupt-<UTC yyyyMMddTHHmmss>", with "-2", "-3"... when that key is taken.
    static constexpr const char* CORRUPT_PREFS_KEY = "PrefsSaves-corrupt";

    /// The mutation tree the migration consults (may be absent: then no branch is found).
    IMutationTree* playerMutations = nullptr;

    template <class V> void Fields(V& v) { v("playerMutations", playerMutations); }

    /// Fills the cache at start-up: the stored document with its repairs, or the default document (stored,
    /// not flushed) on a first start. A stored text that cannot be read is copied (and flushed) to a new
    /// "PrefsSaves-corrupt-<time>" key with one console error, and the game goes on from defaults as on a
    /// first start.
    void Load() override;
    /// Replaces the cache by the document read from text, with the repairs; with withSave it is stored at
    /// once without flush. A text that is not a JSON object of the document leaves the cache and the stored
    /// text as they were, writes one console error and returns false.
    bool Load(std::string_view dataString, bool withSave);
    /// Stores the cached document; forceSave flushes the preferences to disk.
    void Save(bool forceSave) override;
    /// Makes data the cached document, then stores it.
    void Save(std::shared_ptr<SaveData> data, bool forceSave);
    /// Deletes the stored document and starts again from defaults; nothing when none is stored.
    void Clear();

    /// Compares dotted version texts part by part as whole numbers (a missing or non-numeric part counts
    /// as 0): -1 when a is older, 1 when newer, 0 when equal.
    static int CompareVersions(std::string_view a, std::string_view b);

private:
    // Reads text onto the default document and applies the repairs; false (out untouched) on a bad text.
    bool Parse(std::string_view text, SaveData& out, std::string& error) const;
    void RepairMutations(SaveData& data) const;
    static engine::PrefsStore* Store();
    static std::string CorruptKey(const engine::PrefsStore& store);
};

} // namespace Saves
