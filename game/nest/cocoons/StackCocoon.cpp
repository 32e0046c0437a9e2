/*
 * Moves a stack slot's model between its slot, the barn and the hole. RememberSlot stores the home
 * pose once, and ResetCocoon returns to it. A barn or hole jump stores its outcome in landing and
 * sets landingPending; Land runs that outcome once, either when the tween completes or early
 * through FinishJump. Each new trip settles a pending landing first, so that no stored cocoon or
 * meat is lost.
 */
#include "game/nest/cocoons/StackCocoon.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/sound/AudioManager.h"
#include "game/nest/BarnPoint.h"
#include "game/nest/NestMediator.h"
#include "game/nest/hole/Hole.h"

#include <cmath>

namespace Nest::Cocoons
{

SILK_REGISTER_COMPONENT(StackCocoon);

namespace
{

// Brings an angle into one positive turn: -30 becomes 330 and 725 becomes 5. fmod keeps the sign
// of its input, hence the extra turn for negative results.
float Wrap360(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

EventsManager* Events(engine::World& world)
{
    IGameSession* game = engine::SingleInstances::Of(world).Get<IGameSession>();
    return game ? game->Events() : nullptr;
}

void PlayAt(Sounds::SoundDataObject::SoundFxType type, const engine::Vector3& at)
{
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance()) audio->PlayFxSound(type, at);
}

} // namespace

void StackCocoon::Awake()
{
    // A model that starts inactive wakes only when a stack's add shows it; it then stays shown.
    if (remembered) return;
    RememberSlot();
    GetGameObject().SetActive(false);
}

void StackCocoon::RememberSlot()
{
    if (remembered) return;
    engine::Transform& t = GetTransform();
    _parent = t.Parent();
    _localPosition = t.LocalPosition();
    const engine::Vector3 euler = t.LocalEulerAngles();
    _localRotation = engine::Vector3(Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z));
    remembered = true;
}

void StackCocoon::Jump(const engine::Vector3& position, const engine::Vector3& rotation, float power,
                       float duration, std::function<void()> action)
{
    engine::Transform& t = GetTransform();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // Killing a running jump also drops its landing callback, so the barn, hole and stack jumps
    // settle a pending landing before they come here.
    tweens.KillByTarget(&t);
    // The turn takes 0.5 s whatever the duration, so in a 0.25 s jump to the stack it goes on
    // after the landing.
    tweens.LocalRotate(t, rotation, 0.5f);
    tweens.LocalJump(t, position, power, 1, duration)
        .SetEase(engine::Ease::OutSine)
        .OnComplete(
            [action = std::move(action)]
            {
                if (action) action();
            });
}

void StackCocoon::JumpToStack(const engine::Vector3& from, const engine::Quaternion& rotation)
{
    // Must come before SetActive below: if showing the model wakes it for the first time, Awake
    // would otherwise hide it again.
    RememberSlot();
    // The slot's model still flying into the barn or the hole lands there first, then is taken up again.
    FinishJump();
    engine::Transform& t = GetTransform();
    t.SetPosition(from);
    GetGameObject().SetActive(true);
    t.SetRotation(rotation);
    Jump(_localPosition, _localRotation, 2.0f, 0.25f, nullptr);
}

void StackCocoon::JumpToBarn(BarnPoint& point)
{
    RememberSlot();
    if (landingPending) FinishJump();
    if (EventsManager* events = Events(GetWorld())) events->FillBarn();
    engine::Transform* place = point.CocoonTransform();
    GetTransform().SetParent(place ? place->Parent() : nullptr, true);
    const engine::Vector3 rotation(180.0f, engine::Random::Shared().Range(0.0f, 360.0f), 0.0f);
    BarnPoint* target = &point;
    // Plain this will do, because the action is stored in this cocoon and run from its own Land.
    // The same random yaw goes to the flight and to AddCocoon.
    landing = [this, target, rotation]
    {
        target->AddCocoon(rotation);
        ResetCocoon();
        if (engine::Transform* at = target->CocoonTransform())
            PlayAt(Sounds::SoundDataObject::SoundFxType::PickUp, at->Position());
    };
    landingPending = true;
    engine::Handle<StackCocoon> self(this);
    Jump(point.Position(), rotation, 2.0f, 0.5f,
         [self]
         {
             if (StackCocoon* cocoon = self.Get()) cocoon->Land();
         });
}

void StackCocoon::JumpToHole()
{
    RememberSlot();
    if (landingPending) FinishJump();
    if (EventsManager* events = Events(GetWorld())) events->FillHole();
    NestMediator* nest = NestMediator::Of(GetWorld());
    engine::Handle<Nest::Hole::Hole> hole = nest ? nest->Hole : engine::Handle<Nest::Hole::Hole>();
    engine::Transform& t = GetTransform();
    if (Nest::Hole::Hole* target = hole.Get()) t.SetParent(&target->GetTransform(), true);
    // The hole is looked up again on landing; if it is gone, the cocoon still returns to its slot,
    // without meat or sound.
    landing = [this, hole]
    {
        Nest::Hole::Hole* target = hole.Get();
        if (target) target->AddCocoon();
        ResetCocoon();
        if (target)
            PlayAt(Sounds::SoundDataObject::SoundFxType::MeatConvert, target->GetTransform().Position());
    };
    landingPending = true;
    engine::Handle<StackCocoon> self(this);
    // The target angles are its present ones, read after the change of parent, so it flies without
    // turning.
    Jump(engine::Vector3(0, 0, 0), t.LocalEulerAngles(), 4.0f, 0.8f,
         [self]
         {
             if (StackCocoon* cocoon = self.Get()) cocoon->Land();
         });
    // Shrinks over the last part of the flight, as 0.5 s delay plus 0.3 s makes the jump's 0.8 s.
    // It has to start after Jump, which kills the tweens on this transform.
    engine::TweenManager::Of(GetWorld()).Scale(t, 0.0f, 0.3f).SetDelay(0.5f);
}

void StackCocoon::Land()
{
    if (!landingPending) return;
    landingPending = false;
    // Flag and action are cleared before the action runs, so a second call finds nothing pending
    // and cannot store the cocoon twice.
    std::function<void()> action = std::move(landing);
    landing = nullptr;
    if (action) action();
}

void StackCocoon::FinishJump()
{
    if (!landingPending) return;
    engine::TweenManager::Of(GetWorld()).KillByTarget(&GetTransform());
    Land();
}

void StackCocoon::ResetCocoon()
{
    engine::Transform& t = GetTransform();
    engine::TweenManager::Of(GetWorld()).KillByTarget(&t);
    // The parent comes first because the remembered pose is local to it. The scale is set to 1 to
    // undo the shrinking of a hole jump.
    t.SetParent(_parent.Get(), false);
    t.SetLocalPosition(_localPosition);
    t.SetLocalEulerAngles(_localRotation);
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    GetGameObject().SetActive(false);
}

} // namespace Nest::Cocoons
