/*
 * Builds a running world around the zones and spawners, so that tests change a few inputs and let
 * time pass. The constructor sets up the shared services, pools, ground, player and unit
 * controllers, and runs a few frames before a test adds anything. Tests then add a manager, hang
 * zones under it, and steer the rest through the player's level and QuestAt. The quest gate is
 * registered only by QuestAt, so until the first call the world behaves as if no quest line had
 * started. The human controller is the shared record of who has spawned, and the tests count from
 * it.
 */
#pragma once

// A small world for zones, camps and spawners: the game's own human, camp and scorpion templates from
// content, a wide navigation surface, the units registry, a stand-in player, and the two things the
// world reads from above: the player's level and the quest position (absent until a test provides it).

#include "engine/assets/AssetStore.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/IQuestGate.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolManager.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/world/spawners/CampSpawner.h"
#include "game/player/data/PlayerModel.h"
#include "game/world/units/IHumanUnit.h"
#include "game/world/units/UnitsIndex.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"
#include "game/world/zones/Camp.h"
#include "game/world/zones/Zone.h"
#include "game/world/zones/ZonesManager.h"
#include "tests/game/world/HealthTestSupport.h"

#include <string>
#include <vector>

namespace silk::test
{

using engine::Vector3;

/// The game-loaded flag, the player's level and the quest position, as the game manager serves them.
class WorldAbove final : public engine::Component,
                         public PoolingSystem::IGameLoadedSource,
                         public IPlayerLevelSource,
                         public IQuestGate
{
    SILK_TYPE(WorldAbove)
public:
    // Always loaded, so nothing in the tests waits for the game to finish loading.
    bool IsGameLoaded() const override { return true; }
    int32_t PlayerLevel() const override { return level; }
    IDPairValue IDPair() const override { return at; }
    int32_t GlobalIndex() const override { return 0; }
    // Always true, because the state before the quest line starts is expressed by not registering
    // the gate at all, not by a flag here.
    bool IsQuestslineInitalized() const override { return true; }
    // A plain field that tests write at any time. The next call to PlayerLevel() returns the new
    // value, and no event is sent.
    int32_t level = 1;
    IDPairValue at;
};

// Meant as a second base beside the test framework's own, so each test gets a new world that ends
// with it.
struct ZonesWorld
{
    ZonesWorld()
    {
        above = tw.Add<WorldAbove>("Global");
        // One object serves several interfaces, each registered separately. IQuestGate is left out
        // on purpose of the two lines here, as the quest tests depend on its absence.
        engine::SingleInstances::Of(tw.World()).Provide<PoolingSystem::IGameLoadedSource>(*above);
        engine::SingleInstances::Of(tw.World()).Provide<IPlayerLevelSource>(*above);
        ads = tw.Add<NativeAdManger>("AdManager");
        ads->rl = 3;
        pools = tw.Add<PoolingSystem::PoolManager>("PoolManager");
        std::vector<PoolingSystem::PoolController*> controllers;
        // The game's own pool definitions, so camps and humans come from real templates and a
        // fallen camp has a pool to return to.
        for (const char* pool : {"Pool_Human", "Pool_Camp", "Pool_Pickup", "Pool_Scorpion", "Pool_Other"})
            controllers.push_back(tw->Assets().Load<PoolingSystem::PoolController>(std::string("Data/Pools/") + pool));
        pools->SetControllers(controllers);
        // The surface reaches 150 units to each side of its centre, and units need it to walk. The
        // farthest slot used by the tests is at z = 105, so new positions should stay within that
        // reach.
        auto* ground = tw.Add<engine::NavMeshSurface>("Ground");
        engine::NavMeshShape plane;
        plane.type = engine::NavMeshShapeType::Plane;
        plane.size = Vector3(300, 0, 300);
        ground->AddShape(plane);

        player = tw.Create("Player");
        // Well apart from the start zone's slots at z = 30.
        player->GetTransform().SetPosition({0, 0, -100});
        playerHealth = player->AddComponent<HealthHandler>();
        // Health high enough that hits taken during a long run are unlikely to use it up.
        playerHealth->SetMaxHealth(100000);
        player->AddComponent<HealthTestUnit>();

        // The controllers are separate components and must be handed to the manager before the
        // frames below run, or the manager would start without them.
        units = tw.Add<UnitsManager>("Units");
        units->spidersController = tw.Add<SpidersController>("Spiders");
        units->humansController = tw.Add<HumansController>("Humans");
        units->eggsController = tw.Add<UnitsController>("Eggs");
        units->player = engine::Handle<engine::Component>(player->GetComponent<HealthTestUnit>());
        // Gives everything above its first frames, so a test begins with components that have
        // already started.
        tw.Frames(3);
    }

