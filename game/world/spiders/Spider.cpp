/*
 * Runs the shared life of an army unit. Awake fills the context and builds the kind's machine over
 * it; OnSpawn starts that machine and books the breed's slots; OnDespawn ends the life through
 * EndLife. Damage goes from GetDamage to the health component, whose death signal calls Death,
 * which gives the slots back and requests the death state. States reach the unit through the
 * context, whose returnToPool callback leads to the kind's ReturnToPool.
 */
#include "game/world/spiders/Spider.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/sound/AudioManager.h"
#include "engine/scene/SingleInstances.h"
#include "game/world/units/IBarn.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/statemachines/states/SpiderState.h"

#include <algorithm>

namespace Spiders
{

namespace
{
constexpr double BLOOD_SECONDS = 0.5;
constexpr float BLOOD_MAX_HEIGHT = 2.0f;
} // namespace

float Spider::DamageRadiusModifier() const
{
    return model ? model->Width : 0.0f;
}

bool Spider::IsDead() const
{
    const Components::SpiderHealth* health = spiderHealth.Get();
    // A unit without a health component counts as dead.
    return !health || health->IsDead();
}

::StateMachine::IState* Spider::CurrentState() const
{
    return spiderMachine ? spiderMachine->State() : nullptr;
}

void Spider::Awake()
{
    context.unit = this;
    context.model = model;
    // The context holds the address of the flags, so a later change of isFromCage shows there too.
    context.params = &spiderParams;
    context.transform = &GetTransform();
    context.body = body;
    context.agent = agent;
    context.animator = animator;
    context.fireFX = fireParticle;
    context.returnToPool = [this](float delay) { ReturnToPool(delay); };
    if (Components::SpiderHealth* health = spiderHealth.Get())
        deathConnection = health->OnDeath.Add(this, &Spider::Death);
    // The rest pose is taken once, before a state can move the body; Update puts it back.
    if (engine::Transform* pose = body.Get())
    {
        _bodyLocalPosition = pose->LocalPosition();
        _bodyLocalRotation = pose->LocalRotation();
    }
    context.bodyLocalPosition = _bodyLocalPosition;
    // Built last, because the machine is constructed over the context filled above.
    spiderMachine = InitStateMachine();
}

void Spider::OnDestroy()
{
    deathConnection.Disconnect();
    // The machine's states subscribe to things outside the unit; they end before the unit does.
    if (spiderMachine) spiderMachine->Stop();
}

void Spider::OnSpawn()
{
    PoolableObject::OnSpawn();
    engine::World& world = GetWorld();
    context.units = engine::Handle<UnitsManager>(UnitsManager::Of(world));
    Units::IBarn* barn = engine::SingleInstances::Of(world).Get<Units::IBarn>();
    context.barn = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(barn));
    isBurning = false;
    if (spiderMachine)
    {
        // The machine is set to its init state before its routine starts, so a reused unit does
        // not go on from its last life.
        spiderMachine->ToInitState();
        stateMachineRoutine = StartRoutine(spiderMachine->Execute());
    }
    if (model)
    {
        ChangeSlots(model->RequiredSlots);
        slotsBooked = true;
    }
    if (Components::SpiderHealth* health = spiderHealth.Get())
    {
        // SetParams comes first, since UpdateLevel reads the breed and flags it stores.
        health->SetParams(model, &spiderParams);
        health->UpdateLevel();
    }
}

void Spider::OnDespawn()
{
    EndLife();
    PoolableObject::OnDespawn();
}

void Spider::EndLife()
{
    StopRoutine(stateMachineRoutine);
    stateMachineRoutine = engine::RoutineHandle();
    // The run stopped from outside: the pending request (a death, say) must not reach the next life, and
    // the state in progress gives back what it holds (a baby's claimed cocoon).
    if (spiderMachine) spiderMachine->Stop();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // A tween left running would go on moving or scaling the unit in its next life.
    tweens.KillByTarget(engine::TweenTarget(&GetTransform()));
    if (engine::Transform* pose = body.Get()) tweens.KillByTarget(engine::TweenTarget(pose));
    if (engine::GameObject* blood = damageFX.Get()) blood->SetActive(false);
    if (engine::GameObject* fire = fireParticle.Get()) fire->SetActive(false);
    isBurning = false;
}

