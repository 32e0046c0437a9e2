/*
 * Gives saved dates one clock and one text form, and marks each parsed date as UTC.
 */
#include "game/core/saves/SaveDates.h"

#include "engine/scene/World.h"
#include "engine/time/DateClock.h"

namespace Saves
{

engine::DateTime SaveDates::UtcNow()
{
    if (engine::World* world = engine::World::Current()) return world->DateClock().UtcNow();
    return engine::SystemDateClock().UtcNow();
}

std::string SaveDates::Format(engine::DateTime utc)
{
    return utc.ToInvariantString();
}

bool SaveDates::TryParse(std::string_view text, engine::DateTime& out)
{
    // Parsing into a local leaves out unchanged on failure; ParseOrEarliest relies on this to
    // return the minimum date it set beforehand.
    engine::DateTime parsed;
    if (!engine::DateTime::TryParseInvariant(text, parsed)) return false;
    out = parsed.WithKind(engine::DateTimeKind::Utc);
    return true;
}

engine::DateTime SaveDates::ParseOrEarliest(std::string_view text)
{
    engine::DateTime date = engine::DateTime::MinValue().WithKind(engine::DateTimeKind::Utc);
    TryParse(text, date);
    return date;
}

} // namespace Saves
