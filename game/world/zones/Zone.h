#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Text.h"
#include "game/core/saves/SaveData.h"
#include "game/core/util/Timer.h"
#include "game/world/zones/CampSlot.h"
#include "game/world/zones/CampTypes.h"

#include <vector>

namespace Spawners
{
class CampSpawner;
}

namespace Zones
{

class Zone;
class ZonesManager;

/// The camps of one variant in a zone: its places, the most it keeps standing and the timer that spawns
/// the next one.
struct ZoneBlock
{
    /// The block's variant.
    Camps::CampVariant CampVariant = Camps::CampVariant::Small;
    /// Camps kept standing at most.
    int MaxCampsCount = 1;
    /// Seconds between spawns.
    float spawnCooldown = 60.0f;
    /// The camp places.
    std::vector<engine::Handle<engine::Transform>> slotsPoints;

    template <class V> void Fields(V& v)
    {
        v("CampVariant", CampVariant);
        v("MaxCampsCount", MaxCampsCount);
        v("spawnCooldown", spawnCooldown);
        v("slotsPoints", slotsPoints);
        v("CampsCount", CampsCount);
    }

    /// Camps standing or being placed.
    int CampsCount = 0;
    /// One slot per place, in the same order.
    std::vector<CampSlot> _slots;
    /// The spawn timer; its end spawns a camp.
    Timer timer = Timer(0.0f);
    /// The pending spawn (waiting for a free slot).
    engine::RoutineHandle _spawnRoutine;
};

/// One zone of the map: locked behind its fence until the player reaches its level, then it keeps its
/// blocks' camps standing. Its blocks tick only while it is enabled; enabling is never undone.
class Zone : public engine::Component
{
    SILK_TYPE(Zone)

    /// Seconds before the fence starts to sink.
    static constexpr float FENCE_DELAY = 0.3f;
    /// Seconds the fence takes to sink.
    static constexpr float FENCE_DURATION = 1.0f;
    /// How far the fence sinks.
    static constexpr float FENCE_DEPTH = 2.0f;
    /// Seconds the lock label and plane take to fade.
    static constexpr float LOCK_FADE = 0.3f;

    /// Raised after each camp a zone spawns; shared by every zone.
    static inline engine::Event<Camps::Camp*> OnSpawn;

    /// The type of its camps (the start zone's small camps take theirs by level).
    Camps::CampType campsType = Camps::CampType::Default;
    /// The start zone: always enabled, no fence.
    bool startZone = false;
    /// The player level that unlocks it.
    int UnlockLevel = 0;
    /// The fence.
    engine::Handle<engine::Transform> fence;
    /// The plane over the locked zone.
    engine::Handle<engine::Renderer> lockPlane;
    /// The lock label.
    engine::Handle<engine::Text> lockText;
    /// Where the camera looks when it unlocks; may be empty.
    engine::Handle<engine::Transform> CameraPoint;
    /// The zone's camp spawner.
    engine::Handle<Spawners::CampSpawner> spawner;
    /// Seconds a fallen camp's place stays closed.
    float releaseSlotDelay = 20.0f;
    /// One block per camp variant present.
    std::vector<ZoneBlock> blocks;

    template <class V> void Fields(V& v)
    {
        v("campsType", campsType);
        v("startZone", startZone);
        v("UnlockLevel", UnlockLevel);
        v("fence", fence);
        v("lockPlane", lockPlane);
        v("lockText", lockText);
        v("CameraPoint", CameraPoint);
        v("spawner", spawner);
        v("releaseSlotDelay", releaseSlotDelay);
        v("blocks", blocks);
        v("IsEnabled", IsEnabled);
        v("ID", ID);
    }

    /// Unlocked.
    bool IsEnabled = false;
    /// Its index among the manager's zones.
    int ID = 0;

    /// The first block of a variant, or null.
    ZoneBlock* Item(Camps::CampVariant variant);
    /// Enables the zone.
    void Unlock() { IsEnabled = true; }
    /// Sinks the fence; unless restoring, the blocks then fill their places.
    void HideFence(bool restoring);
    /// Whether the fence has been sunk (or is sinking).
    bool FenceHidden() const { return fenceHidden; }
    /// Restores from a saved record: enabled, the saved camps spawned and the timers caught up over the
    /// time since `savedAt` (when known).
    void Restore(const Saves::ZoneData& data, const engine::DateTime* savedAt, engine::DateTime now);
    /// The saved record of the zone.
    Saves::ZoneData CastData() const;
    /// Starts a camp spawn in a block (cancelling its pending one).
    void SpawnCamp(ZoneBlock& block);
    /// Whether a block's timer may run now: its quest gate, room for a camp, and a player above level 1.
    bool BlockTicks(const ZoneBlock& block) const;
    /// A block's quest gate at a quest position.
    static bool GatePasses(Camps::CampVariant variant, int block, int quest);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine SpawnRoutine(ZoneBlock* block);
    engine::Routine ReleaseSlot(ZoneBlock* block, size_t slot);
    void SetUpSpawner(ZoneBlock& block, CampSlot& slot);
    void FillBlock(ZoneBlock& block);
    void OnCampDeath(Camps::Camp* camp);
    int PlayerLevel() const;
    ZonesManager* Manager() const;

    engine::Handle<ZonesManager> _zoneManager;
    engine::ScopedConnection deathConnection;
    bool fenceHidden = false;
};

} // namespace Zones
