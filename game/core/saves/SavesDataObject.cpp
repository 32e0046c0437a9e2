#include "game/core/saves/SavesDataObject.h"

#include "game/core/saves/SaveDates.h"

namespace Saves
{

SaveData SavesDataObject::DefaultSaves()
{
    // The records' own defaults are the new player's document; only the install date depends on the day.
    SaveData data;
    data.time.installDate = SaveDates::Format(SaveDates::UtcNow());
    return data;
}

void SavesDataObject::InitSaves()
{
    cachedSaves = std::make_shared<SaveData>(DefaultSaves());
}

} // namespace Saves
