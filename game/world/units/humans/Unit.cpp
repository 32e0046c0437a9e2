/*
 * Shared behaviour of walking, targeting and fighting units. Init connects the health handler's
 * death event to Death and sets up the agent, so it has to run before the rest is of use. Movement
 * and attack share one test, ReachedAttackRadius: within reach MoveToPoint halts the agent and
 * Attack starts a timed blow, and out of reach the walking speed returns. AttackRoutine checks
 * target, reach and health again after its delay before it deals damage.
 */
#include "game/world/units/humans/Unit.h"

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "game/core/sound/AudioManager.h"
#include "game/world/units/UnitsIndex.h"
#include "game/world/units/UnitsManager.h"

namespace Units
{

namespace
{
constexpr double BLOOD_SECONDS = 0.5;
constexpr float BLOOD_MAX_HEIGHT = 2.0f;
constexpr float DESTINATION_TOLERANCE_SQR = 1.0f;
} // namespace

bool Unit::IsHealthDead() const
{
    const ::HealthHandler* handler = healthHandler.Get();
    // A unit without a handler counts as dead, so it neither walks nor attacks.
    return !handler || handler->IsDead();
}

void Unit::GetDamage(int damage, bool playerAttack)
{
    ::HealthHandler* handler = healthHandler.Get();
    if (!handler || handler->IsDead()) return;
    handler->ChangeHealth(-damage, playerAttack);
    // Blood is shown only for a blow the unit survives.
    if (!handler->IsDead() && damageParticle.Get()) StartRoutine(BloodRoutine());
}

engine::Routine Unit::BloodRoutine()
{
    engine::GameObject* blood = damageParticle.Get();
    engine::Transform* over = body.Get() ? body.Get() : &GetTransform();
    if (!blood) co_return;
    engine::Random& random = engine::Random::Shared();
    engine::Transform& placement = blood->GetTransform();
    placement.SetPosition(over->Position() + engine::Vector3(0, random.Range(0.0f, BLOOD_MAX_HEIGHT), 0));
    engine::Vector3 angles = placement.EulerAngles();
    angles.y = random.Range(0.0f, 360.0f);
    placement.SetEulerAngles(angles);
    blood->SetActive(true);
    co_yield engine::WaitSeconds{BLOOD_SECONDS};
    // The handle is asked again because the object may have gone during the wait.
    if (engine::GameObject* still = damageParticle.Get()) still->SetActive(false);
}

void Unit::PlaySound(Sounds::SoundDataObject::SoundFxType type)
{
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(type, GetTransform().Position());
}

void Unit::Init()
{
    _transform = &GetTransform();
    if (UnitsManager* units = UnitsManager::Of(GetWorld())) manager = engine::Handle<UnitsManager>(units);
    // Death is virtual, so the connection reaches the derived class's own version.
    if (::HealthHandler* handler = healthHandler.Get())
        deathConnection = handler->OnDeath.Add(this, &Unit::Death);
    if (engine::NavMeshAgent* navigation = agent.Get())
    {
        navigation->SetSpeed(speed);
        navigation->SetAngularSpeed(rotationSpeed);
    }
}

void Unit::OnDestroy()
{
    deathConnection.Disconnect();
}

void Unit::SetTarget(IHealth* value)
{
    target = value;
    // The cast crosses from the interface to the component behind it. A target that is no
    // component leaves this handle empty, and TargetTransform then returns null.
    targetObject = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(value));
}

engine::Vector3 Unit::TargetPosition() const
{
    const IHealth* current = Target();
    return current ? UnitsIndex::PositionOf(*current) : engine::Vector3();
}

engine::Transform* Unit::TargetTransform() const
{
    engine::Component* component = targetObject.Get();
    return component ? &component->GetTransform() : nullptr;
}

float Unit::DeltaTime() const
{
    return static_cast<float>(GetWorld().GetTime().DeltaTime());
}

void Unit::ReachTimer()
{
    engine::NavMeshAgent* navigation = agent.Get();
    // The countdown stands still while there is a target, and resumes from where it stopped.
    if (Target() || !navigation || !navigation->IsActiveAndEnabled()) return;
    timer -= DeltaTime();
    if (timer > 0.0f) return;
    timer = timeToReach;
    MoveToRandomPoint(true);
}

void Unit::FindTarget()
{
    const IHealth* current = Target();
    if (!current) return;
    // The target's own modifier widens the sight: 6 plus a modifier of 2 keeps a target up to 8
    // units away, compared as 64 to avoid a square root.
    const float sight = detectingRadius + current->DamageRadiusModifier();
    if ((TargetPosition() - GetTransform().Position()).SqrMagnitude() > sight * sight) SetTarget(nullptr);
}

