/*
 * Carries a scorpion through its pooled life and ties its health, states and loot together. Awake
 * builds the state machine once, OnSpawn resets it and runs it as a routine, and OnDespawn stops
 * that routine. Damage goes to the health handler, whose OnDeath event calls Death, which hands
 * out the loot and requests the death state. The raider supplies its own machine through the
 * virtual InitStateMachine and keeps an edge icon in step with its life.
 */
#include "game/world/scorpions/Scorpion.h"

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/core/sound/AudioManager.h"
#include "engine/scene/SingleInstances.h"
#include "game/core/INotifyCanvas.h"
#include "game/world/units/IBarn.h"
#include "game/world/scorpions/data/ScorpionModel.h"
#include "game/world/scorpions/states/ScorpionStateMachine.h"
#include "game/world/units/Stack.h"
#include "game/world/units/UnitsManager.h"

namespace Scorpions
{

SILK_REGISTER_COMPONENT(Scorpion);
SILK_REGISTER_COMPONENT(ScorpionBoss);
SILK_REGISTER_COMPONENT(ScorpionRaider);

namespace
{
constexpr float BLOOD_TIME = 0.5f;
constexpr float BLOOD_HEIGHT = 2.0f;
} // namespace

// Both are defined here because the header only forward-declares the machine, and the unique_ptr
// needs the complete type to delete it.
Scorpion::Scorpion() = default;
Scorpion::~Scorpion() = default;

void Scorpion::Awake()
{
    // The machine must exist before OnDeath is connected, since Death passes its request to it.
    Init();
    if (::HealthHandler* health = healthHandler.Get()) deathConnection = health->OnDeath.Add(this, &Scorpion::Death);
}

void Scorpion::OnDestroy()
{
    deathConnection.Disconnect();
}

void Scorpion::Init()
{
    if (initialized) return;
    initialized = true;
    poison.Bind(*this, nullptr);
    InitStateMachine();
}

void Scorpion::InitStateMachine()
{
    scorpionStateMachine = std::make_unique<StateMachines::ScorpionStateMachine>(*this);
}

UnitsManager* Scorpion::Units() const
{
    return UnitsManager::Of(GetWorld());
}

float Scorpion::DamageRadiusModifier() const
{
    return scorpionModel ? scorpionModel->Width : 0.0f;
}

// A scorpion without a health handler counts as dead, so callers that have passed this check may
// use healthHandler directly.
bool Scorpion::IsDead() const
{
    const ::HealthHandler* health = healthHandler.Get();
    return !health || health->IsDead();
}

void Scorpion::OnSpawn()
{
    PoolableObject::OnSpawn();
    // Health is restored before the machine starts, because the states ask IsDead and would
    // otherwise see the last life's death.
    if (::HealthHandler* health = healthHandler.Get()) health->ResetHealth();
    // Undoes the sinking of the last death, which moved the body on its local y.
    if (engine::Transform* visual = body.Get()) visual->SetLocalPosition(engine::Vector3());
    if (scorpionStateMachine)
    {
        scorpionStateMachine->ToInitState();
        _stateMachineRoutine = StartRoutine(scorpionStateMachine->Execute());
    }
}

void Scorpion::OnDespawn()
{
    if (_stateMachineRoutine.IsRunning()) StopRoutine(_stateMachineRoutine);
    PoolableObject::OnDespawn();
}

void Scorpion::SetStartPoint(const engine::Vector3& point)
{
    GetTransform().SetPosition(point);
    if (engine::NavMeshAgent* walker = agent.Get()) walker->Warp(point);
    // The point becomes the centre of the wander points; later idle requests without arguments
    // leave it unchanged.
    if (scorpionStateMachine) scorpionStateMachine->ToIdleState(point);
}

void Scorpion::GetDamageWithoutParticle(int damage)
{
    if (IsDead()) return;
    healthHandler->ChangeHealth(-damage, false);
}

void Scorpion::GetDamage(int damage, bool)
{
    if (IsDead()) return;
    // A scorpion's death never counts as the player's own kill.
    healthHandler->ChangeHealth(-damage, false);
    // Asked a second time because the change above may have been the killing one; then no blood
    // shows.
    if (!IsDead() && damageFX.Get()) StartRoutine(BloodRoutine());
}

engine::Routine Scorpion::BloodRoutine()
{
    engine::GameObject* blood = damageFX.Get();
    if (!blood) co_return;
    engine::Random& random = engine::Random::Shared();
    engine::Transform& transform = blood->GetTransform();
    engine::Vector3 local = transform.LocalPosition();
    local.y = random.Range(0.0f, BLOOD_HEIGHT);
    transform.SetLocalPosition(local);
    engine::Vector3 euler = transform.LocalRotation().EulerAngles();
    euler.y = random.Range(0.0f, 360.0f);
    transform.SetLocalRotation(engine::Quaternion::Euler(euler));
    blood->SetActive(true);
    co_yield engine::WaitSeconds{BLOOD_TIME};
    // The effect may be gone after the wait, so the handle is read afresh.
    if (engine::GameObject* still = damageFX.Get()) still->SetActive(false);
}

void Scorpion::Death(bool)
{
    for (const PickupObjects::Providers::ProviderSettings& entry : providers)
        entry.GetReward();
    if (scorpionStateMachine) scorpionStateMachine->ToDeathState();
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::SpiderDead, GetTransform().Position());
}

