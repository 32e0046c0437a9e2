#include "game/services/sdk/BaseSaveLoadData.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace Oru
{

void BaseSaveLoadData::Load()
{
    const std::string text = prefs.GetString(DataKey());
    if (text.empty())
        LoadInternal();
    else
        LoadFromJson(text);
}

void BaseSaveLoadData::Save()
{
    const std::string key = DataKey();
    prefs.SetString(key, ToJson());
    if (!prefs.Flush()) engine::Log::Error("[SaveLoad] Could not write " + key);
}

} // namespace Oru
