/*
 * Drives a civilian that walks between random waypoints, flees threats from the spider side and
 * turns to fight when one gets close. Each frame Update lets FindTarget choose the target first;
 * that call may start a flight or turn it into a fight, and the flags _wasAttacked and _isFleeing
 * then decide which branch of the same frame runs. _wasAttacked is tested first, so a fight takes
 * precedence over a flight. OnSpawn clears both flags, so a reused civilian begins by walking.
 */
#include "game/world/units/humans/CivilHuman.h"

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/world/units/IThreat.h"
#include "game/world/units/UnitsIndex.h"
#include "game/world/units/UnitsManager.h"

namespace Units
{

SILK_REGISTER_COMPONENT(CivilHuman);

namespace
{
const int IS_MOVE = engine::Animator::StringToHash("IsMove");
const int IS_RUN = engine::Animator::StringToHash("IsRun");
constexpr float RUN_LAYER_WEIGHT = 0.5f;
constexpr float FIGHT_MARGIN = 0.1f;
constexpr float DIRECTION_EPSILON = 0.00001f;
} // namespace

void CivilHuman::OnSpawn()
{
    Human::OnSpawn();
    _currentWaypoint = {};
    _wasAttacked = false;
    _isFleeing = false;
}

void CivilHuman::Death(bool playerAttack)
{
    Human::Death(playerAttack);
    // Clears the run layer and flag together, so the running pose does not blend into the death
    // animation.
    SetRunning(false);
}

// A preset civilian never counts as moving, so for this class the preset branches of Human::IsMove
// are not reached.
bool CivilHuman::IsMove() const
{
    return !presetUnit && Human::IsMove();
}

void CivilHuman::SetRunning(bool running)
{
    engine::Animator* animation = animator.Get();
    if (!animation) return;
    animation->SetLayerWeight(RUN_LAYER, running ? RUN_LAYER_WEIGHT : 0.0f);
    animation->SetBool(IS_RUN, running);
}

void CivilHuman::Update()
{
    CorpseTimer();
    if (_isDead || IsHealthDead()) return;
    // Must come before IsMove is read: a sighted threat clears presetUnit here, and IsMove depends
    // on it.
    FindTarget();
    if (engine::Animator* animation = animator.Get()) animation->SetBool(IS_MOVE, IsMove());

    if (_wasAttacked)
    {
        presetUnit = false;
        AttackCooldown(DeltaTime());
        Attack();
        if (!Target()) _wasAttacked = false;
        return;
    }
    if (_isFleeing)
    {
        presetUnit = false;
        ReachTimer();
        return;
    }
    if (presetUnit) return;
    engine::NavMeshAgent* navigation = agent.Get();
    if (!navigation || !navigation->IsActiveAndEnabled()) return;
    // An empty waypoint, as after a spawn or a flight, skips the distance test, so a new one is
    // picked at once.
    if (_currentWaypoint.Get() && navigation->RemainingDistance() > WAYPOINT_REACHED) return;
    UnitsManager* units = manager.Get();
    // Without a waypoint nothing changes, and the choice is tried again next frame.
    if (engine::Transform* waypoint = units ? units->GetRandomWaypoint() : nullptr)
    {
        _currentWaypoint = engine::Handle<engine::Transform>(waypoint);
        navigation->SetDestination(waypoint->Position());
    }
}

bool CivilHuman::InSight(const IHealth& unit) const
{
    // The unit's own modifier widens the sight: a radius of 10 and a modifier of 2 give 12, so a
    // squared distance up to 144 counts as seen.
    const float sight = detectingRadius + unit.DamageRadiusModifier();
    return (UnitsIndex::PositionOf(unit) - GetTransform().Position()).SqrMagnitude() <= sight * sight;
}

void CivilHuman::FindTarget()
{
    if (_wasAttacked)
    {
        Human::FindTarget();
        // A fight lasts while the base choice yields a target within sight; otherwise it ends
        // here, and the threat search resumes next frame.
        if (!Target() || !InSight(*Target()))
        {
            SetTarget(nullptr);
            _wasAttacked = false;
        }
        return;
    }
    UnitsManager* units = manager.Get();
    SetTarget(
        units ? units->GetNearestTarget(GetTransform().Position(), Fraction::Spider, detectingRadius, true)
              : nullptr);
    IHealth* threat = Target();
    if (!threat) return;
    // Points from the threat to the civilian. With the civilian at x = 5 and the threat at x = 2
    // it is (3, 0, 0), and the flight leads to x = 25.
    const engine::Vector3 away = GetTransform().Position() - UnitsIndex::PositionOf(*threat);
    // The direction is fixed when the flight starts; later frames refresh the target but not the
    // destination.
    if (!_isFleeing)
    {
        presetUnit = false;
        // On the same spot there is no direction to normalize, so a zero vector is passed and Flee
        // keeps the current facing.
        Flee(away.Magnitude() < DIRECTION_EPSILON ? engine::Vector3() : away.Normalized());
    }
    if (!_isFleeing) return;
    // A reach of 2, a modifier of 0.5 and the margin make 2.6, so a threat 2.5 away is fought,
    // even in the frame the flight began.
    const float reach = ThreatReach(*threat) + threat->DamageRadiusModifier() + FIGHT_MARGIN;
    if (away.SqrMagnitude() <= reach * reach) TurnToFight();
}

// The player is recognized by address first, because its reach comes from playerModel. A unit that
// is neither the player nor an IThreat adds 0, leaving its modifier and the margin.
float CivilHuman::ThreatReach(const IHealth& threat) const
{
    const UnitsManager* units = manager.Get();
    if (units && units->Player() == &threat)
    {
        return playerModel ? playerModel->DetectionRadius() : 0.0f;
    }
    if (const auto* fighter = dynamic_cast<const IThreat*>(&threat)) return fighter->ThreatReach();
    return 0.0f;
}

void CivilHuman::Flee(const engine::Vector3& direction)
{
    _isFleeing = true;
    const engine::Vector3 from = GetTransform().Position();
    _fleeDestination = from + direction * FLEE_DISTANCE;
    engine::NavMeshAgent* navigation = agent.Get();
    const int mask = navigation ? navigation->AreaMask() : engine::NavMesh::ALL_AREAS;
    // The flight stops short at the first corner off the areas this civilian may walk: a corner with no
    // area near it, or with an area whose bit is not in the agent's mask.
    if (engine::NavMesh::CalculatePath(from, _fleeDestination, mask, fleePath))
    {
        // If no path is found this is skipped and the straight-line destination stands.
        const std::vector<engine::Vector3>& corners = fleePath.Corners();
        // Corner 0 is the start, so i - 1 is valid from the first pass. If corner 3 is off limits,
        // the flight ends at corner 2.
        for (size_t i = 1; i < corners.size(); ++i)
        {
            engine::NavMeshHit hit;
            const bool onMesh = engine::NavMesh::SamplePosition(corners[i], AREA_SAMPLE_DISTANCE,
                                                                engine::NavMesh::ALL_AREAS, hit);
            if (!onMesh || !engine::NavMesh::IsAreaInMask(hit.area, mask))
            {
                _fleeDestination = corners[i - 1];
                break;
            }
        }
    }
    // The y part is dropped to keep the civilian upright.
    if (direction.SqrMagnitude() > 0.0f)
        GetTransform().SetRotation(
            engine::Quaternion::LookRotation(engine::Vector3(direction.x, 0, direction.z)));
    if (navigation)
    {
        navigation->SetEnabled(true);
        navigation->SetDestination(_fleeDestination);
    }
    SetRunning(true);
}

void CivilHuman::TurnToFight()
{
    // Set inside FindTarget, so the Update that called it goes straight on to the fight branch.
    _wasAttacked = true;
    engine::NavMeshAgent* navigation = agent.Get();
    if (navigation && navigation->IsActiveAndEnabled() && Target()) MoveToPoint(TargetPosition());
    _isFleeing = false;
    SetRunning(false);
}

void CivilHuman::MoveToRandomPoint(bool ignoreDistantion)
{
    Human::MoveToRandomPoint(ignoreDistantion);
    StopFleeing();
}

void CivilHuman::StopFleeing()
{
    SetTarget(nullptr);
    _isFleeing = false;
    if (engine::NavMeshAgent* navigation = agent.Get(); navigation && navigation->IsActiveAndEnabled())
        navigation->SetSpeed(speed);
    SetRunning(false);
    // Forgetting the waypoint makes Update choose a fresh one instead of waiting to reach the old
    // one.
    _currentWaypoint = {};
}

void CivilHuman::RemoveFromWorld()
{
    ReturnAs(this);
}

} // namespace Units
