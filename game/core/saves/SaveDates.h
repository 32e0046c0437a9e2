#pragma once

#include "engine/text/DateTime.h"

#include <string>
#include <string_view>

namespace Saves
{

/// The one text form of the dates the game stores ("installDate", "offline"): UTC written as
/// "MM/dd/yyyy HH:mm:ss", whatever the device's language, so a date written under one culture always
/// reads back the same under another. Every reader of these texts goes through TryParse.
class SaveDates
{
public:
    /// The current UTC time of the current world's calendar clock (the machine's clock without a world).
    static engine::DateTime UtcNow();
    /// A date as stored text.
    static std::string Format(engine::DateTime utc);
    /// Reads a stored date as UTC; false (out untouched) for an empty or malformed text.
    static bool TryParse(std::string_view text, engine::DateTime& out);
    /// Reads a stored date; an empty or malformed text reads as the earliest date.
    static engine::DateTime ParseOrEarliest(std::string_view text);
};

} // namespace Saves
