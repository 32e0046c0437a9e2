/*
 * Holds the helpers the player's states share and the idle, movement and attack routines. Idle
 * looks each frame for the stick, an enemy or a corpse and requests the matching state; movement
 * and attack request idle when they are done. A request does not stop a routine by itself: code
 * after it still runs until the next yield or return, and a later request in the same step
 * replaces an earlier one. The poison and spikes attacks reuse the base attack's loop and change
 * only its animation and damage hooks.
 */
#include "game/player/states/PlayerStates.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/IGameSession.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/effects/DamageText.h"
#include "game/core/pooling/PoolManager.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/VibrationController.h"
#include "game/player/Player.h"
#include "game/player/StickMovement.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/components/PlayerExperience.h"
#include "game/player/components/PlayerHealth.h"
#include "game/player/components/PlayerStack.h"
#include "game/player/components/SkinController.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/mutations/Branch.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/data/mutations/SpikesMutation.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/ui/hud/CustomJoystick.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/world/units/Fraction.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHumanUnit.h"
#include "game/world/units/IPoisonable.h"
#include "game/world/units/IWrappable.h"
#include "game/world/units/UnitsIndex.h"
#include "game/world/units/UnitsManager.h"

#include <cmath>

namespace Player::StateMachine::States
{

using Parameter = Data::Upgrades::PlayerUpgrade::Parameter;

namespace
{

const int ATTACK_TRIGGER = engine::Animator::StringToHash("Attack");
const int SPIKES_TRIGGER = engine::Animator::StringToHash("Spikes");

bool Dead(const IHealth* unit)
{
    // No unit, or one without a health handler, counts as dead, so callers can pass null and an
    // attack on a vanished target ends by the same path as a kill.
    const ::HealthHandler* health = unit ? unit->HealthHandler() : nullptr;
    return !health || health->IsDead();
}

void PlayFx(Sounds::SoundDataObject::SoundFxType type, const engine::Vector3& at)
{
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance()) audio->PlayFxSound(type, at);
}

} // namespace

// ---- shared ----

bool PlayerState::HasInput() const
{
    CustomJoystick* joystick = ctx.joystick.Get();
    return joystick && joystick->HasInput();
}

IHealth* PlayerState::FindTarget() const
{
    UnitsManager* units = ctx.unitsManager.Get();
    engine::Transform* root = ctx.root.Get();
    // Null covers both no enemy within the detection radius and a missing manager, root or model.
    if (!units || !root || !ctx.model) return nullptr;
    return units->GetNearestTarget(*root, Units::Fraction::Human, ctx.model->DetectionRadius(), true);
}

bool PlayerState::Leaving() const
{
    const ::Player::Player* player = ctx.player.Get();
    // True once a switch is pending, though this state is still the current one.
    return player && player->Machine() && player->Machine()->PendingState();
}

engine::TweenManager* PlayerState::Tweens() const
{
    engine::Transform* root = ctx.root.Get();
    return root ? &engine::TweenManager::Of(root->GetWorld()) : nullptr;
}

namespace
{

engine::Routine ShowGameScreenWhenReady(UI::Screens::ScreenManager* screens)
{
    // The current screen is read again each frame because it can change during the wait. The
    // manager is a raw pointer and has to outlive this routine.
    while (screens->CurrentScreen() && screens->CurrentScreen()->InTransition())
        co_yield engine::WaitNextFrame{};
    UI::Screens::BaseScreen* current = screens->CurrentScreen();
    // A game screen that is already current is shown again instead of being changed to itself; no
    // current screen at all also leads to the change.
    if (dynamic_cast<UI::Screens::GameScreen*>(current))
        current->Show(nullptr);
    else
        screens->ChangeScreen<UI::Screens::GameScreen>();
}

} // namespace

void PlayerState::ReturnToGameScreen() const
{
    ::Player::Player* player = ctx.player.Get();
    if (!player || !ctx.screenManager || !player->CanHostRoutines()) return;
    // Started on the player rather than awaited by the state, so the caller need not stay current
    // until the screen is ready.
    player->StartRoutine(ShowGameScreenWhenReady(ctx.screenManager));
}

void PlayerState::PlayAtRoot(Sounds::SoundDataObject::SoundFxType type) const
{
    if (engine::Transform* root = ctx.root.Get()) PlayFx(type, root->Position());
}

double PlayerState::DeltaTime() const
{
    engine::Transform* root = ctx.root.Get();
    // Without a root time stands still: timers fed from this do not advance.
    return root ? root->GetWorld().GetTime().DeltaTime() : 0.0;
}

// ---- idle ----

