/*
 * Keeps one balance record per world in memory and mirrors it to the preferences as JSON. The
 * first inst call creates and loads it; callers then change the returned reference directly and
 * must call Save for the change to reach the store.
 */
#include "game/services/redenvelope/HongbaoData.h"

#include "engine/fields/RecordCodec.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"

#include <optional>

namespace HongbaoStarter
{

namespace
{
struct DataState
{
    std::optional<HongbaoData> data;
};
} // namespace

HongbaoData& HongbaoData::inst(engine::World& world)
{
    DataState& state = engine::SingleInstances::Of(world).State<DataState>();
    if (!state.data)
    {
        state.data.emplace();
        state.data->Load(world);
    }
    return *state.data;
}

void HongbaoData::Load(engine::World& world)
{
    *this = HongbaoData{};
    const std::string text = world.Prefs().GetString(SAVE_KEY, "");
    if (text.empty()) return;
    // Parsed into a separate record, so a text that fails halfway leaves the fresh defaults in
    // place and not a mixture.
    HongbaoData read;
    std::string error;
    if (engine::RecordFromJsonText(text, read, &error))
        *this = read;
    else
        engine::Log::Warning(std::string("[Hongbao] The stored record could not be read: ") + error);
}

void HongbaoData::Save(engine::World& world) const
{
    world.Prefs().SetString(SAVE_KEY, engine::RecordToJsonText(*this));
    world.Prefs().Flush();
}

} // namespace HongbaoStarter
