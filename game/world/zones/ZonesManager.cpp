/*
 * Watches the player's level and opens zones as it rises: Update notices the rise, Unlock enables
 * the zones now in reach, and a delayed routine presents them one after another and sinks their
 * fences. It also keeps handles to small and laboratory camps, added by the zones as they spawn
 * and dropped on the shared death event, for random picks. A zone is known by its index in
 * `zones`, which Awake writes into it and the save records carry, so Awake has to run before Load
 * and CastData.
 */
#include "game/world/zones/ZonesManager.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IEventPopUpText.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/ITutorialCamera.h"
#include "game/core/saves/SaveDates.h"
#include "game/core/sound/AudioManager.h"
#include "game/world/zones/QuestLine.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/world/zones/Camp.h"
#include "game/world/zones/Zone.h"

#include <algorithm>

namespace Zones
{

SILK_REGISTER_COMPONENT(ZonesManager);

using Camps::Camp;
using Camps::CampVariant;

void ZonesManager::Awake()
{
    // An empty entry still uses up its index. Saved records are matched by this number, so
    // reordering the list would give old records to the wrong zones.
    for (size_t i = 0; i < zones.size(); ++i)
        if (Zone* zone = zones[i].Get()) zone->ID = static_cast<int>(i);
}

void ZonesManager::Start()
{
    deathConnection = Camp::OnDeath.Add(this, &ZonesManager::OnCampDeath);
}

void ZonesManager::OnDestroy()
{
    deathConnection.Disconnect();
}

Zone* ZonesManager::ZoneAt(size_t index) const
{
    return index < zones.size() ? zones[index].Get() : nullptr;
}

int ZonesManager::PlayerLevel() const
{
    const auto* level = engine::SingleInstances::Of(GetWorld()).Get<IPlayerLevelSource>();
    return level ? level->PlayerLevel() : 0;
}

void ZonesManager::Update()
{
    // The level read once the game is restored (the quest line then serves its position) is where the
    // player stands; each rise after it is a level-up, the restore's own level none.
    if (!QuestLine(GetWorld())) return;
    const int level = PlayerLevel();
    // A first reading of 4 only sets the mark; a later 5 unlocks. A rise of several levels between
    // two frames makes one call, which opens all the zones it brought into reach.
    if (heardLevel >= 0 && level > heardLevel) Unlock();
    heardLevel = level;
}

void ZonesManager::Unlock()
{
    const int level = PlayerLevel();
    std::vector<engine::Handle<Zone>> opened;
    for (size_t i = 1; i < zones.size(); ++i)
    {
        Zone* zone = zones[i].Get();
        if (!zone || zone->IsEnabled || zone->UnlockLevel > level) continue;
        // The zone is enabled now, so its timers may run before its fence sinks, and the test
        // above keeps a later call from opening it again.
        zone->Unlock();
        opened.push_back(zones[i]);
    }
    if (opened.empty()) return;
    if (analyticsWrapper) analyticsWrapper->UnlockZone();
    StartRoutine(UnlockRoutine(std::move(opened)));
}

// The list is taken by value because it has to live across the waits. With two zones, HideFence is
// called about 7 s and 9 s after the level-up, and the message follows the second.
engine::Routine ZonesManager::UnlockRoutine(std::vector<engine::Handle<Zone>> opened)
{
    co_yield engine::WaitSeconds{UNLOCK_DELAY};
    for (const engine::Handle<Zone>& handle : opened)
    {
        if (Zone* shown = handle.Get(); shown && shown->CameraPoint.Get())
            // With no tutorial (the quest line not built yet) nothing flies.
            if (auto* camera = engine::SingleInstances::Of(GetWorld()).Get<ITutorialCamera>())
                camera->EnableTutorialCamera(shown->CameraPoint.Get(), ZONE_FLIGHT_TIME, ZONE_FLIGHT_FOV, false);
        co_yield engine::WaitSeconds{ZONE_SHOW_TIME};
        // Looked up again, as the zone may have been destroyed during the wait.
        Zone* zone = handle.Get();
        if (!zone) continue;
        zone->HideFence(false);
        if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
            audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::DestroyWall, zone->GetTransform().Position());
    }
    engine::Log::Info(std::string("[ZonesManager] ") + UNLOCK_MESSAGE);
    // An empty handle or a component without the interface casts to null, and no message shows.
    if (auto* popup = dynamic_cast<IEventPopUpText*>(popupText.Get()))
        popup->ShowText(UNLOCK_MESSAGE, popupTextVisibleTime);
}