    /// The quest line is initialised at a position.
    void QuestAt(int block, int quest)
    {
        // The position is written before the gate is registered, so a first reader already sees
        // the right quest. Later calls use the same object and just move the position.
        above->at = {block, quest};
        engine::SingleInstances::Of(tw.World()).Provide<IQuestGate>(*above);
    }

    /// A zone under a manager, with one block per entry of `blocks` (variant, max, cooldown, slots).
    struct BlockSpec
    {
        // Copied field by field into a ZoneBlock by AddZone. `max` may be smaller than the number
        // of slots, which leaves places free, and `cooldown` is in scaled seconds.
        Zones::Camps::CampVariant variant;
        int max;
        float cooldown;
        std::vector<Vector3> slots;
    };
    Zones::Zone* AddZone(Zones::ZonesManager& manager, Zones::Camps::CampType type, bool start, int unlockLevel,
                         const std::vector<BlockSpec>& blocks, float releaseDelay = 20.0f)
    {
        // The number of zones so far serves as the object's name, its ID and its place in the
        // manager's list, so ZoneAt and saved records agree. It must be read before the zone is
        // appended.
        const int index = static_cast<int>(manager.zones.size());
        engine::GameObject* object = tw.Create("Z" + std::to_string(index), &manager.GetGameObject());
        // Kept inactive until every field, slot and block is in place, so that the zone doesn't
        // wake up half built.
        object->SetActive(false);
        auto* zone = object->AddComponent<Zones::Zone>();
        auto* spawner = object->AddComponent<Spawners::CampSpawner>();
        zone->campsType = type;
        zone->startZone = start;
        zone->UnlockLevel = unlockLevel;
        zone->releaseSlotDelay = releaseDelay;
        zone->spawner = engine::Handle<Spawners::CampSpawner>(spawner);
        // Only locked zones get a fence. For a start zone the handle stays empty and must not be
        // followed.
        if (!start)
        {
            engine::GameObject* fence = tw.Create("Fence", object);
            zone->fence = engine::Handle<engine::Transform>(&fence->GetTransform());
        }
        // Runs on across blocks, so slot names are unique within a zone.
        int slotIndex = 0;
        for (const BlockSpec& spec : blocks)
        {
            Zones::ZoneBlock block;
            block.CampVariant = spec.variant;
            block.MaxCampsCount = spec.max;
            block.spawnCooldown = spec.cooldown;
            for (const Vector3& at : spec.slots)
            {
                engine::GameObject* slot = tw.Create("Slot" + std::to_string(slotIndex++), object);
                slot->GetTransform().SetPosition(at);
                block.slotsPoints.emplace_back(&slot->GetTransform());
            }
            zone->blocks.push_back(std::move(block));
        }
        // Appended and numbered before activation, so the zone already belongs to its manager when
        // it wakes.
        manager.zones.emplace_back(zone);
        zone->ID = index;
        object->SetActive(true);
        return zone;
    }

    // The manager starts without zones and without a popup text. A test that checks the message
    // has to set one itself.
    Zones::ZonesManager* AddManager()
    {
        engine::GameObject* object = tw.Create("Zones");
        return object->AddComponent<Zones::ZonesManager>();
    }

    /// Human-side entries that are preset humans.
    int PresetHumans() const
    {
        int count = 0;
        // Entries that aren't human units are skipped. Civilians and wave humans that aren't
        // preset aren't counted, so the result stands for camp defenders.
        for (IHealth* unit : units->humansController->Units())
            if (auto* human = dynamic_cast<Units::IHumanUnit*>(unit); human && human->IsPreset()) ++count;
        return count;
    }

    // Declared first, so it is built before the constructor body uses it. The pointers below refer
    // to objects that live in this world: they own nothing and are valid only while it exists.
    TestWorld tw{{SILK_CONTENT_DIR}};
    WorldAbove* above = nullptr;
    NativeAdManger* ads = nullptr;
    PoolingSystem::PoolManager* pools = nullptr;
    engine::GameObject* player = nullptr;
    HealthHandler* playerHealth = nullptr;
    UnitsManager* units = nullptr;
};

} // namespace silk::test
