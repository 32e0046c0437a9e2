#include "game/core/saves/SaveDataObjectPrefs.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/fields/RecordCodec.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/World.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "game/core/ApplicationSettings.h"
#include "game/core/saves/SaveDates.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace Saves
{

SILK_REGISTER_ASSET(SaveDataObjectPrefs);

namespace
{
// A version part as a whole number; anything else counts as 0.
int VersionPart(const std::vector<std::string>& parts, size_t index)
{
    if (index >= parts.size()) return 0;
    int value = 0;
    return engine::TryParseInt(parts[index], value) ? value : 0;
}

// Drops every key whose value is null, at any depth, so that a record or field stored as null reads as
// its default like a missing one. Walked with a list of pending objects, not by recursion.
void DropNullKeys(engine::Json& root)
{
    std::vector<engine::Json*> pending{&root};
    while (!pending.empty())
    {
        engine::Json& value = *pending.back();
        pending.pop_back();
        if (value.is_object())
        {
            for (auto it = value.begin(); it != value.end();)
                it = it->is_null() ? value.erase(it) : std::next(it);
            for (engine::Json& member : value)
                pending.push_back(&member);
        }
        else if (value.is_array())
        {
            for (engine::Json& element : value)
                pending.push_back(&element);
        }
    }
}
} // namespace

engine::PrefsStore* SaveDataObjectPrefs::Store()
{
    engine::World* world = engine::World::Current();
    if (!world)
    {
        engine::Log::Error("[SaveDataObjectPrefs] No world to store the save document in");
        return nullptr;
    }
    return &world->Prefs();
}

void SaveDataObjectPrefs::Load()
{
    InitSaves();
    engine::PrefsStore* store = Store();
    if (!store) return;
    if (store->HasKey(PREFS_KEY))
    {
        const std::string text = store->GetString(PREFS_KEY);
        SaveData loaded;
        std::string error;
        if (Parse(text, loaded, error))
        {
            cachedSaves = std::make_shared<SaveData>(std::move(loaded));
            return;
        }
        // The player's progress must survive a damaged text: set it aside at once, under a key of its own
        // (an earlier set-aside document is never overwritten), then start as new.
        const std::string asideKey = CorruptKey(*store);
        store->SetString(asideKey, text);
        store->Flush();
        engine::Log::Error("[SaveDataObjectPrefs] The stored save document cannot be read (" + error +
                           "); it is kept under \"" + asideKey + "\" and a new game starts");
    }
    Save(false);
}

std::string SaveDataObjectPrefs::CorruptKey(const engine::PrefsStore& store)
{
    const engine::DateTime now = SaveDates::UtcNow();
    auto two = [](int value) { return std::string(value < 10 ? "0" : "") + std::to_string(value); };
    const std::string base = std::string(CORRUPT_PREFS_KEY) + "-" + std::to_string(now.Year()) + two(now.Month()) +
                             two(now.Day()) + "T" + two(now.Hour()) + two(now.Minute()) + two(now.Second());
    std::string key = base;
    for (int n = 2; store.HasKey(key); ++n)
        key = base + "-" + std::to_string(n);
    return key;
}

bool SaveDataObjectPrefs::Load(std::string_view dataString, bool withSave)
{
    SaveData loaded;
    std::string error;
    if (!Parse(dataString, loaded, error))
    {
        engine::Log::Error("[SaveDataObjectPrefs] The save document was not loaded, it cannot be read: " +
                           error);
        return false;
    }
    cachedSaves = std::make_shared<SaveData>(std::move(loaded));
    if (withSave) Save(false);
    return true;
}

bool SaveDataObjectPrefs::Parse(std::string_view text, SaveData& out, std::string& error) const
{
    // A key or record missing from the text, or stored as null, reads as its value in a new player's
    // document; the rest of the document is restored.
    engine::Json json;
    if (!engine::ParseJson(text, json, &error)) return false;
    DropNullKeys(json);
    SaveData data = DefaultSaves();
    if (!engine::RecordFromJson(json, data, &error)) return false;

    // A missing potions record already reads as heal 0 from the default document.
    if (data.time.installDate.empty()) data.time.installDate = SaveDates::Format(SaveDates::UtcNow());
    if (data.nest.ovipositor.slots <= 2) data.nest.ovipositor.slots = 3;
    if (CompareVersions(data.version, ApplicationSettings::CurrentVersion()) < 0) RepairMutations(data);
    if (!data.isBossDefeated) data.spiders.recruit.level = -1;

    out = std::move(data);
    return true;
}

void SaveDataObjectPrefs::RepairMutations(SaveData& data) const
{
    if (!playerMutations) return;
    // Older builds let a last branch run past its final threshold; bring such experience back below it.
    for (PlayerData::MutationBranch& branch : data.player.mutationBranches)
    {
        if (!playerMutations->HasBranch(branch.id) || playerMutations->HasChildBranches(branch.id)) continue;
        const int32_t threshold = playerMutations->GetLevelExperience(branch.id, branch.level);
        if (branch.experience > threshold)
            branch.experience = static_cast<int32_t>(std::trunc(static_cast<double>(threshold) * 0.9));
    }
}

void SaveDataObjectPrefs::Save(bool forceSave)
{
    if (!cachedSaves)
    {
        engine::Log::Warning("[SaveDataObjectPrefs] Nothing to save: the save document was never loaded");
        return;
    }
    engine::PrefsStore* store = Store();
    if (!store) return;
    savesString = engine::RecordToJsonText(*cachedSaves);
    store->SetString(PREFS_KEY, savesString);
    if (forceSave) store->Flush();
}

void SaveDataObjectPrefs::Save(std::shared_ptr<SaveData> data, bool forceSave)
{
    if (data) cachedSaves = std::move(data);
    Save(forceSave);
}

void SaveDataObjectPrefs::Clear()
{
    engine::PrefsStore* store = Store();
    if (!store || !store->HasKey(PREFS_KEY)) return;
    store->DeleteKey(PREFS_KEY);
    Load();
}

int SaveDataObjectPrefs::CompareVersions(std::string_view a, std::string_view b)
{
    const std::vector<std::string> left = engine::Split(a, '.');
    const std::vector<std::string> right = engine::Split(b, '.');
    const size_t count = std::max(left.size(), right.size());
    for (size_t i = 0; i < count; ++i)
    {
        const int x = VersionPart(left, i);
        const int y = VersionPart(right, i);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace Saves