void ZonesManager::Load(const Saves::SaveData& data)
{
    engine::DateTime savedAt;
    const bool known = Saves::SaveDates::TryParse(data.time.offline, savedAt);
    const engine::DateTime now = GetWorld().DateClock().UtcNow();
    const int level = PlayerLevel();
    for (const engine::Handle<Zone>& handle : zones)
    {
        Zone* zone = handle.Get();
        if (!zone) continue;
        for (const Saves::ZoneData& record : data.zones)
        {
            if (record.id != zone->ID || record.locked) continue;
            // The flag matters most in a zone without a fence: HideFence then finishes at once and
            // would fill the places before the saved camps are set.
            zone->HideFence(true);
            zone->Restore(record, known ? &savedAt : nullptr, now);
            break;
        }
        if (!zone->IsEnabled && !zone->startZone && zone->UnlockLevel <= level) zone->HideFence(false);
    }
}

std::vector<Saves::ZoneData> ZonesManager::CastData() const
{
    std::vector<Saves::ZoneData> records;
    for (const engine::Handle<Zone>& handle : zones)
        if (const Zone* zone = handle.Get(); zone && zone->IsEnabled) records.push_back(zone->CastData());
    return records;
}

void ZonesManager::TutorialSpawn(CampVariant variant)
{
    Zone* start = ZoneAt(0);
    ZoneBlock* block = start ? start->Item(variant) : nullptr;
    if (!block)
    {
        engine::Log::Error("[ZonesManager] The start zone has no block of camp variant " +
                           std::to_string(static_cast<int>(variant)) + "; no camp is spawned");
        return;
    }
    // This bypasses the timer, the quest gate and MaxCampsCount, but it still waits for a free
    // slot and replaces the block's pending spawn.
    start->SpawnCamp(*block);
}

void ZonesManager::AddCamp(Camp& camp)
{
    if (camp.Variant == CampVariant::Small)
        _camps.push_back(engine::Handle<Camp>(&camp));
    else if (camp.Variant == CampVariant::Lab)
        _labs.push_back(engine::Handle<Camp>(&camp));
}

void ZonesManager::OnCampDeath(Camp* camp)
{
    auto drop = [camp](std::vector<engine::Handle<Camp>>& list)
    {
        // Handles whose camp is already gone are cleared in the same pass.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [camp](const engine::Handle<Camp>& entry) { return !entry.Get() || entry.Get() == camp; }),
                   list.end());
    };
    drop(_camps);
    drop(_labs);
}

Camp* ZonesManager::GetRandomCamp(CampVariant variant) const
{
    const std::vector<engine::Handle<Camp>>* list = variant == CampVariant::Lab     ? &_labs
                                                    : variant == CampVariant::Small ? &_camps
                                                                                    : nullptr;
    if (!list || list->empty()) return nullptr;
    // The list holds handles, so the result can be null even when the list is not empty, if the
    // picked camp no longer exists.
    return engine::Random::Shared().Pick(*list).Get();
}

Camp* ZonesManager::GetRandomCampByType(Camps::CampType type) const
{
    std::vector<Camp*> matching;
    // Only small camps are searched, and empty handles are skipped before the pick.
    for (const engine::Handle<Camp>& entry : _camps)
        if (Camp* camp = entry.Get(); camp && camp->Type == type) matching.push_back(camp);
    if (matching.empty()) return nullptr;
    return engine::Random::Shared().Pick(matching);
}

} // namespace Zones