engine::Routine IdleState::Execute()
{
    for (;;)
    {
        // The requests below are made in rising order of weight, as the last one in a pass stands:
        // an enemy beats the stick, and a corpse that can be wrapped beats both.
        if (HasInput()) RequestExit<MovementState>();
        UnitsManager* units = ctx.unitsManager.Get();
        engine::Transform* root = ctx.root.Get();
        if (units && root && ctx.model)
        {
            IHealth* target = FindTarget();
            if (target && !Dead(target)) RequestExit<AttackState>(target);
            IHealth* corpse =
                units->GetNearestDeadHuman(root->Position(), ctx.model->DetectionRadius(), true);
            ::Player::Player* player = ctx.player.Get();
            // Only a corpse the wrapping state can take: it would hand straight back otherwise. A finished
            // cocoon with the back full is left lying: the wrapping would wait for room that nothing makes,
            // and the spider standing by it would never rest again (never plant on the egg place beside
            // it, where the tutorial's nest has no hole to empty the back into).
            auto* wrappable = dynamic_cast<Units::IWrappable*>(corpse);
            const Components::PlayerStack* stack = ctx.stack.Get();
            // A missing stack counts as having room, so only a stack that reports itself full
            // holds the spider back.
            const bool waitsForRoom = wrappable && wrappable->IsCocoonFilled() && stack && stack->IsFull();
            if (wrappable && !waitsForRoom && player && !player->IsOnPurchasingArea)
                RequestExit<CocoonCreationState>(corpse);
        }
        co_yield engine::WaitNextFrame{};
    }
}

// ---- movement ----

bool MovementState::Step(float stepSeconds)
{
    engine::Rigidbody* rigidBody = ctx.rigidBody.Get();
    CustomJoystick* joystick = ctx.joystick.Get();
    if (!joystick || !joystick->HasInput())
    {
        // Physics keeps the last velocity, so without this the spider would slide on after the
        // stick is released.
        if (rigidBody) rigidBody->SetVelocity(engine::Vector3(0, 0, 0));
        return false;
    }
    if (ctx.model)
        StickMovement::Step(joystick->DirectionXZ(), rigidBody, ctx.body.Get(), ctx.model->RotationSpeed,
                            static_cast<float>(ctx.model->GetParameterValue(Parameter::Speed)), stepSeconds);
    PlayFx(Sounds::SoundDataObject::SoundFxType::PlayerMove, engine::Vector3(0, 0, 0));
    return true;
}

engine::Routine MovementState::Execute()
{
    for (;;)
    {
        engine::Transform* root = ctx.root.Get();
        // The physics step's length, matching the fixed-step wait below; a frame's delta would
        // make the turning depend on the frame rate.
        const float step = root ? static_cast<float>(root->GetWorld().GetTime().FixedDeltaTime()) : 0.0f;
        if (!Step(step))
        {
            RequestExit<IdleState>();
            co_return;
        }
        co_yield engine::WaitFixedStep{};
    }
}

// ---- attack ----

void AttackState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.size() != 1) return;
    IHealth* const* unit = args[0].Get<IHealth*>();
    if (!unit || !*unit) return;
    target = *unit;
    auto* component = dynamic_cast<engine::Component*>(target);
    targetOwner = component;
    // Tells a target that never was a Component, whose pointer is used as it is, from one whose
    // object has since gone. Both have an empty handle, but only the second makes Target return
    // null.
    hasOwner = component != nullptr;
    _targetTransform = component ? &component->GetTransform() : nullptr;
}

void AttackState::EndExit()
{
    // Undoes the switch-off at the start of Execute. It belongs here because Execute can be cut
    // off at a yield and would then never restore the legs.
    if (Components::IKLegsAnimator* legs = ctx.ikLegsAnimator.Get()) legs->SetActiveIK(true);
    target = nullptr;
    targetOwner = nullptr;
    hasOwner = false;
    _targetTransform = nullptr;
}

IHealth* AttackState::Target() const
{
    // A target whose object is gone is no target.
    return target && (!hasOwner || targetOwner) ? target : nullptr;
}

bool AttackState::TargetDead() const
{
    return Dead(Target());
}

void AttackState::RotateToTarget()
{
    engine::Transform* body = ctx.body.Get();
    engine::Transform* root = ctx.root.Get();
    IHealth* unit = Target();
    if (!body || !root || !unit || !unit->HealthHandler()) return;
    engine::Vector3 direction = unit->HealthHandler()->GetTransform().Position() - root->Position();
    // Height is dropped so the body turns without tilting, and a target straight above or below is
    // skipped because it leaves no direction to look along.
    direction.y = 0.0f;
    if (direction.SqrMagnitude() < 1e-12f) return;
    body->SetRotation(engine::Quaternion::LookRotation(direction, engine::Vector3::Up));
}

bool AttackState::ReachedDetectionRadius() const
{
    engine::Transform* root = ctx.root.Get();
    engine::Transform* targetTransform = _targetTransform.Get();
    IHealth* unit = Target();
    if (!root || !targetTransform || !unit || !ctx.model) return false;
    // Squares are compared to spare the root. With a radius of 5 and a modifier of 1 the limit is
    // 36: an offset of (4, 0, 4) gives 32 and is in reach, (5, 0, 4) gives 41 and is not. Height
    // counts here, unlike in the turning.
    const float reach = ctx.model->DetectionRadius() + unit->DamageRadiusModifier();
    return (targetTransform->Position() - root->Position()).SqrMagnitude() <= reach * reach;
}

