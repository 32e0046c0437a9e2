#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine
{

/// One stored preference: a whole number, a float or a UTF-8 string.
using PrefsValue = std::variant<int32_t, float, std::string>;
/// Every stored preference by key, in key order so files come out the same each save.
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

/// Where the values handed back by a backend's Load came from.
enum class PrefsOrigin
{
    /// Nothing was stored yet (or nothing usable): the store starts empty.
    Empty,
    /// The main copy.
    Main,
    /// The backup copy, because the main one was missing or unreadable.
    Backup,
};

/// What a backend's Load found.
struct PrefsLoad
{
    /// The values to start with.
    PrefsMap values;
    /// Which copy they came from.
    PrefsOrigin origin = PrefsOrigin::Empty;
    /// An unreadable main copy moved out of the way, or empty when none was.
    std::filesystem::path setAside;
};

/// Persistent storage behind a PrefsStore.
class IPrefsBackend
{
public:
    virtual ~IPrefsBackend() = default;
    /// Reads everything stored; never fails, at worst it hands back an empty map.
    virtual PrefsLoad Load() = 0;
    /// Replaces everything stored with these values now; true on success, else one error is logged. By default
    /// it writes Serialize(values).
    virtual bool Save(const PrefsMap& values);
    /// The text that stores these values (made on the main thread; may log warnings).
    virtual std::string Serialize(const PrefsMap& values) const;
    /// Replaces everything stored with a text made by Serialize; false with the problem on failure. It logs
    /// nothing: a store's background writer calls it on its own thread, one call at a time.
    virtual bool Write(const std::string& text, std::string& problem) = 0;
};

} // namespace engine
