/*
 * Sets scorpions down on a ring around the spawner: ordinary ones, a boss with its guards, or
 * raiders driven by a timer. Enable runs Init and then the virtual Spawn, so each subclass changes
 * what appears by overriding Spawn. The raider timer calls that same Spawn whenever it elapses.
 */
#include "game/world/spawners/ScorpionSpawner.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/world/scorpions/Scorpion.h"
#include "game/world/units/UnitsManager.h"

namespace Spawners::Scorpions
{

SILK_REGISTER_COMPONENT(ScorpionSpawner);
SILK_REGISTER_COMPONENT(BossSpawner);
SILK_REGISTER_COMPONENT(RaiderSpawner);

template <class T> T* ScorpionSpawner::SpawnScorpion()
{
    UnitsManager* units = Units();
    T* scorpion = units ? units->GetScorpion<T>() : nullptr;
    if (scorpion) scorpion->SetStartPoint(RingPoint(GetTransform().Position(), minRadius, maxRadius));
    return scorpion;
}

void ScorpionSpawner::Enable()
{
    Init();
    Spawn();
}

void ScorpionSpawner::SpawnOrdinary()
{
    if (!GameLoaded()) return;
    // The leading colons are needed because this namespace is itself called Scorpions and would
    // hide the outer one.
    for (int i = 0; i < unitsCount; ++i)
        SpawnScorpion<::Scorpions::Scorpion>();
}

void ScorpionSpawner::Spawn()
{
    SpawnOrdinary();
}

void BossSpawner::Spawn()
{
    SpawnOrdinary();
    if (auto* boss = SpawnScorpion<::Scorpions::ScorpionBoss>())
        if (UnitsManager* units = Units()) units->SpawnBoss(boss);
}

void RaiderSpawner::Init()
{
    if (isInitialized) return;
    ScorpionSpawner::Init();
    _timer.Reset(FIRST_RAID);
    elapsedConnection = _timer.OnElapsed.Add(this, &RaiderSpawner::Spawn);
}

void RaiderSpawner::OnDestroy()
{
    elapsedConnection.Disconnect();
}

bool RaiderSpawner::Ticks() const
{
    const int level = PlayerLevel();
    const UnitsManager* units = unitsManager.Get();
    // An unknown level reads as 0 and falls outside the range, so only a boss keeps the timer
    // going then. While this is false the timer is held, not reset.
    return (level >= MIN_LEVEL && level <= MAX_LEVEL) || (units && units->Boss());
}

void RaiderSpawner::Update()
{
    if (!isInitialized || !Ticks()) return;
    _timer.Update(true, static_cast<float>(GetWorld().GetTime().DeltaTime()));
}

void RaiderSpawner::Spawn()
{
    if (GameLoaded())
        for (int i = 0; i < unitsCount; ++i)
            SpawnScorpion<::Scorpions::ScorpionRaider>();
    // A cooldown of 180 replaces the initial 60; once the duration is 180 it is left alone. A
    // cooldown of 30 never applies, so 60 remains.
    if (_timer.Duration() < raiderCooldown) _timer.Reset(raiderCooldown);
}

} // namespace Spawners::Scorpions