void AttackState::BaseAttackAnimation()
{
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetTrigger(ATTACK_TRIGGER);
}

void AttackState::PlaySound()
{
    if (engine::Transform* root = ctx.root.Get())
        PlayFx(Sounds::SoundDataObject::SoundFxType::PlayerAttack, root->Position());
}

void AttackState::Bite()
{
    // The sound plays even when the target has gone; only the damage needs one.
    PlaySound();
    if (IHealth* unit = Target(); unit && ctx.model)
        unit->GetDamage(ctx.model->GetParameterValue(Parameter::Damage), true);
}

void AttackState::DealDamage()
{
    Bite();
}

engine::Routine AttackState::Execute()
{
    if (Components::IKLegsAnimator* legs = ctx.ikLegsAnimator.Get()) legs->SetActiveIK(false);
    for (;;)
    {
        // Death is checked between swings only, so a killing bite still plays out its swing unless
        // another request ends the state first. A vanished target also lands here, but the cast of
        // null yields null and no kill is counted.
        if (TargetDead())
        {
            if (dynamic_cast<Units::IHumanUnit*>(Target()) && ctx.statistics)
                ctx.statistics->AddKilledHumans(1);
            RequestExit<IdleState>();
            co_return;
        }
        // There is no return here, so the turn and the attack trigger below still run in this
        // step.
        if (!ReachedDetectionRadius()) RequestExit<IdleState>();
        RotateToTarget();
        double timer = 0.0;
        bool damaged = false;
        BaseAttackAnimation();
        // The fallbacks serve a missing model. With them and frames of 0.2 s, the timer reads 0,
        // 0.2, 0.4: the bite falls on 0.4, the first frame at or past 0.25, and the swing lasts
        // until the timer passes 1.2.
        const double attackDelay = ctx.model ? ctx.model->AttackDelay : 1.2;
        const double damageDelay = ctx.model ? ctx.model->DamageDelay : 0.25;
        while (timer <= attackDelay)
        {
            // Checked on every frame of the swing, so the player can break off before the bite
            // lands.
            if (HasInput()) RequestExit<MovementState>();
            if (!damaged && timer >= damageDelay)
            {
                // Set before the hit so that the remaining frames of the swing, which also pass
                // the delay, do not hit again.
                damaged = true;
                PoolingSystem::PoolManager* pools = ctx.poolManager.Get();
                engine::Transform* at = _targetTransform.Get();
                if (pools && at && ctx.model)
                    if (auto* text = pools->GetItem<DamageText>(PoolingSystem::PoolType::Other))
                        text->SetColor(engine::Color(1, 1, 1, 1))
                            .Show(ctx.model->GetParameterValue(Parameter::Damage),
                                  at->Position() + engine::Vector3(0, 2, 0));
                DealDamage();
                if (ctx.vibrationController) ctx.vibrationController->Vibrate();
            }
            co_yield engine::WaitNextFrame{};
            // Added after the yield, so the timer gets the length of the frame it has just woken
            // in.
            timer += DeltaTime();
        }
    }
}

void PoisonAttackState::DealDamage()
{
    Bite();
    IHealth* unit = Target();
    // Tested after the bite, so a target the bite has killed is not poisoned; a null target counts
    // as dead and never reaches the cast.
    if (!Dead(unit))
        if (auto* poisonable = dynamic_cast<IPoisonable*>(unit)) poisonable->Poisoning();
}

void PoisonAttackState::PlaySound()
{
    AttackState::PlaySound();
}

void SpikesAttackState::BaseAttackAnimation()
{
    // The loop calls this once at the start of each swing, which makes it the place to count.
    // Counts 1 to 3 play the normal attack; on 4 nothing plays yet, because SpreadSpikes sets its
    // own trigger when the damage falls due.
    ++_hitCount;
    if (_hitCount <= 3) AttackState::BaseAttackAnimation();
}

void SpikesAttackState::DealDamage()
{
    // Four uninterrupted swings from zero go bite, bite, bite, spikes, and the reset then starts
    // the cycle again. A count above 4 would also spread, so the cycle cannot get stuck past its
    // end.
    if (_hitCount < 4)
    {
        Bite();
        return;
    }
    SpreadSpikes();
    _hitCount = 0;
}

void SpikesAttackState::PlaySound()
{
    AttackState::PlaySound();
}

void SpikesAttackState::SpreadSpikes()
{
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetTrigger(SPIKES_TRIGGER);
    // No mutation data and a branch of another kind both give null here and are handled alike: an
    // error is logged and the count is recorded as 0.
    auto* spikes = ctx.mutations
                       ? dynamic_cast<Data::Mutations::SpikesMutation*>(ctx.mutations->GetCurrentBranchData())
                       : nullptr;
    if (!spikes)
    {
        engine::Log::Error("[SpikesAttackState] The current branch's data is not a spikes mutation");
        lastSpikes = 0;
        return;
    }
    // The ring's count is the branch's; the spike projectiles themselves come with the projectiles.
    lastSpikes = spikes->SpikesCount();
}

} // namespace Player::StateMachine::States
