/*
 * Gives the human and scorpion spawners their shared set-up, ring placement and access to the
 * game's load state, player level and units registry. Start calls the virtual Init, so a
 * subclass's own set-up runs from here as well. Units gives null until Init has stored the
 * registry.
 */
#include "game/world/spawners/UnitSpawner.h"

#include "engine/random/Random.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/core/pooling/PoolManager.h"
#include "game/world/units/UnitsManager.h"

#include <cmath>
#include <numbers>

namespace Spawners
{

void UnitSpawner::Start()
{
    Init();
}

void UnitSpawner::Init()
{
    if (isInitialized) return;
    // Overrides must test this flag before calling the base, since it is set from here on.
    isInitialized = true;
    _transform = &GetTransform();
    unitsManager = engine::Handle<UnitsManager>(UnitsManager::Of(GetWorld()));
}

engine::Vector3 UnitSpawner::RingPoint(const engine::Vector3& center, float minRadius, float maxRadius)
{
    engine::Random& random = engine::Random::Shared();
    // The angle is turned from degrees into radians for cos and sin. Around (10, 0, 10), 90
    // degrees and radius 3 give about (10, 0, 13); the height stays the centre's.
    const float angle = random.Angle() * std::numbers::pi_v<float> / 180.0f;
    const float radius = random.Range(minRadius, maxRadius);
    return center + engine::Vector3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
}

bool UnitSpawner::GameLoaded() const
{
    const auto* loaded =
        engine::SingleInstances::Of(GetWorld()).Get<PoolingSystem::IGameLoadedSource>();
    // Units come from the pools, which fill a few frames after the flag is set.
    return loaded && loaded->IsGameLoaded() && PoolingSystem::PoolManager::IsReady();
}

int UnitSpawner::PlayerLevel() const
{
    const auto* level =
        engine::SingleInstances::Of(GetWorld()).Get<IPlayerLevelSource>();
    return level ? level->PlayerLevel() : 0;
}

UnitsManager* UnitSpawner::Units() const
{
    return unitsManager.Get();
}

} // namespace Spawners
