#include "game/services/sdk/FriendsData.h"

#include "engine/fields/RecordCodec.h"
#include "engine/log/Log.h"

namespace Oru
{

namespace
{
// The stored shape of the record.
struct FriendsRecord
{
    std::string friendsData;

    template <class V> void Fields(V& v) { v("friendsData", friendsData); }
};
} // namespace

void FriendsData::LoadInternal()
{
    friendsData.clear();
}

void FriendsData::LoadFromJson(const std::string& text)
{
    FriendsRecord record;
    std::string error;
    if (!engine::RecordFromJsonText(text, record, &error))
    {
        // The stored text stays as it is; the game runs on the defaults.
        engine::Log::Warning("[SaveLoad] FriendsData could not be read: " + error);
        LoadInternal();
        return;
    }
    friendsData = std::move(record.friendsData);
}

std::string FriendsData::ToJson() const
{
    FriendsRecord record{friendsData};
    return engine::RecordToJsonText(record);
}

} // namespace Oru
