/*
 * Keeps the stored preferences in a map that Save replaces directly and Write replaces after
 * parsing serialised text. Both count the attempt first, so a failed one leaves the map and the
 * success count unchanged.
 */
#include "engine/prefs/MemoryPrefsBackend.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsText.h"

namespace engine
{

MemoryPrefsBackend::MemoryPrefsBackend(PrefsMap stored) : stored(std::move(stored)) {}

PrefsLoad MemoryPrefsBackend::Load()
{
    PrefsLoad load;
    load.values = stored;
    load.origin = stored.empty() ? PrefsOrigin::Empty : PrefsOrigin::Main;
    return load;
}

bool MemoryPrefsBackend::Save(const PrefsMap& values)
{
    ++saveAttempts;
    if (failSaves)
    {
        Log::Error("Preferences: could not save (in-memory store set to fail)");
        return false;
    }
    stored = values;
    ++saveCount;
    return true;
}

bool MemoryPrefsBackend::Write(const std::string& text, std::string& problem)
{
    ++saveAttempts;
    PrefsTextRead read = ReadPrefsText(text);
    if (failSaves || !read.ok)
    {
        // A forced failure takes precedence over a parse problem, so unreadable text reports its
        // own reason only while saves are allowed.
        problem = failSaves ? "could not save (in-memory store set to fail)" : read.problem;
        return false;
    }
    stored = std::move(read.values);
    ++saveCount;
    return true;
}

} // namespace engine
