/*
 * Plays the death as one coroutine: the fall, a wait of the model's ResurrectTime, the death
 * dialog, then a wait that lasts until _waiter drops. Save and Loose, called from the dialog's
 * events, choose _nextState and start the work that ends that last wait; Execute then requests the
 * exit. Their delayed callbacks run outside the coroutine and reach it only through these two
 * fields, so each checks the player handle before it touches the state.
 */
#include "game/player/states/DeathState.h"

#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/nest/NestMediator.h"
#include "game/nest/Toilet.h"
#include "game/player/Player.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/components/PlayerExperience.h"
#include "game/player/components/PlayerHealth.h"
#include "game/player/components/PlayerStack.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/states/ResurrectState.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/components/DeathCurtain.h"
#include "game/ui/dialogs/DeathDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/world/units/UnitsManager.h"

namespace Player::StateMachine::States
{

namespace
{

const int DEATH_TRIGGER = engine::Animator::StringToHash("Death");
const int DEATH_EXIT_TRIGGER = engine::Animator::StringToHash("DeathExit");
const int RESURRECT_TRIGGER = engine::Animator::StringToHash("Resurrect");

// An object that is gone makes this a no-op, so the effects can be switched without a check at
// each call.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void SetLegs(const engine::Handle<Components::IKLegsAnimator>& legs, bool on)
{
    if (Components::IKLegsAnimator* l = legs.Get()) l->SetActiveIK(on);
}

} // namespace

// Both bounds are inclusive and squared, which spares a square root: 625 is 25 units and 2500 is
// 50. A death 30 units from the nest gives 900, past the first bound and within the second, so
// "Camp".
const char* DeathState::PlaceOfDeath(float sqrDistance)
{
    if (sqrDistance <= static_cast<float>(BASE_RADIUS)) return "Base";
    if (sqrDistance <= static_cast<float>(CAMP_RADIUS)) return "Camp";
    return "Outside";
}

void DeathState::ReportDeath() const
{
    if (!ctx.analyticsWrapper) return;
    ctx.analyticsWrapper->LevelFailed();
    engine::Transform* root = ctx.root.Get();
    Nest::NestMediator* nest = root ? Nest::NestMediator::Of(root->GetWorld()) : nullptr;
    // Without a root or a nest the distance stays 0, which is reported as "Base".
    const float sqrDistance =
        root && nest ? (root->Position() - nest->GetTransform().Position()).SqrMagnitude() : 0.0f;
    ctx.analyticsWrapper->CustomEvent("Player_death", "Place_of_death", PlaceOfDeath(sqrDistance));
}

void DeathState::EndExit()
{
    // The connected lambdas hold this, and a later run of Execute adds them anew, so none may stay
    // behind.
    connections.DisconnectAll();
    SetActive(ctx.resurrectFX, false);
}

engine::Routine DeathState::Execute()
{
    // Fields keep their values between deaths, so both are set again before anything can end the
    // wait.
    _waiter = true;
    _nextState = std::type_index(typeid(IdleState));
    // Connected before Loose can ask the door to open, so the event that ends the wait is caught
    // even if it comes during that call.
    connections.Add(Nest::Toilet::OnDoorOpened.Add([this] { OpenDoor(); }));
    ReportDeath();
    SetLegs(ctx.ikLegsAnimator, false);
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetTrigger(DEATH_TRIGGER);
    SetActive(ctx.healFX, false);
    SetActive(ctx.deathFX, true);

    // Without a model the wait before the dialog is 5 seconds.
    const double resurrectTime = ctx.model ? ctx.model->ResurrectTime : 5.0;
    double elapsed = 0.0;
    bool cleared = false;
    // The stack is cleared inside this loop, so ResurrectTime has to be at least ANIMATION_DELAY
    // for the loss to be certain. At 0.5 the loop ends only once elapsed has passed 0.5, and that
    // same pass does the clearing.
    while (elapsed <= resurrectTime)
    {
        co_yield engine::WaitNextFrame{};
        if (Leaving()) co_return;
        elapsed += DeltaTime();
        if (!cleared && elapsed >= ANIMATION_DELAY)
        {
            cleared = true;
            if (Components::PlayerStack* stack = ctx.stack.Get()) stack->Clear();
            PlayAtRoot(Sounds::SoundDataObject::SoundFxType::PlayerDead);
        }
    }

    UI::Dialogs::DeathDialog* dialog =
        ctx.dialogsManager ? ctx.dialogsManager->OpenDialog<UI::Dialogs::DeathDialog>() : nullptr;
    if (dialog)
    {
        connections.Add(dialog->OnSave.Add([this] { Save(); }));
        connections.Add(dialog->OnLoose.Add([this] { Loose(); }));
    }
    else
    {
        // Without the dialog nobody can pay for a revive: the spider comes back at the door.
        engine::Log::Warning("[DeathState] No death dialog to open; the spider respawns at the door");
        // This may finish the respawn before it returns: with no curtain, no tweens and no door,
        // _waiter is already false and the loop below is skipped.
        Loose();
    }
    // Ended by the revive's delayed call, by the door's event, or by a respawn that finds no door.
    while (_waiter)
    {
        co_yield engine::WaitNextFrame{};
        if (Leaving()) co_return;
    }
    RequestExit(::StateMachine::StateBeginExitEventArgs(_nextState));
}

void DeathState::Save()
{
    // Only the target and the visuals change here. _waiter stays true for RESURRECT_DELAY, which
    // keeps the machine in this state while the spider gets up.
    _nextState = std::type_index(typeid(IdleState));
    SetActive(ctx.resurrectFX, true);
    SetActive(ctx.deathFX, false);
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetTrigger(RESURRECT_TRIGGER);
    engine::TweenManager* tweens = Tweens();
    if (!tweens) return;
    // The state lives as long as the spider: the call checks the spider before it touches the state.
    engine::Handle<::Player::Player> player = ctx.player;
    // The call is tied to the root, so killing the root's tweens while it is pending would also
    // drop the step that ends the wait.
    tweens
        ->DelayedCall(
            RESURRECT_DELAY,
            [this, player]
            {
                if (!player) return;
                SetLegs(ctx.ikLegsAnimator, true);
                if (Components::PlayerHealth* health = ctx.health.Get())
                {
                    health->ResetHealth();
                    health->SetInvincible();
                }
                // A level-up cut short by the death leaves the spider shrunk: it stands up at full size.
                if (engine::Transform* root = ctx.root.Get(); root && ctx.model)
                    root->SetLocalScale(ctx.model->GrowScale);
                // Execute sees this on its next frame, when the legs, health and scale are already
                // back.
                _waiter = false;
            },
            true)
        .SetTarget(ctx.root.Get());
}

// Works as a chain: the curtain covers the view, the root shrinks to nothing in 0.3 seconds,
// respawn moves it and opens the door, and the door's event releases Execute. The shrunk root is
// not grown again here; the exit leads to ResurrectState.
void DeathState::Loose()
{
    _nextState = std::type_index(typeid(ResurrectState));
    engine::Handle<::Player::Player> player = ctx.player;
    auto covered = [this, player]
    {
        if (!player) return;
        SetActive(ctx.deathFX, false);
        engine::Transform* root = ctx.root.Get();
        engine::TweenManager* tweens = Tweens();
        auto respawn = [this, player]
        {
            // Checked again because the shrink takes time and the spider, and this state with it,
            // may be gone by its end.
            if (!player) return;
            SetLegs(ctx.ikLegsAnimator, true);
            if (engine::Animator* animator = ctx.animator.Get()) animator->SetTrigger(DEATH_EXIT_TRIGGER);
            engine::Transform* at = ctx.root.Get();
            // The jump comes after the shrink, so with tweens present the spider moves at zero
            // scale.
            if (at) at->SetPosition(ctx.startPoint);
            Nest::NestMediator* nest = at ? Nest::NestMediator::Of(at->GetWorld()) : nullptr;
            if (Nest::Toilet* door = nest ? nest->Toilet.Get() : nullptr)
                door->OpenDoor(1.0f);
            else
                _waiter = false; // no door to wait for
            if (UnitsManager* units = ctx.unitsManager.Get())
                units->ClearHumans(engine::Vector3(0, 0, 0), CLEAR_RADIUS, false);
            // The experience penalty belongs to this path alone; Save leaves the experience as it
            // was.
            if (Components::PlayerExperience* exp = ctx.experience.Get()) exp->ResetExperience();
        };
        if (root && tweens)
            tweens->Scale(*root, 0.0f, 0.3f).OnComplete(respawn);
        else
            respawn();
    };
    // Without a curtain the same steps run at once, so the respawn does not depend on the UI.
    if (DeathCurtain* curtain = DeathCurtain::Instance())
        curtain->Show(covered);
    else
        covered();
}

} // namespace Player::StateMachine::States
