#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace silk::test
{

/// Switches off the game scene's spawners of humans and raiders, so that a test in the real scene meets only
/// the units it sets down itself (a spawner's arrivals would give the spider other targets and corpses).
inline void HoldTheWorldsSpawners(engine::World& world)
{
    for (const char* spawners : {"CivilSpawners", "RaiderSpawner"})
        if (engine::GameObject* object = world.Find(spawners)) object->SetActive(false);
}

} // namespace silk::test
