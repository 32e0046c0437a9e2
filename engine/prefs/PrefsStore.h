#pragma once

#include "engine/prefs/IPrefsBackend.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine
{

/// The game's key-value preferences. Reads come from memory; writes stay in memory until Flush.
///
/// Each key holds one type. Reading a key as another type gives the default, except that a whole number
/// reads fine as a float.
class PrefsStore
{
public:
    /// Loads everything the backend holds.
    explicit PrefsStore(std::unique_ptr<IPrefsBackend> backend);

    /// The whole number at key, or fallback when the key is missing or holds another type.
    int32_t GetInt(const std::string& key, int32_t fallback = 0) const;
    /// Stores a whole number at key.
    void SetInt(const std::string& key, int32_t value);
    /// The float at key (a whole number is converted), or fallback when missing or a string.
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    /// Stores a float at key.
    void SetFloat(const std::string& key, float value);
    /// The UTF-8 text at key, or fallback when missing or a number.
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    /// Stores UTF-8 text at key.
    void SetString(const std::string& key, const std::string& value);

    /// Whether key holds any value.
    bool HasKey(const std::string& key) const;
    /// Removes key and its value.
    void DeleteKey(const std::string& key);
    /// Removes every key.
    void DeleteAll();

    /// Writes to the backend when anything changed; false when the write failed (the store stays dirty).
    bool Flush();
    /// Whether there are changes not yet written.
    bool IsDirty() const { return dirty; }

    /// Every value as the store holds it now.
    const PrefsMap& Values() const { return values; }
    /// Where the loaded values came from.
    PrefsOrigin LoadedFrom() const { return origin; }
    /// The backend (tests reach the in-memory one through this).
    IPrefsBackend& Backend() { return *backend; }

private:
    void Set(const std::string& key, PrefsValue value);

    std::unique_ptr<IPrefsBackend> backend;
    PrefsMap values;
    PrefsOrigin origin = PrefsOrigin::Empty;
    bool dirty = false;
};

} // namespace engine