void Unit::AttackCooldown(float deltaTime)
{
    if (isCanAttack) return;
    _attackCooldown -= deltaTime;
    // Time past zero is not carried over: a delay of 1.5 with frames of 0.4 is ready on the fourth
    // frame, after 1.6 seconds.
    if (_attackCooldown > 0.0f) return;
    isCanAttack = true;
    _attackCooldown = attackDelay;
}

void Unit::Attack()
{
    engine::NavMeshAgent* navigation = agent.Get();
    if (Target() && ReachedAttackRadius() && !IsHealthDead())
    {
        if (!isCanAttack) return;
        isCanAttack = false;
        // The cooldown counts from this attack, so a fresh unit's second blow waits a full delay too.
        _attackCooldown = attackDelay;
        if (engine::Animator* animation = animator.Get()) animation->SetTrigger("Attack");
        if (engine::Transform* look = TargetTransform()) LookAtTarget(*look);
        StartRoutine(AttackRoutine());
        return;
    }
    // MoveToPoint sets the speed to 0 within reach and may return early without restoring it when
    // the destination has hardly changed, so a unit whose target stepped away would stay put
    // without this line.
    if (navigation) navigation->SetSpeed(speed);
}

void Unit::LookAtTarget(const engine::Transform& lookTarget)
{
    engine::Transform* turned = body.Get();
    if (!turned) return;
    engine::Vector3 direction = lookTarget.Position() - turned->Position();
    direction.y = 0.0f;
    // A target straight above or below leaves no horizontal direction to turn to, so the body
    // keeps its rotation.
    if (direction.SqrMagnitude() < 0.000001f) return;
    turned->SetRotation(engine::Quaternion::LookRotation(direction.Normalized()));
}

void Unit::MoveToPoint(const engine::Vector3& point)
{
    engine::NavMeshAgent* navigation = agent.Get();
    if (IsHealthDead() || !navigation || !navigation->IsActiveAndEnabled()) return;
    if (Target() && ReachedAttackRadius())
    {
        navigation->SetVelocity(engine::Vector3());
        navigation->SetSpeed(0.0f);
        return;
    }
    // A goal that moved by one unit or less keeps the current path, which spares a new path
    // request for each small step of the target.
    if ((point - navigation->Destination()).SqrMagnitude() <= DESTINATION_TOLERANCE_SQR) return;
    navigation->SetSpeed(speed);
    navigation->SetDestination(point);
}

void Unit::MoveToRandomPoint(bool ignoreDistantion)
{
    engine::NavMeshAgent* navigation = agent.Get();
    if (IsHealthDead() || !navigation || !navigation->IsActiveAndEnabled()) return;
    // Unless told to ignore the distance, the unit finishes its present walk before it picks
    // another point.
    if (!ignoreDistantion && navigation->RemainingDistance() > navigation->StoppingDistance()) return;
    const engine::RandomPoint3 onSphere = engine::Random::Shared().OnUnitSphere();
    // The point lies around the world's origin, not around the unit. Dropping the sphere's height
    // pulls it inward: (0.6, 0.8, 0) with a centerRadius of 10 gives (6, 0, 0).
    navigation->SetDestination(engine::Vector3(onSphere.x * centerRadius, 0.0f, onSphere.z * centerRadius));
}

float Unit::AttackReachSqr(const IHealth& toward) const
{
    // The modifier is added before squaring, so it extends the reach in plain units: 1.2 plus 0.8
    // gives 2, squared 4.
    const float reach = attackRadius + toward.DamageRadiusModifier();
    return reach * reach;
}

bool Unit::ReachedAttackRadius() const
{
    const IHealth* current = Target();
    return current &&
           (TargetPosition() - GetTransform().Position()).SqrMagnitude() <= AttackReachSqr(*current);
}

engine::Routine Unit::AttackRoutine()
{
    co_yield engine::WaitSeconds{static_cast<double>(damageDelay)};
    // The target may have died, been pooled or walked off during the swing: then the blow falls on nothing.
    IHealth* current = Target();
    if (!current || IsHealthDead() || !ReachedAttackRadius()) co_return;
    const ::HealthHandler* handler = current->HealthHandler();
    if (handler && handler->IsDead()) co_return;
    // The false marks the blow as not the player's.
    current->GetDamage(attackPower, false);
}

} // namespace Units
