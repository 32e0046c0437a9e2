#pragma once

#include "engine/prefs/IPrefsBackend.h"
#include "engine/prefs/PrefsWrites.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// The game's key-value preferences. Reads come from memory; writes stay in memory until Flush.
///
/// Each key holds one type. Reading a key as another type gives the default, except that a whole number
/// reads fine as a float. Keys are looked up without building a string, so reading in a frame allocates
/// nothing.
class PrefsStore
{
public:
    /// Called on the main thread with the outcome of a flush: true once its values are stored.
    using FlushDone = std::function<void(bool saved)>;

    /// Loads everything the backend holds.
    explicit PrefsStore(std::unique_ptr<IPrefsBackend> backend, PrefsWrites writes = PrefsWrites::Immediate);
    /// Waits for the writer to finish what it was handed (its outcome is no longer reported).
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// The whole number at key, or fallback when the key is missing or holds another type.
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    /// Stores a whole number at key.
    void SetInt(std::string_view key, int32_t value);
    /// The float at key (a whole number is converted), or fallback when missing or a string.
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    /// Stores a float at key.
    void SetFloat(std::string_view key, float value);
    /// The UTF-8 text at key, or fallback when missing or a number.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// Stores UTF-8 text at key.
    void SetString(std::string_view key, std::string_view value);

    /// Whether key holds any value.
    bool HasKey(std::string_view key) const;
    /// Removes key and its value.
    void DeleteKey(std::string_view key);
    /// Removes every key.
    void DeleteAll();

    /// Writes the changes when anything changed. Immediate: the backend writes now and the result says
    /// whether it did (the store stays dirty on failure). Background: the serialised text goes to the writer,
    /// replacing a text still waiting there, and the result is true; a failure is logged on the main thread
    /// by a later DeliverWrites or WaitForWrites, which leaves the store dirty again. done, when given, is
    /// called on the main thread with the outcome (at once when nothing changed).
    bool Flush(FlushDone done = {});
    /// Main thread: reports the writes the writer finished since the last call (the world calls it at the
    /// start of each frame). Nothing to do for an immediate store.
    void DeliverWrites();
    /// Waits until the writer has finished everything handed to it, then delivers; false when the last
    /// write failed. An orderly quit and the application's pause go through here.
    bool WaitForWrites();
    /// Whether there are changes not yet handed to a write (or whose write failed).
    bool IsDirty() const { return dirty; }
    /// Whether the most recent write failed (nothing was stored since): the disk holds older values.
    bool LastWriteFailed() const { return lastWriteFailed; }
    /// The problem of the most recent failed write.
    const std::string& LastWriteProblem() const { return lastProblem; }

    /// Every value as the store holds it now.
    const PrefsMap& Values() const { return values; }
    /// Where the loaded values came from.
    PrefsOrigin LoadedFrom() const { return origin; }
    /// The backend (tests reach the in-memory one through this).
    IPrefsBackend& Backend() { return *backend; }

private:
    class Writer;
    struct Waiting
    {
        uint64_t ticket;
        FlushDone done;
    };

    void Set(std::string_view key, PrefsValue value);
    void Finish(uint64_t ticket, bool saved, const std::string& problem);

    std::unique_ptr<IPrefsBackend> backend;
    std::unique_ptr<Writer> writer;
    PrefsMap values;
    PrefsOrigin origin = PrefsOrigin::Empty;
    bool dirty = false;
    bool lastWriteFailed = false;
    std::string lastProblem;
    uint64_t lastTicket = 0;
    uint64_t settledTicket = 0;
    std::vector<Waiting> waiting;
};

} // namespace engine
