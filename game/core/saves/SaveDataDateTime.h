#pragma once

#include "engine/text/DateTime.h"

#include <string>

namespace engine
{
class PrefsStore;
}

namespace Saves
{

/// One date under its own preferences key, stored as the decimal text of its 64-bit binary form (ticks
/// in the low 62 bits, kind in the top two).
class SaveDataDateTime
{
public:
    /// A store for the key in the current world's preferences.
    explicit SaveDataDateTime(std::string saveKey);
    /// A store for the key in a given preferences store (kept; it must outlive this object).
    SaveDataDateTime(std::string saveKey, engine::PrefsStore* prefsStore);

    /// The key.
    const std::string& Key() const { return key; }
    /// Whether the key holds a value.
    bool HasSavedDate() const;
    /// Whether a text and a non-zero date are cached.
    bool HasCachedData() const;
    /// Caches a date and its stored text.
    void ConvertDateToBinary(engine::DateTime date);
    /// Writes the cached text under the key (no flush); a console error when nothing is cached.
    void Save();
    /// The cached date; with nothing cached it is read from the key and cached (the zero date and a
    /// console error when the key is missing).
    engine::DateTime GetCachedDateOrRetrieveFromBinary();
    /// Removes the key when it exists.
    void DeleteSavedDate();

private:
    std::string key;
    engine::PrefsStore* store = nullptr;
    std::string cachedText;
    engine::DateTime cachedDate;
};

} // namespace Saves
