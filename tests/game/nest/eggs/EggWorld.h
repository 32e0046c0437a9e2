/*
 * Sets up in code what an egg needs around it, so that tests can plant, hatch and destroy eggs
 * without a game scene. EggWorld fills the army with two spider kinds, connects the units registry
 * to its egg list and adds the session and the spawner to the caller's world. Place then builds
 * egg places on demand, each with a hidden egg that uses the shared army. When an egg hatches, the
 * fake spawner makes a plain object and records the birth, which tests read from `births`.
 */
#pragma once

// A nest corner for egg tests: the army, the units registry with its egg list, the quest position, a
// child maker that records what hatched, and egg places built in code.

#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/nest/eggs/Egg.h"
#include "game/core/IChildSpawner.h"
#include "game/nest/eggs/havens/HavenWrapper.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/player/data/PlayerModel.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/UnitsController.h"
#include "game/world/units/UnitsManager.h"
#include "tests/game/nest/NestFakes.h"
#include "tests/support/TestWorld.h"

#include <vector>

namespace silk::test
{

/// Makes a child object per hatch and records the kind and place.
class FakeChildSpawner : public engine::Component, public Nest::Eggs::IChildSpawner
{
    SILK_TYPE(FakeChildSpawner)
public:
    struct Birth
    {
        Spiders::Data::SpiderType type;
        engine::Vector3 position;
        engine::Component* child;
    };
    std::vector<Birth> births;

    // Registers this object as the world's child spawner, so it can be found through the interface
    // without a direct handle.
    void Awake() override { engine::SingleInstances::Of(GetWorld()).Provide<Nest::Eggs::IChildSpawner>(*this); }
    engine::Component* SpawnChild(Spiders::Data::SpiderType type, const engine::Vector3& position) override
    {
        engine::GameObject* child = GetWorld().CreateGameObject("Child");
        child->GetTransform().SetPosition(position);
        // The recorded pointer is the same one that is returned, so a test can compare it with
        // what the egg's birth event passes on.
        births.push_back({type, position, &child->GetTransform()});
        return &child->GetTransform();
    }
};

/// The army, the registry and the quest position every egg test needs.
struct EggWorld
{
    explicit EggWorld(TestWorld& tw) : tw(tw)
    {
        session = tw.Add<FakeSession>("Session");
        // Any block but the first will do: in block 0 eggs wait for the tutorial and don't count
        // down.
        session->position = {1, 0};
        // Ten army places leave room for the bookings of the eggs a test plants side by side.
        player.starterParameters = {{Player::Data::Upgrades::PlayerUpgrade::Parameter::ArmySize, 10}};
        army.playerModel = &player;
        warrior.Type = Spiders::Data::SpiderType::Warrior;
        warrior.RequiredSlots = 1;
        warrior.HatchingTime = 5.0f;
        warrior.EggScale = 1.0f;
        knight.Type = Spiders::Data::SpiderType::Knight;
        knight.RequiredSlots = 2;
        knight.HatchingTime = 8.0f;
        knight.EggScale = 1.2f;
        Spiders::Data::GroupData group;
        // The group keeps pointers to this object's own models, so changes a test makes to
        // `warrior` or `knight` are seen through the army as well.
        group.SpiderModels = {&warrior, &knight};
        army.GroupsData = {group};
        // Load comes after the player model and the groups are set, as both are its input.
        army.Load();
        units = tw.Add<UnitsManager>("Units");
        eggs = tw.Add<UnitsController>("Eggs");
        units->eggsController = engine::Handle<UnitsController>(eggs);
        spawner = tw.Add<FakeChildSpawner>("Spawner");
    }

    /// An egg place with its egg (hidden until laid).
    Nest::Eggs::Havens::HavenWrapper* Place(const engine::Vector3& at = {0, 0, 0}, int maxHealth = 60)
    {
        engine::GameObject* place = tw.Create("Place");
        place->GetTransform().SetPosition(at);
        engine::GameObject* object = tw.Create("Egg", place);
        // The egg is hidden before its components go on and stays so until it is laid.
        object->SetActive(false);
        auto* health = object->AddComponent<HealthHandler>();
        health->SetMaxHealth(maxHealth);
        auto* egg = object->AddComponent<Nest::Eggs::Egg>();
        egg->armyController = &army;
        egg->healthHandler = engine::Handle<HealthHandler>(health);
        // Both parts get the same components; only "Whole" becomes the base mesh, and the other
        // becomes the hatched one.
        for (const char* part : {"Whole", "Shell"})
        {
            engine::GameObject* mesh = tw.Create(part, object);
            mesh->AddComponent<engine::MeshFilter>();
            auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
            (std::string(part) == "Whole" ? egg->baseMesh : egg->hatchedMesh) =
                engine::Handle<engine::MeshRenderer>(renderer);
        }
        auto* wrapper = place->AddComponent<Nest::Eggs::Havens::HavenWrapper>();
        wrapper->Egg = engine::Handle<Nest::Eggs::Egg>(egg);
        return wrapper;
    }

    TestWorld& tw;
    FakeSession* session = nullptr;
    // The player and the models are declared before the army that points to them, so they are
    // destroyed after it. Those pointers also mean an EggWorld must not be copied: the copy's army
    // would still point into the first one.
    Player::Data::PlayerModel player;
    Spiders::Data::SpiderModel warrior, knight;
    ArmyController army;
    UnitsManager* units = nullptr;
    UnitsController* eggs = nullptr;
    FakeChildSpawner* spawner = nullptr;
};

} // namespace silk::test
