/*
 * Moves one date between memory and a preferences key. ConvertDateToBinary fills the cache and
 * Save writes its text, so they must run in that order. Reading turns to the store only while the
 * cache is unusable.
 */
#include "game/core/saves/SaveDataDateTime.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/World.h"
#include "engine/text/Numbers.h"

namespace Saves
{

namespace
{
engine::PrefsStore* CurrentStore()
{
    // Without a world the store stays null: HasSavedDate is then false and Save writes nothing.
    engine::World* world = engine::World::Current();
    return world ? &world->Prefs() : nullptr;
}
} // namespace

SaveDataDateTime::SaveDataDateTime(std::string saveKey) : SaveDataDateTime(std::move(saveKey), CurrentStore())
{
}

SaveDataDateTime::SaveDataDateTime(std::string saveKey, engine::PrefsStore* prefsStore)
    : key(std::move(saveKey)), store(prefsStore)
{
}

bool SaveDataDateTime::HasSavedDate() const
{
    return store && store->HasKey(key);
}

bool SaveDataDateTime::HasCachedData() const
{
    // Text alone is not enough: after ConvertDateToBinary with the zero date, Save still writes
    // but this stays false.
    return !cachedText.empty() && cachedDate.Ticks() != 0;
}

void SaveDataDateTime::ConvertDateToBinary(engine::DateTime date)
{
    cachedDate = date;
    cachedText = std::to_string(date.ToBinary());
}

void SaveDataDateTime::Save()
{
    if (cachedText.empty())
    {
        engine::Log::Error("Expected ConvertDateToBinary to be called before save");
        return;
    }
    if (store) store->SetString(key, cachedText);
}

engine::DateTime SaveDataDateTime::GetCachedDateOrRetrieveFromBinary()
{
    if (HasCachedData()) return cachedDate;
    if (!HasSavedDate())
    {
        engine::Log::Error("SaveDataDateTime: Expected saved value for key " + key);
        return engine::DateTime();
    }
    const std::string text = store->GetString(key, "0");
    int64_t binary = 0;
    // Unparsable text counts as 0, whose ticks are zero, so HasCachedData stays false and the next
    // call reads the key again.
    if (!engine::TryParseInt64(text, binary)) binary = 0;
    cachedText = text;
    cachedDate = engine::DateTime::FromBinary(binary);
    return cachedDate;
}

void SaveDataDateTime::DeleteSavedDate()
{
    if (HasSavedDate()) store->DeleteKey(key);
}

} // namespace Saves
