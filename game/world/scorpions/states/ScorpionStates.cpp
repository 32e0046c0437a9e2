/*
 * Holds what a scorpion does in each state, written as routines that step once a frame and end by
 * requesting the next state. Init leads to idle, and idle chooses between fighting, walking and,
 * for a raider, stealing; those states lead back to idle, which chooses again. Values such as a
 * destination or a target arrive through SetArgs, and EndExit clears what must not reach the next
 * visit. The raider's states also share its Params, whose withCocoon flag decides whether it heads
 * home. Death requests nothing further and leaves the rest to the pool.
 */
#include "game/world/scorpions/states/ScorpionStates.h"

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/sound/AudioManager.h"
#include "engine/scene/SingleInstances.h"
#include "game/world/units/IBarn.h"
#include "game/world/scorpions/Scorpion.h"
#include "game/world/scorpions/data/ScorpionModel.h"
#include "game/world/units/Fraction.h"
#include "game/world/units/Stack.h"
#include "game/world/units/UnitsIndex.h"
#include "game/world/units/UnitsManager.h"

#include <any>
#include <cmath>

namespace Scorpions::StateMachines::States
{

namespace
{
// Distances are compared squared, which saves a square root.
constexpr float REACH_SQR = Data::ScorpionModel::REACH_DISTANCE * Data::ScorpionModel::REACH_DISTANCE;

const Data::ScorpionModel& ModelOf(const Scorpion& scorpion)
{
    // Static because a reference to it is returned; a scorpion without a model then uses the
    // default values, such as speed 4.
    static const Data::ScorpionModel fallback;
    return scorpion.scorpionModel ? *scorpion.scorpionModel : fallback;
}

engine::Vector3 Flat(engine::Vector3 point)
{
    point.y = 0.0f;
    return point;
}
} // namespace

// ---- shared

IHealth* ScorpionState::Search() const
{
    UnitsManager* units = scorpion.Units();
    if (!units) return nullptr;
    return units->GetNearestTarget(scorpion.GetTransform(), Units::Fraction::Spider, ModelOf(scorpion).DetectingRadius,
                                   true);
}

bool ScorpionState::Dead() const
{
    return scorpion.IsDead();
}

// The target's own width extends the reach: a strike radius of 1.8 against a width of 0.8 gives
// 2.6, so the squared distance may be up to 6.76. A target 2.5 away (6.25) is within, one 2.7 away
// (7.29) is not.
bool ScorpionState::Within(const IHealth& target, float radius) const
{
    const float reach = radius + target.DamageRadiusModifier();
    return (Units::UnitsIndex::PositionOf(target) - Position()).SqrMagnitude() <= reach * reach;
}

engine::Vector3 ScorpionState::Position() const
{
    return scorpion.GetTransform().Position();
}

bool ScorpionState::FarFromDestination() const
{
    engine::NavMeshAgent* agent = scorpion.agent.Get();
    // Without an agent there is nothing to walk, so the destination counts as reached and no state
    // waits for it.
    if (!agent) return false;
    return (agent->Destination() - Position()).SqrMagnitude() > REACH_SQR;
}

float ScorpionState::DeltaTime() const
{
    return static_cast<float>(scorpion.GetWorld().GetTime().DeltaTime());
}

Units::IBarn* ScorpionState::Barn() const
{
    return engine::SingleInstances::Of(scorpion.GetWorld()).Get<Units::IBarn>();
}

// ---- init

InitState::InitState(Scorpion& owner) : ScorpionState(owner)
{
    // The states are built with the machine, so the agent stays off from then until Init turns it
    // on.
    if (engine::NavMeshAgent* agent = scorpion.agent.Get()) agent->SetEnabled(false);
}

engine::Routine InitState::Execute()
{
    // The frame's pause lets a position set right after the spawn take effect before the raider's
    // Init records it as its start point.
    co_yield engine::WaitNextFrame{};
    Init();
}

void InitState::Init()
{
    const Data::ScorpionModel& model = ModelOf(scorpion);
    if (engine::Animator* animator = scorpion.animator.Get()) animator->SetEnabled(true);
    if (engine::NavMeshAgent* agent = scorpion.agent.Get())
    {
        agent->SetEnabled(true);
        agent->SetSpeed(model.Speed);
        agent->SetAngularSpeed(model.RotationSpeed);
    }
    RequestExit<IdleState>();
}

void RaiderInitState::Init()
{
    InitState::Init();
    auto& raider = static_cast<ScorpionRaider&>(scorpion);
    // Clears what the last life left behind, or a reused raider would set off home with a cocoon
    // it never stole.
    raider.Params().withCocoon = false;
    raider.Params().startPoint = Position();
    if (Stack* stack = raider.stack.Get()) stack->Clear();
}

// ---- idle

void IdleState::SetArgs(const ::StateMachine::StateArgs& args)
{
    // Requests without a point, as made after a walk or a fight, keep the earlier one, so the
    // scorpion goes on guarding the same place.
    if (args.size() != 1) return;
    if (const auto* point = args[0].Get<engine::Vector3>()) startPoint = *point;
}

engine::Routine IdleState::Execute()
{
    while (IsInWaiting())
        co_yield engine::WaitNextFrame{};
    ExitState();
}

bool IdleState::IsInWaiting()
{
    // The wait ends on arrival or as soon as an enemy is seen; ExitState then searches again to
    // tell which it was.
    return FarFromDestination() && !Search();
}

void IdleState::ExitState()
{
    if (IHealth* target = Search())
    {
        if (Within(*target, ModelOf(scorpion).DetectingRadius)) RequestExit<AttackState>(target);
        return;
    }
    RequestExit<MovementState>(GetDestinationPoint());
}

engine::Vector3 IdleState::GetDestinationPoint()
{
    const Data::ScorpionModel& model = ModelOf(scorpion);
    if (engine::NavMeshAgent* agent = scorpion.agent.Get()) agent->SetSpeed(model.Speed);
    const engine::RandomPoint3 v = engine::Random::Shared().OnUnitSphere();
    // Only x and z of the random direction are used, so the point lies at most WalkingRadius from
    // the start point. With radius 13, start (10, 0, 20) and v = (0.6, 0.8, 0), it is (17.8, 0,
    // 20).
    return engine::Vector3(v.x * model.WalkingRadius + startPoint.x, 0.0f, v.z * model.WalkingRadius + startPoint.z);
}

// ---- raider idle

RaiderIdleState::RaiderIdleState(ScorpionRaider& owner) : IdleState(owner), raider(owner)
{
}

bool RaiderIdleState::IsInWaiting()
{
    Stack* stack = raider.stack.Get();
    Units::IBarn* barn = Barn();
    // Looked up anew on every call while there is room in the stack, so a cocoon that can no
    // longer be stolen is dropped. A full stack skips the lookup and keeps the null left by
    // EndExit.
    if (stack && !stack->IsFull()) _point = barn ? barn->StealableCocoon() : nullptr;
    return IdleState::IsInWaiting() && !_point;
}

// An enemy comes first and goes to the base choice, which fights. With no enemy, a raider carrying
// a cocoon walks to its start point; one without goes for the cocoon found, or wanders if there is
// none.
void RaiderIdleState::ExitState()
{
    IHealth* target = Search();
    if (!raider.Params().withCocoon || target)
    {
        if (!_point || target)
            IdleState::ExitState();
        else
            RequestExit<CocoonTheftState>(_point);
        return;
    }
    RequestExit<MovementState>(raider.Params().startPoint);
}

// Unlike the base version this ignores startPoint: the points lie around the world's origin, so v
// = (0.6, 0.8, 0) with radius 13 gives (7.8, 0, 0).
engine::Vector3 RaiderIdleState::GetDestinationPoint()
{
    const Data::ScorpionModel& model = ModelOf(scorpion);
    if (engine::NavMeshAgent* agent = scorpion.agent.Get()) agent->SetSpeed(model.Speed);
    const engine::RandomPoint3 v = engine::Random::Shared().OnUnitSphere();
    return engine::Vector3(v.x * model.WalkingRadius, 0.0f, v.z * model.WalkingRadius);
}

void RaiderIdleState::EndExit()
{
    _point = nullptr;
}

// ---- movement

void MovementState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.size() != 1) return;
    if (const auto* point = args[0].Get<engine::Vector3>()) _destinationPoint = *point;
}

