#pragma once

#include "engine/prefs/IPrefsBackend.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// What reading a preferences text found.
struct PrefsTextRead
{
    /// Whether the text is a JSON object at all; false leaves values empty.
    bool ok = false;
    /// Every value a preference can hold.
    PrefsMap values;
    /// One line for each key whose value a preference cannot hold (an object, an array, a boolean, null, an
    /// integer beyond 32 bits); those keys are not in values.
    std::vector<std::string> skipped;
    /// Why the text is unreadable, when it is.
    std::string problem;
};

/// Reads the text of a preferences file: one JSON object of key to value. Floats are read from their own
/// digits; nesting of any depth is skipped without recursion.
PrefsTextRead ReadPrefsText(std::string_view text);

/// The text a save writes for these values: one key a line, sorted, floats always with a point. A float
/// JSON cannot hold (infinite, NaN) is left out with a warning; invalid UTF-8 is saved as U+FFFD.
std::string PrefsToText(const PrefsMap& values);

} // namespace engine
