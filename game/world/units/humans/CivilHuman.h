#pragma once

#include "game/core/IPlayerUpgrades.h"
#include "game/world/units/humans/Human.h"

namespace Units
{

/// A civilian (also laborants and hammer men): walks between the waypoints, flees from the spider side
/// and fights back once the threat comes within its own reach.
class CivilHuman : public Human
{
    SILK_TYPE(CivilHuman)

    /// How far a flight runs.
    static constexpr float FLEE_DISTANCE = 20.0f;
    /// How close to a navigation area a corner of the flight must be to count as on it.
    static constexpr float AREA_SAMPLE_DISTANCE = 0.1f;
    /// A waypoint counts as reached this close.
    static constexpr float WAYPOINT_REACHED = 2.0f;
    /// Animation layer of running.
    static constexpr int RUN_LAYER = 1;

    /// The player's tuning (its sight is the player's reach as a threat).
    PlayerProgress::IPlayerParameters* playerModel = nullptr;

    template <class V> void Fields(V& v)
    {
        Human::Fields(v);
        v("playerModel", playerModel);
        v("_fleeDestination", _fleeDestination);
        v("_isFleeing", _isFleeing);
        v("_wasAttacked", _wasAttacked);
    }

    /// Fleeing from a threat now.
    bool IsFleeing() const { return _isFleeing; }
    /// Fighting back now.
    bool WasAttacked() const { return _wasAttacked; }
    /// Where the flight leads.
    const engine::Vector3& FleeDestination() const { return _fleeDestination; }

    /// The base notice; the waypoint and the fight forgotten.
    void OnSpawn() override;
    /// The base death; the run animation cleared.
    void Death(bool playerAttack) override;
    /// Moves only while free.
    bool IsMove() const override;
    /// Corpse timer; while alive: the target choice, "IsMove", then fleeing, fighting or walking.
    void Update() override;

protected:
    /// Fights with the base choice; otherwise looks for a threat, flees it and turns once it is near.
    void FindTarget() override;
    /// A random walk also ends the flight.
    void MoveToRandomPoint(bool ignoreDistantion) override;
    void RemoveFromWorld() override;

private:
    void Flee(const engine::Vector3& direction);
    void TurnToFight();
    void StopFleeing();
    void SetRunning(bool running);
    float ThreatReach(const IHealth& threat) const;
    bool InSight(const IHealth& unit) const;

    engine::Handle<engine::Transform> _currentWaypoint;
    engine::Vector3 _fleeDestination;
    bool _isFleeing = false;
    bool _wasAttacked = false;
    engine::NavMeshPath fleePath;
};

} // namespace Units