engine::Routine MovementState::Execute()
{
    SetSpeed();
    // A new destination is set only once the old one is reached or the wait is broken off. For a
    // raider without a cocoon the wait is false at once, so this state just sets the destination
    // and the idle state waits out the walk.
    if (!IsInWaiting())
        if (engine::NavMeshAgent* agent = scorpion.agent.Get()) agent->SetDestination(_destinationPoint);
    while (IsInWaiting() && !Dead())
        co_yield engine::WaitNextFrame{};
    ExitState();
}

// Besides answering, each call sets the walking animation, so the last call before the exit also
// turns it off.
bool MovementState::IsInWaiting()
{
    const bool waiting = FarFromDestination() && !Search();
    if (engine::Animator* animator = scorpion.animator.Get()) animator->SetBool("IsMove", waiting);
    return waiting;
}

void MovementState::ExitState()
{
    // A dead scorpion asks for nothing here, since Death has already requested the death state.
    if (Dead()) return;
    RequestExit<IdleState>();
}

void MovementState::SetSpeed()
{
    if (engine::NavMeshAgent* agent = scorpion.agent.Get()) agent->SetSpeed(ModelOf(scorpion).Speed);
}

// ---- raider movement

RaiderMovementState::RaiderMovementState(ScorpionRaider& owner) : MovementState(owner), raider(owner)
{
}

