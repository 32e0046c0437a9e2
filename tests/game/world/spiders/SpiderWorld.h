/*
 * Builds the world in its constructor, in the order the parts need each other: the loaded flag,
 * the pools, the ground, the player, the nest and barn, the capacity book and last the units
 * registry. Tests then take units through Spawn and Human, which ask the registry and place what
 * it returns, and move time on with Until and Seconds at 60 frames a second. The barn helpers look
 * at the same places from three sides: filling them, counting what is shown and reading what a
 * save would hold. The pointers are plain views of objects in tw and are valid only while this
 * struct lives.
 */
#pragma once

// A small world for the army: the game's own spider, human and projectile templates from content, a flat
// navigation surface, the units registry, the capacity book, a nest with a barn of four places, and a
// stand-in for the player's spider that the army follows.

#include "engine/assets/AssetStore.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolController.h"
#include "game/core/pooling/PoolManager.h"
#include "game/nest/Barn.h"
#include "game/nest/NestMediator.h"
#include "game/nest/cocoons/BarnCocoon.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/Child.h"
#include "game/world/spiders/ScorpionRecruit.h"
#include "game/world/spiders/Shooter.h"
#include "game/world/spiders/Warrior.h"
#include "game/world/spiders/Worker.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/Human.h"
#include "tests/game/world/HealthTestSupport.h"

#include <functional>
#include <string>

namespace silk::test
{

/// Stands in for the global manager's game-loaded flag.
class ArmyLoaded final : public engine::Component, public PoolingSystem::IGameLoadedSource
{
    SILK_TYPE(ArmyLoaded)
public:
    // The flag is true from the start, so nothing that asks it has to wait for a loading phase.
    bool IsGameLoaded() const override { return true; }
};

struct SpiderWorld
{
    static constexpr int BARN_PLACES = 4;

    SpiderWorld()
    {
        auto* loaded = tw.Add<ArmyLoaded>("Global");
        // Registered before the pool manager is added, so the flag can be found from the manager's
        // first moment.
        engine::SingleInstances::Of(tw.World()).Provide<PoolingSystem::IGameLoadedSource>(*loaded);
        tw.Add<NativeAdManger>("AdManager");
        pools = tw.Add<PoolingSystem::PoolManager>("PoolManager");
        pools->SetControllers({tw->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Spider"),
                               tw->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Human"),
                               tw->Assets().Load<PoolingSystem::PoolController>("Data/Pools/Pool_Other")});
        auto* ground = tw.Add<engine::NavMeshSurface>("Ground");
        engine::NavMeshShape plane;
        plane.type = engine::NavMeshShapeType::Plane;
        // Reaches 40 from the centre each way, so every point the tests use, such as (13, 0, 12),
        // lies on it.
        plane.size = engine::Vector3(80, 0, 80);
        ground->AddShape(plane);

        player = tw.Create("Player");
        player->GetTransform().SetPosition({10, 0, 10});
        player->AddComponent<HealthHandler>()->SetMaxHealth(100000);
        player->AddComponent<HealthTestUnit>();

        nest = tw.Add<Nest::NestMediator>("Nest");
        barn = tw.Add<Nest::Barn>("Barn", &nest->GetGameObject());
        barn->GetGameObject().SetTag("Barn");
        barn->GetTransform().SetPosition({-8, 0, 0});
        auto* trigger = barn->GetGameObject().AddComponent<engine::BoxCollider>();
        trigger->SetTrigger(true);
        trigger->SetSize({6, 2, 6});
        for (int i = 0; i < BARN_PLACES; ++i)
        {
            auto* cocoon = tw.Add<Nest::Cocoons::BarnCocoon>("Cocoon" + std::to_string(i), &barn->GetGameObject());
            // Sets the four places in a row around the barn's centre, at local x of -1.5, -0.5,
            // 0.5 and 1.5.
            cocoon->GetTransform().SetLocalPosition({static_cast<float>(i) - 1.5f, 0, 0});
            barn->cocoons.emplace_back(cocoon);
        }
        nest->Barn = engine::Handle<Nest::Barn>(barn);

        army = tw->Assets().Load<ArmyController>("Data/Settings/ArmyController");
        // The book is loaded before the registry exists, so it is ready for the first spider.
        army->Load();

        manager = tw.Add<UnitsManager>("Units");
        manager->spidersController = tw.Add<SpidersController>("Spiders");
        manager->humansController = tw.Add<HumansController>("Humans");
        manager->eggsController = tw.Add<UnitsController>("Eggs");
        manager->player = engine::Handle<engine::Component>(player->GetComponent<HealthTestUnit>());
        // A configuration that fails to load is skipped without an error, and a baby of that kind
        // then has none in the registry.
        for (const char* kind : {"Warrior", "Knight", "Shooter", "Worker", "Warlord"})
            if (auto* config = tw->Assets().Load<Spiders::Data::ChildConfig>(
                    std::string("Data/Settings/Spiders/ChildConfigs/Child_") + kind))
                manager->Configs.push_back(config);
        // The components run their first frames here, so tests start in a settled world.
        tw.Frames(3);
    }

