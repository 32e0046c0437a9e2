/*
 * Looks up localised text and fills in its arguments, falling back to the unformatted pattern when
 * formatting fails. Reported entries are remembered by table and key for the formatter's lifetime,
 * so a failing entry stays silent after its first warning even if its pattern changes.
 */
#include "game/core/util/LocalizedFormat.h"

#include "engine/l10n/Localization.h"
#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace Utils
{

LocalizedFormat& LocalizedFormat::Of(engine::World& world)
{
    return world.Service<LocalizedFormat>();
}

std::string LocalizedFormat::LookUp(std::string_view table, std::string_view key)
{
    return world.Service<engine::Localization>().GetLocalizedString(table, key);
}

std::string LocalizedFormat::ApplyList(std::string_view table, std::string_view key, std::string_view pattern,
                                       std::span<const engine::FormatArg> args)
{
    std::string out;
    std::string why;
    if (engine::TryFormatList(pattern, args, out, &why)) return out;

    std::string id;
    id.reserve(table.size() + key.size() + 1);
    // The newline keeps apart pairs that would otherwise join alike, such as "ab" with "c" and "a"
    // with "bc".
    id.append(table).append(1, '\n').append(key);
    if (reported.insert(std::move(id)).second)
    {
        engine::Log::Warning("Localized entry \"" + std::string(key) + "\" of \"" + std::string(table) +
                             "\" cannot be formatted (" + why + "); its text is shown as it is: \"" +
                             std::string(pattern) + "\"");
    }
    return std::string(pattern);
}

} // namespace Utils