// A full stack halves the speed, for example from 4 to 2 metres per second.
void RaiderMovementState::SetSpeed()
{
    const Stack* stack = raider.stack.Get();
    const float speed = ModelOf(scorpion).Speed;
    if (engine::NavMeshAgent* agent = scorpion.agent.Get())
        agent->SetSpeed(stack && stack->IsFull() ? speed * 0.5f : speed);
}

bool RaiderMovementState::IsInWaiting()
{
    const bool waiting = FarFromDestination() && !Search() && raider.Params().withCocoon;
    if (engine::Animator* animator = scorpion.animator.Get()) animator->SetBool("IsMove", waiting);
    return waiting;
}

void RaiderMovementState::ExitState()
{
    RaiderParams& params = raider.Params();
    // Height is left out, so a difference in ground level between the two points cannot keep the
    // raider from arriving.
    if (params.withCocoon && (Flat(Position()) - Flat(params.startPoint)).SqrMagnitude() <= REACH_SQR)
    {
        // Home with the cocoon: it is lost to the nest, and the raider leaves.
        if (Stack* stack = raider.stack.Get()) stack->Clear();
        raider.ReturnToPool(0.0f);
        return;
    }
    // Reached when the walk was cut short, for example by an enemy; idle then decides again, and
    // withCocoon still sends the raider home afterwards.
    MovementState::ExitState();
}

// ---- attack

AttackState::AttackState(Scorpion& owner) : ScorpionState(owner)
{
    // Starts with the cooldown already full, so the first strike comes as soon as the target is in
    // reach.
    attackDelay = ModelOf(owner).AttackCooldown;
}

void AttackState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.size() != 1) return;
    if (const auto* unit = args[0].Get<IHealth*>(); unit && *unit)
    {
        target = *unit;
        // The interface pointer cannot tell whether its object still exists, so a handle to the
        // same component is kept beside it. Target() gives the pointer only while that handle
        // resolves.
        targetObject = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(target));
    }
}

IHealth* AttackState::Target() const
{
    return targetObject.Get() ? target : nullptr;
}

// A target that is gone or has no health handler counts as dead, which ends the fight.
bool AttackState::TargetDead() const
{
    IHealth* unit = Target();
    const ::HealthHandler* health = unit ? unit->HealthHandler() : nullptr;
    return !health || health->IsDead();
}

