#pragma once

// A small world for humans: the game's own human templates and configurations from content, a flat
// navigation surface, the units registry with its three lists, and a stand-in for the player's spider
// (a plain unit with a handler) that the humans hunt.

#include "engine/assets/AssetStore.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IQuestGate.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolManager.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"
#include "tests/game/world/HealthTestSupport.h"

#include <string>

namespace silk::test
{

using engine::Vector3;

/// Stands in for the global manager's game-loaded flag.
class HumansLoaded final : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(HumansLoaded)
public:
    bool IsGameLoaded() const override { return true; }
};

/// A quest position the corpse timer reads.
class QuestAt final : public engine::Component, public IQuestGate
{
    SILK_TYPE(QuestAt)
public:
    IDPairValue at;
    IDPairValue IDPair() const override { return at; }
    int32_t GlobalIndex() const override { return 0; }
    bool IsQuestslineInitalized() const override { return true; }
};

struct HumanWorld
{
    HumanWorld()
    {
        auto* loaded = tw.Add<HumansLoaded>("Global");
        engine::SingleInstances::Of(tw.World()).Provide<PoolingSystem::IGameLoadedSource>(*loaded);
        ads = tw.Add<NativeAdManger>("AdManager");
        ads->rl = 3;
        pools = tw.Add<PoolingSystem::PoolManager>("PoolManager");
        pools->SetControllers({tw->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Human"),
                               tw->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Other")});
        auto* ground = tw.Add<engine::NavMeshSurface>("Ground");
        engine::NavMeshShape plane;
        plane.type = engine::NavMeshShapeType::Plane;
        plane.size = Vector3(80, 0, 80);
        ground->AddShape(plane);

        player = tw.Create("Player");
        player->GetTransform().SetPosition({0, 0, 0});
        playerHealth = player->AddComponent<HealthHandler>();
        playerHealth->SetMaxHealth(1000);
        player->AddComponent<HealthTestUnit>();

        manager = tw.Add<UnitsManager>("Units");
        manager->spidersController = tw.Add<SpidersController>("Spiders");
        manager->humansController = tw.Add<HumansController>("Humans");
        manager->eggsController = tw.Add<UnitsController>("Eggs");
        manager->player = engine::Handle<engine::Component>(player->GetComponent<HealthTestUnit>());
        tw.Frames(3);
        events = tw->Assets().Load<EventsManager>("Data/Settings/EventsManager");
    }

    Units::HumanConfig* Config(const std::string& name)
    {
        return tw->Assets().Load<Units::HumanConfig>("Data/Settings/Humans/" + name);
    }

    /// A free (or preset) human of a configuration at a point, as a spawner sets one down.
    Units::Human* Spawn(const std::string& config, const engine::Vector3& at, bool preset = false)
    {
        Units::HumanConfig* settings = Config(config);
        Units::Human* human = settings ? manager->GetHuman(*settings) : nullptr;
        if (!human) return nullptr;
        human->SetConfig(*settings, preset);
        human->SetStartPoint(at);
        return human;
    }

    int PlayerHealth() const { return playerHealth->Health(); }
    double Now() { return tw->GetTime().FrameTime(); }

    TestWorld tw{{SILK_CONTENT_DIR}};
    NativeAdManger* ads = nullptr;
    PoolingSystem::PoolManager* pools = nullptr;
    engine::GameObject* player = nullptr;
    HealthHandler* playerHealth = nullptr;
    UnitsManager* manager = nullptr;
    EventsManager* events = nullptr;
};

} // namespace silk::test
