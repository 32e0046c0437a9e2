/*
 * Saves in two steps: values become text, then the subclass's Write stores it.
 */
#include "engine/prefs/IPrefsBackend.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsText.h"

namespace engine
{

bool IPrefsBackend::Save(const PrefsMap& values)
{
    std::string problem;
    if (Write(Serialize(values), problem)) return true;
    // Write only fills in problem, so its caller logs.
    Log::Error("Preferences: " + problem);
    return false;
}

std::string IPrefsBackend::Serialize(const PrefsMap& values) const
{
    return PrefsToText(values);
}

} // namespace engine