engine::Vector3 AttackState::TargetPosition() const
{
    IHealth* unit = Target();
    // With the target gone this gives the scorpion's own position, so the direction to it is zero
    // and the turn is skipped.
    return unit ? Units::UnitsIndex::PositionOf(*unit) : Position();
}

void AttackState::CountCooldown()
{
    const float cooldown = ModelOf(scorpion).AttackCooldown;
    if (attackDelay < cooldown) attackDelay += DeltaTime();
}

// Each pass is either a step in reach, which stands still and strikes when the cooldown is full,
// or a step of approach. The cooldown restarts after the damage, so with 1.4 s of cooldown and
// 0.35 s from strike to damage, hits on a target in reach come about 1.75 s apart.
engine::Routine AttackState::Execute()
{
    const Data::ScorpionModel& model = ModelOf(scorpion);
    bool checks = true;
    for (;;)
    {
        if (checks && (TargetDead() || Dead()))
        {
            if (!Dead()) RequestExit<IdleState>();
            co_return;
        }
        checks = true;
        engine::NavMeshAgent* agent = scorpion.agent.Get();
        if (inReach && Target())
        {
            // Sets the branch for the next pass; this pass still acts on the last result.
            inReach = Within(*Target(), model.AttackRadius);
            if (agent)
            {
                agent->ResetPath();
                agent->SetVelocity(engine::Vector3());
            }
            CountCooldown();
            if (attackDelay >= model.AttackCooldown)
            {
                engine::Vector3 toward = TargetPosition() - Position();
                // Flattened so the scorpion turns only about the vertical and does not tilt toward
                // a higher or lower target.
                toward.y = 0.0f;
                if (toward.SqrMagnitude() > 0.0f)
                    scorpion.GetTransform().SetRotation(engine::Quaternion::LookRotation(toward));
                if (engine::Animator* animator = scorpion.animator.Get())
                {
                    animator->SetInteger("AttackValue", engine::Random::Shared().Range(0, 3));
                    animator->SetTrigger("AttackTrigger");
                }
                co_yield engine::WaitSeconds{static_cast<double>(model.DamageOffset)};
                if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
                    audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::SpiderAttack, Position());
                // Checked again because the target may have died or vanished during the wait; a
                // strike begun in reach otherwise lands even if the target has since moved off.
                if (!TargetDead()) Target()->GetDamage(model.AttackPower, false);
                attackDelay = 0.0f;
            }
            co_yield engine::WaitNextFrame{};
            continue;
        }
        // This cannot spin without a yield: checks is true again by now, so the next pass finds
        // the target dead and leaves.
        if (!Target()) continue;
        // Approach: no checks until the next step in reach.
        if (agent) agent->SetDestination(TargetPosition());
        // The cooldown also runs during the approach, so a chase can end in an immediate strike.
        CountCooldown();
        inReach = Within(*Target(), model.AttackRadius);
        if (engine::Animator* animator = scorpion.animator.Get()) animator->SetBool("IsMove", !inReach);
        if (!Within(*Target(), model.DetectingRadius)) RequestExit<IdleState>();
        co_yield engine::WaitNextFrame{};
        checks = false;
    }
}

// Refills the cooldown for the next fight's first strike and forgets the target, so that an old
// one is not fought again.
void AttackState::EndExit()
{
    attackDelay = ModelOf(scorpion).AttackCooldown;
    inReach = false;
    target = nullptr;
    targetObject = {};
}

// ---- cocoon theft

CocoonTheftState::CocoonTheftState(ScorpionRaider& owner) : ScorpionState(owner), raider(owner)
{
}

void CocoonTheftState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.size() != 1) return;
    if (const auto* point = args[0].Get<Units::IBarnPlace*>(); point && *point)
    {
        _barnPoint = *point;
        const Units::IBarnPlace* place = Place();
        const engine::Transform* cocoon = place ? place->CocoonTransform() : nullptr;
        // The position is taken once, when the target place is set, and flattened to match the
        // distance test in Execute.
        _pointPosition = Flat(cocoon ? cocoon->Position() : Position());
    }
}