void Spider::Update()
{
    if (engine::Transform* pose = body.Get())
    {
        const auto* state = dynamic_cast<const StateMachines::States::SpiderState*>(CurrentState());
        // The body returns to its rest pose on each update unless the current state says it holds
        // the pose itself.
        if (!state || !state->HoldsBodyPose())
        {
            pose->SetLocalPosition(_bodyLocalPosition);
            pose->SetLocalRotation(_bodyLocalRotation);
        }
    }
    // A breed upgrade reaches every living unit here.
    ApplyMaxHealth();
}

void Spider::ApplyMaxHealth()
{
    if (Components::SpiderHealth* health = spiderHealth.Get(); health && model)
        health->SetMaxHealth(std::max(1, model->GetHealth()));
}

void Spider::GetDamage(int damage, bool /*playerAttack*/)
{
    // A pooled unit is out of the game, whoever still aims at it.
    if (IsInPool() || !GetGameObject().ActiveInHierarchy()) return;
    Components::SpiderHealth* health = spiderHealth.Get();
    if (!health || health->IsDead()) return;
    health->ChangeHealth(-damage, false);
    // Health is checked again because the hit may have killed the unit; blood is only for
    // survivors.
    if (!health->IsDead() && damageFX.Get()) StartRoutine(BloodRoutine());
}

engine::Routine Spider::BloodRoutine()
{
    engine::GameObject* blood = damageFX.Get();
    if (!blood) co_return;
    engine::Random& random = engine::Random::Shared();
    engine::Transform& placement = blood->GetTransform();
    engine::Vector3 local = placement.LocalPosition();
    local.y = random.Range(0.0f, BLOOD_MAX_HEIGHT);
    placement.SetLocalPosition(local);
    engine::Vector3 angles = placement.LocalEulerAngles();
    angles.y = random.Range(0.0f, 360.0f);
    placement.SetLocalEulerAngles(angles);
    blood->SetActive(true);
    co_yield engine::WaitSeconds{BLOOD_SECONDS};
    // The handle is read again, as the effect may have gone during the wait.
    if (engine::GameObject* still = damageFX.Get()) still->SetActive(false);
}

void Spider::Death(bool /*playerAttack*/)
{
    // The release reads isFromCage, so that flag is cleared only at the end of this method; the
    // next life then starts as an ordinary unit.
    ReleaseArmySlots();
    if (spiderMachine) spiderMachine->ToDeathState(isBurning);
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::SpiderDead, GetTransform().Position());
    if (statistics) statistics->AddSpidersDeaths(1);
    spiderParams.isFromCage = false;
}

void Spider::Burning()
{
    if (IsInPool() || !GetGameObject().ActiveInHierarchy()) return;
    isBurning = true;
    StartRoutine(BurningRoutine());
}

engine::Routine Spider::BurningRoutine()
{
    if (!isBurning || IsDead()) co_return;
    co_yield engine::WaitSeconds{static_cast<double>(BURNING_TIME)};
    isBurning = false;
}

void Spider::ChangeSlots(int slots) const
{
    // A positive number books slots and a negative one gives them back.
    if (armyController && slots != 0) armyController->ChangeSlots(slots);
}

void Spider::ReleaseArmySlots()
{
    if (!slotsBooked) return;
    // Cleared before the change, so a second call in the same life gives nothing back.
    slotsBooked = false;
    if (!spiderParams.isFromCage && model) ChangeSlots(-model->RequiredSlots);
}

void Spider::SetCageSpider()
{
    spiderParams.isFromCage = true;
    // For a breed of 2 slots the spawn booked 2 and this gives 2 back; with slotsBooked then
    // false, the later death changes nothing.
    if (slotsBooked && model) ChangeSlots(-model->RequiredSlots);
    slotsBooked = false;
    RefreshLevel();
}

void Spider::RefreshLevel()
{
    if (Components::SpiderHealth* health = spiderHealth.Get()) health->UpdateLevel();
}

} // namespace Spiders