    Spiders::Data::SpiderModel* Model(const std::string& name)
    {
        // Returns the shared asset and not a copy: a test that changes its fields or level changes
        // the breed for spiders spawned afterwards.
        return tw->Assets().Load<Spiders::Data::SpiderModel>("Data/Settings/Spiders/" + name);
    }

    /// A spider of a kind at a point, as the registry hands it out and a caller places it.
    template <class T = Spiders::Spider> T* Spawn(Spiders::Data::SpiderType type, const engine::Vector3& at)
    {
        // Null comes back when the registry has no spider to give and also when the spider is not
        // a T. In the second case it is still out and keeps its slots.
        Spiders::Spider* spider = manager->GetSpider(type);
        if (spider) spider->GetTransform().SetPosition(at);
        return dynamic_cast<T*>(spider);
    }

    /// A human of a configuration at a point.
    Units::Human* Human(const std::string& config, const engine::Vector3& at)
    {
        auto* settings = tw->Assets().Load<Units::HumanConfig>("Data/Settings/Humans/" + config);
        Units::Human* human = settings ? manager->GetHuman(*settings) : nullptr;
        // Covers both a configuration that did not load and a registry that gave no human.
        if (!human) return nullptr;
        human->SetConfig(*settings, true);
        human->SetStartPoint(at);
        return human;
    }

    /// Stores a cocoon in a free place of the barn.
    Nest::BarnPoint* StoreCocoon()
    {
        // GetPoint books the place it returns and gives null when none is free, so the result is
        // null for a full barn.
        Nest::BarnPoint* point = barn->GetPoint();
        if (point) point->AddCocoon({180, 0, 0});
        return point;
    }

    /// The cocoons the barn shows.
    int ShownCocoons()
    {
        int shown = 0;
        // Asks the places themselves and not the list of available cocoons.
        for (const auto& point : barn->Points())
            if (point->WithCocoon) ++shown;
        return shown;
    }

    /// The barn's saved count.
    int SavedCocoons() const
    {
        Saves::NestData data;
        // Saves into a fresh record, so the number is exactly what the barn writes.
        barn->Save(data);
        return data.cocoonsCount;
    }

    std::string StateName(const Spiders::Spider& spider) const
    {
        const ::StateMachine::IState* state = spider.CurrentState();
        // No current state gives an empty string, which matches no state's name.
        return state ? state->TypeName() : "";
    }

    /// Frames until a condition holds, up to `seconds` of game time; whether it held.
    bool Until(const std::function<bool()>& condition, double seconds)
    {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i)
        {
            // The condition is tested before each frame and once more after the last, so one that
            // already holds costs no frame. A limit of 0.6 s means 36 frames and up to 37 tests.
            if (condition()) return true;
            tw.Frame();
        }
        return condition();
    }

    // The cast drops a part of a frame: 0.6 s is 36 frames, and less than a sixtieth of a second
    // is none.
    void Seconds(double seconds) { tw.Frames(static_cast<int>(seconds * 60.0)); }

    // Declared first, so it is ready before the constructor body adds anything to it.
    TestWorld tw{{SILK_CONTENT_DIR}};
    PoolingSystem::PoolManager* pools = nullptr;
    engine::GameObject* player = nullptr;
    Nest::NestMediator* nest = nullptr;
    Nest::Barn* barn = nullptr;
    ArmyController* army = nullptr;
    UnitsManager* manager = nullptr;
};

} // namespace silk::test
