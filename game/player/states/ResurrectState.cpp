/*
 * Brings the spider back by restoring its animator and body pose, then growing and moving the root
 * with tweens while the coroutine counts the time itself. The tweens and the wait run side by
 * side: the end of the move resets the health and closes the door, and the end of the wait picks
 * the next state.
 */
#include "game/player/states/ResurrectState.h"

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/nest/NestMediator.h"
#include "game/nest/Toilet.h"
#include "game/player/components/PlayerHealth.h"
#include "game/player/data/PlayerModel.h"

#include <typeindex>

namespace Player::StateMachine::States
{

void ResurrectState::SetArgs(const ::StateMachine::StateArgs& args)
{
    if (args.size() == 1)
        if (const auto* next = args[0].Get<std::type_index>()) _nextState = *next;
}

void ResurrectState::EndExit()
{
    // Without this a later resurrection started without arguments would go to the state of an
    // earlier one.
    _nextState.reset();
}

engine::Routine ResurrectState::Execute()
{
    PlayAtRoot(Sounds::SoundDataObject::SoundFxType::PlayerSpawn);
    if (engine::Animator* animator = ctx.animator.Get()) animator->SetEnabled(true);
    if (engine::Transform* body = ctx.body.Get())
    {
        body->SetLocalPosition(ctx.bodyLocalPosition);
        body->SetEulerAngles(engine::Vector3(0.0f, -90.0f, 0.0f));
    }
    engine::Transform* root = ctx.root.Get();
    engine::TweenManager* tweens = Tweens();
    if (root && tweens)
    {
        root->SetLocalScale(engine::Vector3(0, 0, 0));
        if (ctx.model) tweens->Scale(*root, ctx.model->GrowScale, GROW_DURATION);
        Nest::NestMediator* nest = Nest::NestMediator::Of(root->GetWorld());
        engine::Handle<Nest::Toilet> door = nest ? nest->Toilet : engine::Handle<Nest::Toilet>();
        const engine::Transform* start = door ? door->StartPoint() : nullptr;
        engine::Handle<Components::PlayerHealth> health = ctx.health;
        // The callback holds handles and not this state, so it can still run after the state has
        // been left, and it skips whichever object is gone.
        auto arrive = [door, health]
        {
            if (Components::PlayerHealth* h = health.Get()) h->ResetHealth();
            if (Nest::Toilet* d = door.Get()) d->CloseDoor();
        };
        if (start)
            tweens->Move(*root, start->Position(), WALK_DURATION).OnComplete(arrive);
        else
            arrive();
    }
    double elapsed = 0.0;
    // The wait counts scaled time and runs its full length even when there is no start point to
    // walk to. A total of exactly 2.0 still passes the test, so frames of 0.5 s end it after the
    // fifth.
    while (elapsed <= WALK_DURATION)
    {
        co_yield engine::WaitNextFrame{};
        if (Leaving()) co_return;
        elapsed += DeltaTime();
    }
    if (_nextState)
        RequestExit(::StateMachine::StateBeginExitEventArgs(*_nextState));
    else
        RequestExit<IdleState>();
}

} // namespace Player::StateMachine::States