void Scorpion::ReturnToPool(float delay)
{
    if (UnitsManager* units = Units()) units->RemoveScorpion(this, delay);
}

// The body matches the base, but here `this` is a ScorpionBoss*, and that static type is what the
// call to RemoveScorpion is resolved with.
void ScorpionBoss::ReturnToPool(float delay)
{
    if (UnitsManager* units = Units()) units->RemoveScorpion(this, delay);
}

// ---- raider

void ScorpionRaider::Init()
{
    // The machine itself marks the set-up as done: Scorpion::Init below creates it, so a second
    // call neither resets the parameters nor moves the icon again.
    if (scorpionStateMachine) return;
    _raiderParams = RaiderParams{};
    Scorpion::Init();
    const INotifyCanvas* ui = engine::SingleInstances::Of(GetWorld()).Get<INotifyCanvas>();
    engine::Component* notify = icon.Get();
    if (ui && notify && ui->NotifiesContainer())
    {
        notify->GetTransform().SetParent(ui->NotifiesContainer(), false);
        notify->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    }
}

void ScorpionRaider::InitStateMachine()
{
    scorpionStateMachine = std::make_unique<StateMachines::ScorpionRaiderStateMachine>(*this);
}

void ScorpionRaider::ReturnToPool(float delay)
{
    if (UnitsManager* units = Units()) units->RemoveScorpion(this, delay);
}

void ScorpionRaider::Update()
{
    UpdateIcon();
}

// Runs each frame, but ShowIcon is called only when the icon goes from hidden to shown; the
// position is sent every time.
void ScorpionRaider::UpdateIcon()
{
    const INotifyCanvas* ui = engine::SingleInstances::Of(GetWorld()).Get<INotifyCanvas>();
    IEdgeIcon* notify = Icon();
    if (!ui || !notify) return;
    if (IsDead())
    {
        HideIcon();
        return;
    }
    const engine::Vector2 position = ui->WorldToCanvasPosition(GetTransform().Position());
    // With the default offset of 70, a raider on screen at canvas y 300 has its icon at 370; off
    // screen the offset is 0 and y stays 300.
    const float offset = ui->IsPointOffScreen(position) ? 0.0f : iconOffsetWhenVisible;
    if (!_isIconVisible)
    {
        notify->ShowIcon();
        _isIconVisible = true;
    }
    notify->UpdatePosition(ui->CanvasSize(), engine::Vector2(position.x, position.y + offset));
}

IEdgeIcon* ScorpionRaider::Icon() const
{
    return dynamic_cast<IEdgeIcon*>(icon.Get());
}

void ScorpionRaider::HideIcon()
{
    // Every hide clears the mark, so a raider's next life shows its icon again.
    if (!_isIconVisible) return;
    _isIconVisible = false;
    if (IEdgeIcon* notify = Icon()) notify->HideIcon();
}

void ScorpionRaider::OnDespawn()
{
    Scorpion::OnDespawn();
    // Needed for a raider that gets home alive: it goes to the pool without dying, so the dead
    // branch of UpdateIcon never hides its icon.
    HideIcon();
}

} // namespace Scorpions
