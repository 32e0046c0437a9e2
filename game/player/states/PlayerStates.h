#pragma once

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/sound/SoundDataObject.h"
#include "game/core/statemachine/StateBase.h"
#include "game/player/states/PlayerContext.h"

#include <typeindex>
#include <vector>

class IHealth;
namespace engine
{
class TweenManager;
}

/// The player spider's states. Idle, movement and the three attacks are the everyday states; the life
/// states (start, resurrection, death, level-up, mutation) and the work states (wrapping, planting,
/// purchasing, weaving, long actions) frame them.
namespace Player::StateMachine::States
{

/// The base of the player's states: the shared references.
class PlayerState : public ::StateMachine::StateBase
{
public:
    explicit PlayerState(PlayerContext& context) : ctx(context) {}

protected:
    /// Whether the stick steers.
    bool HasInput() const;
    /// The nearest living human-side unit within the detection radius, or null.
    IHealth* FindTarget() const;
    /// The scaled frame time.
    double DeltaTime() const;
    /// Shows the player's radial slider.
    void ShowSlider() const;
    /// Hides the player's radial slider.
    void HideSlider() const;
    /// Sets the player's radial slider (0 to 1).
    void SetSlider(float value) const;
    /// Whether the machine has a switch pending, so this state is being left (a death may come at any
    /// time): a state that sees it asks for nothing more and ends.
    bool Leaving() const;
    /// The world's tweens, or null without the root.
    engine::TweenManager* Tweens() const;
    /// Brings the game screen back as the current, shown screen: shows it again when it is current, else
    /// changes to it; a screen in its transition is waited for first (on the spider, so the wait outlives
    /// the state).
    void ReturnToGameScreen() const;
    /// Plays a sound at the root.
    void PlayAtRoot(Sounds::SoundDataObject::SoundFxType type) const;

    PlayerContext& ctx;
};

/// Looks for something to do: a corpse to wrap beats an enemy, both beat the stick.
class IdleState : public PlayerState
{
    SILK_TYPE(IdleState)
public:
    using PlayerState::PlayerState;
    engine::Routine Execute() override;
};

/// Drives the spider with the stick in the physics step.
class MovementState : public PlayerState
{
    SILK_TYPE(MovementState)
public:
    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// One physics step of movement; false when the stick is released (the spider stops).
    bool Step(float stepSeconds);
};

/// Bites one target swing by swing.
class AttackState : public PlayerState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(AttackState)
public:
    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// One argument that is a unit: the target.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    /// Legs on; the target is forgotten.
    void EndExit() override;
    /// The bitten unit, or null.
    IHealth* Target() const;
    /// The body looks at the target on the ground plane.
    void RotateToTarget();
    /// Whether the target is within the detection radius widened by its body.
    bool ReachedDetectionRadius() const;
    /// r × r.
    static float GetSqrRadius(float r) { return r * r; }

protected:
    virtual void BaseAttackAnimation();
    virtual void DealDamage();
    virtual void PlaySound();
    /// The plain bite.
    void Bite();
    bool TargetDead() const;

    IHealth* target = nullptr;
    engine::Handle<engine::Component> targetOwner;
    bool hasOwner = false;
    engine::Handle<engine::Transform> _targetTransform;
};

/// The venom branch's attack: the bite also poisons.
class PoisonAttackState : public AttackState
{
    SILK_TYPE(PoisonAttackState)
public:
    using AttackState::AttackState;

protected:
    void DealDamage() override;
    void PlaySound() override;
};

/// The thorn branch's attack: every fourth swing throws a ring of spikes instead of biting.
class SpikesAttackState : public AttackState
{
    SILK_TYPE(SpikesAttackState)
public:
    using AttackState::AttackState;
    /// Swings counted; runs on across attacks.
    int HitCount() const { return _hitCount; }
    /// Spikes thrown in the last spike swing.
    int LastSpikesCount() const { return lastSpikes; }

protected:
    void DealDamage() override;
    void BaseAttackAnimation() override;
    void PlaySound() override;

private:
    void SpreadSpikes();
    int _hitCount = 0;
    int lastSpikes = 0;
};

} // namespace Player::StateMachine::States
