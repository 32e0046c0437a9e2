#pragma once

#include "engine/event/Connection.h"
#include "game/core/util/Timer.h"
#include "game/world/spawners/UnitSpawner.h"


namespace Spawners::Scorpions
{

/// A camp's scorpions: when the camp appears, `unitsCount` ordinary scorpions on the ring.
class ScorpionSpawner : public UnitSpawner
{
    SILK_TYPE(ScorpionSpawner)

    /// Inner radius of the ring, metres.
    float minRadius = 2.0f;
    /// Outer radius of the ring, metres.
    float maxRadius = 5.0f;
    /// Scorpions per spawn.
    int unitsCount = 3;

    template <class V> void Fields(V& v)
    {
        v("minRadius", minRadius);
        v("maxRadius", maxRadius);
        v("unitsCount", unitsCount);
    }

    /// Init and Spawn.
    void Enable() override;
    /// `unitsCount` ordinary scorpions, once the game is loaded.
    void Spawn() override;

protected:
    /// One scorpion of class T set down on the ring; null when the registry gives none.
    template <class T> T* SpawnScorpion();
    /// The scorpions of the base spawn.
    void SpawnOrdinary();
};

/// The boss camp's spawner: its guards, then the boss, handed to the registry.
class BossSpawner : public ScorpionSpawner
{
    SILK_TYPE(BossSpawner)

    void Spawn() override;
};

/// Raiders on a timer: the first raid 60 s of ticking after the start, then every `raiderCooldown`
/// seconds (at least 60), ticking only while the player is at levels 4 to 7 or while a boss lives.
class RaiderSpawner : public ScorpionSpawner
{
    SILK_TYPE(RaiderSpawner)

    /// Seconds of the first raid's timer.
    static constexpr float FIRST_RAID = 60.0f;
    /// The player levels of the raids without a boss.
    static constexpr int MIN_LEVEL = 4;
    /// See MIN_LEVEL.
    static constexpr int MAX_LEVEL = 7;

    /// Seconds between raids after the first.
    float raiderCooldown = 180.0f;

    template <class V> void Fields(V& v)
    {
        ScorpionSpawner::Fields(v);
        v("raiderCooldown", raiderCooldown);
    }

    /// `unitsCount` raiders once the game is loaded; the timer moves to `raiderCooldown` when longer.
    void Spawn() override;
    /// Whether the timer ticks now.
    bool Ticks() const;
    /// The raid timer.
    const Timer& RaidTimer() const { return _timer; }
    void Update() override;
    void OnDestroy() override;

protected:
    void Init() override;

private:
    Timer _timer{FIRST_RAID};
    engine::ScopedConnection elapsedConnection;
};

} // namespace Spawners::Scorpions