engine::Routine CocoonTheftState::Execute()
{
    const Data::ScorpionModel& model = ModelOf(scorpion);
    const float reachSqr = model.AttackRadius * model.AttackRadius;
    while (!_reachTheftDistance)
    {
        if (engine::NavMeshAgent* agent = scorpion.agent.Get()) agent->SetDestination(_pointPosition);
        // Only the horizontal distance counts: with an AttackRadius of 1.8 the raider has arrived
        // when its square is at most 3.24.
        _reachTheftDistance = (Flat(Position()) - _pointPosition).SqrMagnitude() <= reachSqr;
        if (engine::Animator* animator = scorpion.animator.Get()) animator->SetBool("IsMove", !_reachTheftDistance);
        const Units::IBarnPlace* place = Place();
        // Tested after the arrival check in the same step, so a raider reaching a place that has
        // just been emptied turns back to idle instead of starting the theft.
        if (!place || !place->HoldsCocoon() || Search())
        {
            RequestExit<IdleState>();
            co_yield engine::WaitNextFrame{};
            co_return;
        }
        co_yield engine::WaitNextFrame{};
    }
    if (engine::NavMeshAgent* agent = scorpion.agent.Get())
    {
        agent->ResetPath();
        agent->SetVelocity(engine::Vector3());
    }
    engine::Animator* animator = scorpion.animator.Get();
    if (animator) animator->SetBool("CocoonTheft", true);
    co_yield engine::WaitSeconds{THEFT_TIME};
    // Death during the theft leaves the cocoon in its place, since nothing is taken before this
    // point.
    if (Dead()) co_return;
    if (animator) animator->SetBool("CocoonTheft", false);
    // The work does not look again: the raider takes from the place whatever became of its cocoon.
    if (Units::IBarnPlace* place = Place())
    {
        if (Stack* stack = raider.stack.Get())
            if (engine::Transform* cocoon = place->CocoonTransform()) stack->Add(*cocoon);
        place->Steal();
        // From here on idle chooses the way home, and the movement state keeps walking there.
        raider.Params().withCocoon = true;
    }
    RequestExit<IdleState>();
}

// The barn is asked on each use whether the place is still its own, so the stored pointer is not
// followed once the barn has given it up. Without a barn or a stored place the result is null.
Units::IBarnPlace* CocoonTheftState::Place() const
{
    Units::IBarn* barn = Barn();
    return barn && barn->Owns(_barnPoint) ? _barnPoint : nullptr;
}

void CocoonTheftState::EndExit()
{
    _barnPoint = nullptr;
    // Left true, this would make the next theft skip the walk and steal from afar.
    _reachTheftDistance = false;
}

// ---- death

engine::Routine DeathState::Execute()
{
    // Takes the scorpion off the human side at once, while the body stays for 50.6 s. It starts to
    // sink at 50 s, which leaves 0.6 s before the pool takes it.
    scorpion.ReturnToPool(Scorpion::POOL_DELAY);
    if (engine::NavMeshAgent* agent = scorpion.agent.Get())
    {
        agent->SetVelocity(engine::Vector3());
        agent->SetEnabled(false);
    }
    if (engine::Animator* animator = scorpion.animator.Get()) animator->SetTrigger("Death");
    if (engine::Transform* body = scorpion.body.Get())
    {
        engine::TweenManager& tweens = engine::TweenManager::Of(scorpion.GetWorld());
        // Ends earlier tweens on the body so that they do not compete with the sinking for its
        // position.
        tweens.KillByTarget(body);
        tweens.LocalMoveY(*body, SINK_DEPTH, SINK_DURATION).SetDelay(Data::ScorpionModel::REMOVE_DELAY);
    }
    // Without this yield the function would hold no coroutine keyword and so would not be a
    // routine.
    co_yield engine::WaitNextFrame{};
}

} // namespace Scorpions::StateMachines::States
