/*
 * Gives a human a ranged attack: it turns, shows a tracer flying to the target, and leaves the
 * damage to the base timed hit. The tracer is borrowed from its parent for each shot, so Start
 * records its local place and RestoreTracer puts it back, either after the shot or at despawn.
 */
#include "game/world/units/humans/RangeHuman.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/world/units/ICloseRangeTarget.h"
#include "game/world/units/UnitsManager.h"

namespace Units
{

SILK_REGISTER_COMPONENT(RangeHuman);

namespace
{
constexpr double AIM_SECONDS = 0.1;
constexpr float TRACER_FLIGHT = 0.3f;
constexpr double SHOT_SHOWN = 0.5;
} // namespace

void RangeHuman::Start()
{
    Human::Start();
    if (engine::Transform* shot = tracer.Get())
    {
        tracerParent = engine::Handle<engine::Transform>(shot->Parent());
        tracerLocalPosition = shot->LocalPosition();
        tracerLocalRotation = shot->LocalRotation();
    }
}

void RangeHuman::OnDespawn()
{
    StopRoutine(hideRoutine);
    RestoreTracer();
    Human::OnDespawn();
}

float RangeHuman::AttackReachSqr(const IHealth& toward) const
{
    const float reachSqr = Human::AttackReachSqr(toward);
    // The divisor works on the square: a reach of 10 gives 100 / 5 = 20, about 4.5 units.
    return dynamic_cast<const ICloseRangeTarget*>(&toward) ? reachSqr / CLOSE_TARGET_DIVIDER : reachSqr;
}

engine::Routine RangeHuman::AttackRoutine()
{
    GetTransform().Rotate(engine::Vector3(0, AIM_TURN, 0));
    co_yield engine::WaitSeconds{AIM_SECONDS};
    ShowShot();
    PlaySound(Sounds::SoundDataObject::SoundFxType::HumanRangeAttack);
    co_yield Unit::AttackRoutine();
}

void RangeHuman::ShowShot()
{
    engine::Transform* shot = tracer.Get();
    if (!Target() || !shot) return;
    // Detached, the tracer no longer follows the shooter's turns while it flies.
    shot->SetParent(nullptr, true);
    engine::TweenManager::Of(GetWorld()).Move(*shot, TargetPosition(), TRACER_FLIGHT);
    if (engine::GameObject* flash = sparkle.Get()) flash->SetActive(true);
    shot->GetGameObject().SetActive(true);
    // Without this, the previous shot's timer could hide the new tracer early.
    StopRoutine(hideRoutine);
    hideRoutine = StartRoutine(HideShotLater());
}

engine::Routine RangeHuman::HideShotLater()
{
    co_yield engine::WaitSeconds{SHOT_SHOWN};
    RestoreTracer();
}

void RangeHuman::RestoreTracer()
{
    if (engine::GameObject* flash = sparkle.Get()) flash->SetActive(false);
    engine::Transform* shot = tracer.Get();
    if (!shot) return;
    // A despawn can come in mid-flight; a tween left running would drag the tracer away from its
    // restored place.
    engine::TweenManager::Of(GetWorld()).KillByTarget(engine::TweenTarget(shot));
    shot->GetGameObject().SetActive(false);
    if (engine::Transform* parent = tracerParent.Get())
    {
        shot->SetParent(parent, false);
        shot->SetLocalPosition(tracerLocalPosition);
        shot->SetLocalRotation(tracerLocalRotation);
    }
}

void RangeHuman::RemoveFromWorld()
{
    ReturnAs(this);
}

} // namespace Units
