/*
 * Runs a unit's fight as a coroutine: walk to the target until it is in reach, stop, then strike
 * each time the cooldown has filled. A strike starts the animation, waits for the model's damage
 * offset and then deals the damage. The target has to be set through SetArgs or SetTarget before
 * the routine runs, since without one it asks for idle. Shooters and scorpion recruits keep this
 * loop and replace one step of it, the damage or the start of the strike.
 */
#include "game/world/spiders/statemachines/states/AttackStates.h"

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "game/core/sound/AudioManager.h"
#include "game/world/spiders/components/ShooterWrapper.h"
#include "game/world/spiders/data/SpiderFighterModel.h"
#include "game/world/spiders/statemachines/states/IdleStates.h"
#include "game/world/units/ICampStructure.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/UnitsIndex.h"
#include "game/world/units/UnitsManager.h"

namespace Spiders::StateMachines::States
{

namespace
{
// Null for a breed that is not a fighter; the radii, cooldown and offset then read as 0.
const Data::SpiderFighterModel* Fighter(const SpiderContext& ctx)
{
    return dynamic_cast<const Data::SpiderFighterModel*>(ctx.model);
}

constexpr Units::UnitTypeTest NOT_CAMP_BUILDINGS[] = {&Units::IsA<Units::ICampStructure>};
} // namespace

AttackState::AttackState(SpiderContext& context) : SpiderState(context)
{
    // Starting with a full delay lets the first strike go without waiting. The context's model
    // must already be set when the state is built, or the delay starts at 0.
    attackDelay = Cooldown();
}

float AttackState::Cooldown() const
{
    const Data::SpiderFighterModel* fighter = Fighter(ctx);
    return fighter ? fighter->AttackCooldown : 0.0f;
}

float AttackState::DetectingRadius() const
{
    const Data::SpiderFighterModel* fighter = Fighter(ctx);
    return fighter ? fighter->DetectingRadius : 0.0f;
}

float AttackState::AttackRadius() const
{
    const Data::SpiderFighterModel* fighter = Fighter(ctx);
    return fighter ? fighter->AttackRadius : 0.0f;
}

int AttackState::Damage() const
{
    return ctx.model ? ctx.model->GetAttack() : 0;
}

void AttackState::SetTarget(IHealth* value)
{
    // The interface pointer alone can't tell whether its unit still exists, so the component
    // behind it is found and held by handle beside it.
    auto* owner = dynamic_cast<engine::Component*>(value);
    // Only a unit of the scene can be held safely (by handle); anything else is no target.
    target = owner ? value : nullptr;
    targetOwner = engine::Handle<engine::Component>(owner);
    targetTransform = engine::Handle<engine::Transform>(owner ? &owner->GetTransform() : nullptr);
}

void AttackState::SetArgs(const ::StateMachine::StateArgs& args)
{
    // Missing or null arguments leave the earlier target in place.
    if (const auto* unit = SingleArg<IHealth*>(args); unit && *unit) SetTarget(*unit);
}

IHealth* AttackState::Target() const
{
    // The raw pointer is handed out only while the owner's handle still resolves; after
    // destruction it would dangle.
    return targetOwner.Get() ? target : nullptr;
}

void AttackState::EndExit()
{
    // Leaves the state ready for its next use: the cooldown full, and the approach to be made
    // again.
    attackDelay = Cooldown();
    _reachAttackDistance = false;
}

void AttackState::FillDelay()
{
    // Stops adding once the cooldown is reached, so the delay overshoots by less than one frame's
    // time. It is called during the approach too, so walking time counts towards the next strike.
    if (attackDelay < Cooldown()) attackDelay += ctx.DeltaTime();
}

void AttackState::TurnToTarget()
{
    const engine::Transform* toward = targetTransform.Get();
    if (!toward || !ctx.transform) return;
    engine::Vector3 direction = toward->Position() - Position();
    // Dropping the height keeps the unit upright when the target stands higher or lower.
    direction.y = 0.0f;
    // Closer than 0.001 on the ground there is no usable direction to normalise, so the unit keeps
    // its rotation.
    if (direction.SqrMagnitude() < 0.000001f) return;
    ctx.transform->SetRotation(engine::Quaternion::LookRotation(direction.Normalized(), engine::Vector3::Up));
}

void AttackState::StartStrike()
{
    ctx.SetTrigger(AnimatorParams::ATTACK);
}

engine::Routine AttackState::Execute()
{
    bool check = true;
    for (;;)
    {
        if (check)
        {
            if (ctx.IsDead()) co_return;
            if (IsGone(Target()))
            {
                RequestExit<IdleState>();
                co_return;
            }
        }
        check = true;
        IHealth* current = Target();
        if (!current)
        {
            // Destroyed outright between two steps: there is nothing left to approach.
            RequestIdle();
            co_return;
        }
        const engine::Vector3 at = Units::UnitsIndex::PositionOf(*current);
        // Kept for a projectile whose target is destroyed before the launch.
        lastTargetPosition = at;
        if (!_reachAttackDistance)
        {
            SetDestination(at);
            FillDelay();
            _reachAttackDistance = Units::UnitsIndex::WithinReach(Position(), *current, AttackRadius());
            // The flag follows the reach just measured, so the walk animation ends in the same
            // frame in which the target comes into reach.
            ctx.SetBool(AnimatorParams::IS_MOVE, !_reachAttackDistance);
            if (!Units::UnitsIndex::WithinReach(Position(), *current, DetectingRadius())) RequestIdle();
            co_yield engine::WaitNextFrame{};
            check = false;
            continue;
        }

        // Measured again on every fighting pass. If the target has moved off, the next pass goes
        // back to the approach.
        _reachAttackDistance = Units::UnitsIndex::WithinReach(Position(), *current, AttackRadius());
        // While hitting a camp structure, the unit looks for a human target that is not one and
        // prefers it. The structure's radius modifier widens the search: an attack radius of 2 and
        // a modifier of 3 search within 5. The new target may be out of striking reach, so the
        // approach starts over.
        if (dynamic_cast<Units::ICampStructure*>(current))
            if (UnitsManager* units = ctx.units.Get(); units && ctx.transform)
                if (IHealth* human = units->GetNearestTarget(*ctx.transform, Units::Fraction::Human,
                                                             AttackRadius() + current->DamageRadiusModifier(),
                                                             true, NOT_CAMP_BUILDINGS))
                {
                    SetTarget(human);
                    _reachAttackDistance = false;
                    co_yield engine::WaitNextFrame{};
                    continue;
                }

        ctx.StopAgent();
        FillDelay();
        // With a cooldown of 1, a delay of 0 and frames of 0.25, the fourth pass strikes. The
        // delay doesn't fill during the damage offset, so an offset of 0.5 makes the strikes at
        // least 1.5 seconds apart.
        if (attackDelay >= Cooldown())
        {
            TurnToTarget();
            StartStrike();
            const Data::SpiderFighterModel* fighter = Fighter(ctx);
            co_yield engine::WaitSeconds{fighter ? static_cast<double>(fighter->DamageOffset) : 0.0};
            DealDamage();
        }
        co_yield engine::WaitNextFrame{};
    }
}

void AttackState::DealDamage()
{
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::SpiderAttack, Position());
    // Asked again after the wait, because the target may have died or been destroyed since the
    // strike began. The sound and the cooldown reset happen either way.
    IHealth* current = Target();
    if (!IsGone(current)) current->GetDamage(Damage(), false);
    attackDelay = 0.0f;
}

void ShooterAttackState::DealDamage()
{
    // The projectile leaves whatever became of the target during the wait.
    if (Components::ShooterWrapper* shooter = ctx.shooter.Get())
    {
        // Set before the launch and read from the model now, so a level gained during the wait
        // already counts.
        shooter->AttackPower = Damage();
        const engine::Transform* toward = targetTransform.Get();
        // Aims at where the target is now, or at its last seen position once its transform is
        // gone.
        shooter->Attack(toward ? toward->Position() : lastTargetPosition);
    }
    attackDelay = 0.0f;
}

} // namespace Spiders::StateMachines::States

namespace Spiders::Recruits::StateMachines::States
{

using Spiders::StateMachines::States::AnimatorParams::ATTACK_TRIGGER;
using Spiders::StateMachines::States::AnimatorParams::ATTACK_VALUE;

void AttackState::StartStrike()
{
    if (engine::Animator* animation = ctx.animator.Get())
    {
        // The value goes in before the trigger, so the transition the trigger starts already finds
        // the chosen variant.
        animation->SetInteger(ATTACK_VALUE, engine::Random::Shared().Range(0, 3));
        animation->SetTrigger(ATTACK_TRIGGER);
    }
}

} // namespace Spiders::Recruits::StateMachines::States
