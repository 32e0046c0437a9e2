/*
 * Keeps the spider at a corpse and drives the wrapping frame by frame until the corpse reports its
 * cocoon created. SetArgs stores the corpse, Execute subscribes to its event and on each pass
 * hands it the spider's position, stack, wrapping time and startAction. The event reaches
 * CocoonCreated, which clears _inProgress, and the next pass requests IdleState. EndExit drops the
 * corpse and the subscription, so each entry needs SetArgs again.
 */
#include "game/player/states/CocoonCreationState.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/VibrationController.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/components/PlayerStack.h"
#include "game/player/data/PlayerModel.h"
#include "game/ui/UIManager.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/IWrappable.h"

namespace Player::StateMachine::States
{

using Parameter = Data::Upgrades::PlayerUpgrade::Parameter;

namespace
{

const int REPAIR_FLAG = engine::Animator::StringToHash("Repair");

} // namespace

CocoonCreationState::CocoonCreationState(PlayerContext& context) : PlayerState(context)
{
    // Made once: the corpse calls it every frame.
    startAction = [this] { StartCreation(); };
}

float CocoonCreationState::CreationTime(int cocooningTime, IQuestGate::IDPairValue gate)
{
    // The parameter counts tenths: 30 gives 3.0. A negative block, or block 0 with a quest up to
    // 1, halves that to 1.5; block 0 with quest 2 gives the full 3.0.
    const float time = static_cast<float>(cocooningTime) / 10.0f;
    const bool tutorial = gate.block < 0 || (gate.block == 0 && gate.quest <= 1);
    return tutorial ? time * 0.5f : time;
}

void CocoonCreationState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.size() != 1) return;
    // The argument has to be held as an IHealth pointer. The cast yields null for a null unit or
    // one that cannot be wrapped, and the earlier target then stays.
    IHealth* const* unit = args[0].Get<IHealth*>();
    auto* corpse = unit ? dynamic_cast<Units::IWrappable*>(*unit) : nullptr;
    if (!corpse) return;
    _target = corpse;
    targetOwner = dynamic_cast<engine::Component*>(corpse);
}

Units::IWrappable* CocoonCreationState::Target() const
{
    // The interface pointer alone cannot tell whether the corpse still exists, so targetOwner is
    // tested with it. Other methods ask here instead of reading _target.
    return _target && targetOwner ? _target : nullptr;
}

void CocoonCreationState::EndExit()
{
    if (Components::IKLegsAnimator* legs = ctx.ikLegsAnimator.Get()) legs->SetActiveIK(true);
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetBool(REPAIR_FLAG, false);
    if (UIManager* ui = UIManager::Instance()) ui->HideFullText();
    // The handler captures this state, so it is disconnected before the target is dropped; a
    // cocoon finished later must not reach a state already left.
    created.Disconnect();
    _target = nullptr;
    targetOwner = nullptr;
    _vibrated = false;
}

void CocoonCreationState::CocoonCreated()
{
    // Only marks the end; the exit itself is requested by Execute on its next pass.
    _inProgress = false;
    if (Units::IWrappable* corpse = Target()) corpse->BackOnGround();
}

void CocoonCreationState::StartCreation()
{
    engine::Transform* root = ctx.root.Get();
    // The callback repeats during one wrap, so the flag limits vibration and sound to once per
    // entry. The full-stack text below is requested on every call, with the body's current
    // position.
    if (!_vibrated)
    {
        _vibrated = true;
        if (ctx.vibrationController) ctx.vibrationController->Vibrate();
        if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
            audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::PlayerWrap,
                               root ? root->Position() : engine::Vector3(0, 0, 0));
    }
    Components::PlayerStack* stack = ctx.stack.Get();
    engine::Transform* body = ctx.body.Get();
    if (stack && stack->IsFull() && body)
        if (UIManager* ui = UIManager::Instance()) ui->ShowFullText(body->Position());
}

engine::Routine CocoonCreationState::Execute()
{
    _inProgress = true;
    if (Components::IKLegsAnimator* legs = ctx.ikLegsAnimator.Get()) legs->SetActiveIK(false);
    if (Units::IWrappable* corpse = Target())
        created = corpse->OnCocoonCreated().Add([this] { CocoonCreated(); });
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetBool(REPAIR_FLAG, true);
    for (;;)
    {
        // Fetched on every pass, as the corpse may vanish between frames.
        Units::IWrappable* corpse = Target();
        if (!_inProgress || !corpse)
        {
            RequestExit<IdleState>();
            co_return;
        }
        if (HasInput()) RequestExit<MovementState>();
        if (IHealth* enemy = FindTarget()) RequestExit<AttackState>(enemy);
        engine::Transform* root = ctx.root.Get();
        const IQuestGate* gate =
            root ? engine::SingleInstances::Of(root->GetWorld()).Get<IQuestGate>() : nullptr;
        // Worked out on every pass, so a change in the upgrade or the quest during a wrap alters
        // the time handed to the corpse.
        const float time =
            CreationTime(ctx.model ? ctx.model->GetParameterValue(Parameter::Cocooning_time) : 0,
                         gate ? gate->IDPair() : IQuestGate::IDPairValue{});
        engine::Transform* point = ctx.cocoonPoint.Get();
        Components::PlayerStack* stack = ctx.stack.Get();
        if (root && stack)
            corpse->RotateToSpider(*root, point ? point->Position() : root->Position(), *stack, time,
                                   startAction);
        // Target is asked again because RotateToSpider may have run callbacks that changed it. The
        // repair animation stops once the cocoon is filled, while the loop still waits for the
        // created event.
        if (engine::Animator* animator = ctx.animator.Get())
            if (Target() && Target()->IsCocoonFilled() && animator->GetBool(REPAIR_FLAG))
                animator->SetBool(REPAIR_FLAG, false);
        co_yield engine::WaitNextFrame{};
    }
}

} // namespace Player::StateMachine::States
