/*
 * Carries a human through one pooled life: configured, alive and after eggs, dead as a corpse,
 * then sunk into the ground or wrapped in a cocoon. OnSpawn resets the state of the previous life.
 * Update ages a corpse, or lets a living human choose a target, attack and move. Death switches
 * the agent off and, after a delay, opens the corpse to RotateToSpider, which does its work over
 * repeated calls. Sinking and wrapping both end in ReturnToPool, where _inLife lets one return
 * through per life.
 */
#include "game/world/units/humans/Human.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventsManager.h"
#include "game/core/IQuestGate.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/world/units/ICorpseWrap.h"
#include "game/world/units/IItemProvider.h"
#include "game/world/units/Stack.h"
#include "game/world/units/UnitsManager.h"

#include <cmath>
#include <string>

namespace Units
{

namespace
{
const int IS_MOVE = engine::Animator::StringToHash("IsMove");
const int DEATH_TRIGGER = engine::Animator::StringToHash("Death");
const int LIEDOWN_TRIGGER = engine::Animator::StringToHash("Liedown");
constexpr float FREE_TIME_TO_REACH = 2.0f;
constexpr float LIE_DOWN_SECONDS = 0.1f;
constexpr float SINK_SECONDS = 1.0f;
constexpr float SINK_DELAY = 1.0f;
constexpr float ARRIVED_SQR = 1.0f;
constexpr const char* KILL_INTERSTITIAL = "active_plaqueC";

// Casts each component in turn, so T may be an interface that is not itself a component type. The
// first match wins, and null means there is none.
template <class T> T* FindInChildren(const engine::GameObject& root)
{
    for (engine::Component* component : root.GetComponentsInChildren<engine::Component>(true))
        if (auto* found = dynamic_cast<T*>(component)) return found;
    return nullptr;
}
} // namespace

void Human::Awake()
{
    Init();
    timeToReach = FREE_TIME_TO_REACH;
}

void Human::Init()
{
    Unit::Init();
    _renderer =
        engine::Handle<engine::Renderer>(GetGameObject().GetComponentInChildren<engine::Renderer>(true));
    if (IItemProvider* provider = FindInChildren<IItemProvider>(GetGameObject()))
        _provider = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(provider));
    // Registers here when the manager is already known; otherwise Start does it.
    if (presetUnit)
        if (UnitsManager* units = manager.Get()) units->AddPresetHuman(this);
    enemyFraction = Fraction::Spider;
}

void Human::Start()
{
    if (_started) return;
    _started = true;
    // A preset human walks back to this point whenever it has no egg to go for.
    _startPoint = GetTransform().Position();
    // A preset human of the scene may wake before the registry does.
    if (!manager.Get())
        if (UnitsManager* units = UnitsManager::Of(GetWorld()))
        {
            manager = engine::Handle<UnitsManager>(units);
            if (presetUnit) units->AddPresetHuman(this);
        }
    if (::HealthHandler* handler = healthHandler.Get()) handler->BlinkInit();
    engine::SkinnedMeshRenderer* body = mesh.Get();
    engine::Material* material = body ? body->GetSharedMaterial() : nullptr;
    _material = engine::Handle<engine::Material>(material);
    if (material) _baseColor = ::HealthHandler::BaseColorOf(*material);
    poison.Bind(*this, material);
}

// Fills the wrapComponent cache although it is const. A failed search is not remembered, so the
// next call searches again.
ICorpseWrap* Human::Wrap() const
{
    if (auto* wrap = dynamic_cast<ICorpseWrap*>(wrapComponent.Get())) return wrap;
    // The wrap is a component of the cocoon object; it is looked up until found (no list is made).
    engine::GameObject* wrapObject = cocoon.Get();
    if (!wrapObject) return nullptr;
    for (const auto& component : wrapObject->Components())
        if (auto* wrap = dynamic_cast<ICorpseWrap*>(component.get()))
        {
            wrapComponent = engine::Handle<engine::Component>(component.get());
            return wrap;
        }
    return nullptr;
}

IItemProvider* Human::Provider() const
{
    return dynamic_cast<IItemProvider*>(_provider.Get());
}

void Human::SetConfig(const HumanConfig& config, bool isPreset)
{
    // SafeForms gets local copies, so the shared configuration stays as it is, and the code below
    // uses whatever values the call leaves in them.
    HumanMovementSettings movement = config.MovementSettings;
    HumanHealthSettings health = config.HealthSettings;
    HumanFightSettings fight = config.FightSettings;
    HumanAnimationSettings animation = config.AnimationSettings;
    HumanConfig::SafeForms(config.Name(), movement, health, fight, animation);

    Type = config.Type;
    presetUnit = isPreset;
    // A random turn about the vertical keeps humans placed together from all facing the same way.
    GetTransform().Rotate(engine::Vector3(0, engine::Random::Shared().Range(0.0f, 360.0f), 0));
    if (HumanSkinController* skins = skinController.Get()) skins->SetSkin(Type);
    speed = movement.speed;
    rotationSpeed = movement.rotationSpeed;
    if (engine::NavMeshAgent* navigation = agent.Get())
    {
        navigation->SetSpeed(speed);
        navigation->SetAngularSpeed(rotationSpeed);
    }
    if (engine::Text* label = strengthIndicator.Get())
        label->SetText(std::to_string(config.StrengthIndicator));
    if (::HealthHandler* handler = healthHandler.Get())
    {
        handler->SetMaxHealth(health.health);
        handler->ChangeHealth(health.health, false);
    }
    attackPower = fight.attackPower;
    attackDelay = fight.attackDelay;
    attackRadius = fight.attackRadius;
    detectingRadius = fight.detectionRadius;
    // A configuration without a controller leaves the animator's present one in place.
    if (engine::Animator* animation2 = animator.Get(); animation2 && animation.animatorController)
        animation2->SetController(animation.animatorController);
    // The delay of the blow comes from the animation settings, not the fight settings, so it can
    // match the swing.
    damageDelay = animation.attackAnimationOffset;
    if (::HealthHandler* handler = healthHandler.Get()) handler->BlinkInit();
}

void Human::SetStartPoint(const engine::Vector3& point)
{
    GetTransform().SetPosition(point);
    // Moves together with the position, so a preset human returns to the new place and not the old
    // one.
    _startPoint = point;
}

bool Human::IsCocoonFilled() const
{
    const ICorpseWrap* wrap = Wrap();
    return wrap && wrap->IsFilled();
}

void Human::Kill()
{
    // Must precede the damage: BaseDeath reads this flag to leave out the reward, the event and
    // the sound.
    _isKilled = true;
    if (::HealthHandler* handler = healthHandler.Get()) GetDamage(handler->Health(), false);
}

void Human::ReturnToPool()
{
    // A corpse wrapped while it sinks would otherwise go back twice, the second time perhaps as the living
    // human the pool has handed out again in between.
    if (!_inLife) return;
    // Cleared before the removal, so a second call made during it already stops at the check
    // above.
    _inLife = false;
    RemoveFromWorld();
}

void Human::OnSpawn()
{
    Unit::OnSpawn();
    _inLife = true;
    if (::HealthHandler* handler = healthHandler.Get()) handler->ResetHealth();
    SetTarget(nullptr);
    // The agent stays off until the next frame, so a position set in the same frame as the spawn
    // is applied without an active agent.
    if (engine::NavMeshAgent* navigation = agent.Get()) navigation->SetEnabled(false);
    StartRoutine(EnableAgentNextFrame());
    _isDead = false;
    _isKilled = false;
    _removeTimer = 0.0f;
    // Undoes DisableAnimatorLater, which may have switched the animator off while the last life
    // was being wrapped.
    if (engine::Animator* animation = animator.Get()) animation->SetEnabled(true);
    // RotateToSpider shifts and tips the body relative to the human; this sets it upright again.
    if (engine::Transform* lying = body.Get())
    {
        lying->SetLocalPosition(engine::Vector3());
        lying->SetLocalRotation(engine::Quaternion::Identity);
    }
}

engine::Routine Human::EnableAgentNextFrame()
{
    co_yield engine::WaitNextFrame{};
    if (engine::NavMeshAgent* navigation = agent.Get())
    {
        navigation->SetEnabled(true);
        // Read after the wait, so a speed set by SetConfig in the meantime is the one applied.
        navigation->SetSpeed(speed);
    }
}

void Human::OnDespawn()
{
    // Tweens and routines must not outlive the life that started them. A leftover animatorRoutine
    // could switch off the next life's animator, and a leftover allowCocoonRoutine could open a
    // living human to wrapping.
    KillLifeTweens();
    StopRoutine(allowCocoonRoutine);
    StopRoutine(animatorRoutine);
    poison.StopPoisoning();
    Unit::OnDespawn();
    if (engine::GameObject* wrapObject = cocoon.Get()) wrapObject->SetActive(false);
    _cocoonIsAllowed = false;
}

void Human::KillLifeTweens()
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    tweens.KillByTarget(engine::TweenTarget(&GetTransform()));
    if (engine::Transform* lying = body.Get()) tweens.KillByTarget(engine::TweenTarget(lying));
    tweens.KillByTarget(engine::TweenTarget(this));
}

void Human::Update()
{
    CorpseTimer();
    // Both tests matter: Sink clears _isDead while the corpse is still going down, and from then
    // on the empty health is what keeps it out of AliveStep.
    if (_isDead || IsHealthDead()) return;
    AliveStep();
}

void Human::AliveStep()
{
    FindTarget();
    AttackCooldown(DeltaTime());
    Attack();
    if (!presetUnit) ReachTimer();
    // Comes last because IsMove looks at the target and destination that the steps above may have
    // changed.
    if (engine::Animator* animation = animator.Get()) animation->SetBool(IS_MOVE, IsMove());
}

void Human::FindTarget()
{
    Unit::FindTarget();
    UnitsManager* units = manager.Get();
    if (!units) return;
    // Replaces whatever Unit::FindTarget chose, even with null. Without a manager the base choice
    // stands and no move is ordered.
    SetTarget(units->GetNearestEgg(GetTransform().Position(), detectingRadius, presetUnit));
    if (Target())
        MoveToPoint(TargetPosition());
    else if (presetUnit)
        MoveToPoint(_startPoint);
    else
        MoveToRandomPoint(false);
}

void Human::Attack()
{
    if (IHealth* current = Target())
    {
        const ::HealthHandler* handler = current->HealthHandler();
        if (handler && handler->IsDead())
        {
            SetTarget(nullptr);
            // Attack time counted against the dead target is not carried over to the next one.
            timer = 0.0f;
            return;
        }
    }
    Unit::Attack();
}

void Human::LookAtTarget(const engine::Transform& lookTarget)
{
    engine::Vector3 direction = lookTarget.Position() - GetTransform().Position();
    direction.y = 0.0f;
    // A target straight above or below leaves nothing once y is dropped: an offset of (0, 3, 0)
    // becomes zero, which gives no direction to face.
    if (direction.SqrMagnitude() < 0.000001f) return;
    GetTransform().SetRotation(engine::Quaternion::LookRotation(direction.Normalized()));
}

// A free human counts as moving while its agent has any speed, wherever it stands. A preset one
// moves until its target is in attack radius or, without a target, until it is within 1 unit of
// its destination: 0.8 away gives 0.64 and counts as arrived.
bool Human::IsMove() const
{
    const engine::NavMeshAgent* navigation = agent.Get();
    if (!presetUnit) return navigation && navigation->Speed() > 0.0f;
    if (Target()) return !ReachedAttackRadius();
    return navigation && (navigation->Destination() - GetTransform().Position()).SqrMagnitude() > ARRIVED_SQR;
}

void Human::Death(bool playerAttack)
{
    BaseDeath(playerAttack);
    if (UnitsManager* units = manager.Get()) units->RemoveHuman(this);
}

void Human::BaseDeath(bool playerAttack)
{
    _isDead = true;
    // A human ended through Kill() gives no experience, raises no event and makes no sound, but
    // still falls and can be wrapped.
    if (!_isKilled)
    {
        // The experience pieces come from the human's provider; without one the death still counts.
        if (IItemProvider* provider = Provider()) provider->AddItem(ExperienceReward);
        if (eventsManager) eventsManager->RaiseActionWithParam(this);
        PlaySound(Sounds::SoundDataObject::SoundFxType::HumanDead);
    }
    if (playerAttack) CountPlayerKill();
    if (engine::Animator* animation = animator.Get()) animation->SetTrigger(DEATH_TRIGGER);
    if (engine::NavMeshAgent* navigation = agent.Get()) navigation->SetEnabled(false);
    // The routine is kept so that OnDespawn can stop it if the human leaves before the delay is
    // over.
    allowCocoonRoutine = StartRoutine(AllowCocoonLater());
}

engine::Routine Human::AllowCocoonLater()
{
    co_yield engine::WaitSeconds{static_cast<double>(COCOON_ALLOWED_DELAY)};
    _cocoonIsAllowed = true;
}

void Human::CountPlayerKill()
{
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads) return;
    // Saturating, so the count stays at its maximum instead of wrapping to a negative number.
    ads->killCount = engine::Mathf::SaturatingAdd(ads->killCount, 1);
    // With rl at 2.5, kills 1 and 2 return here and the third goes on. The count is reset in the
    // callback and not here, so until that runs each further player kill asks again.
    if (static_cast<float>(ads->killCount) < ads->rl) return;
    ads->OpenPlaqueAd(
        KILL_INTERSTITIAL,
        []
        {
            // The instance is fetched anew because the callback may run after the one seen above
            // is gone.
            if (NativeAdManger* answered = NativeAdManger::Instance()) answered->killCount = 0;
        },
        true);
}

void Human::CorpseTimer()
{
    // A filled cocoon stops the countdown, so a finished corpse waits to be collected instead of
    // sinking.
    if (!_isDead || IsCocoonFilled()) return;
    if (const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>())
    {
        const IQuestGate::IDPairValue at = gate->IDPair();
        // During this quest the timer neither runs nor resets; it goes on from the same value
        // afterwards.
        if (at.block == 0 && at.quest == 1) return;
    }
    _removeTimer += DeltaTime();
    if (_removeTimer >= REMOVE_TIME) Sink();
}

void Human::Sink()
{
    // Keeps CorpseTimer from counting again and starting a second sink. The return follows about 2
    // seconds later, after 1 of delay and 1 of movement.
    _isDead = false;
    _removeTimer = 0.0f;
    engine::Handle<Human> self(this);
    engine::TweenManager::Of(GetWorld())
        .MoveY(GetTransform(), SINK_DEPTH, SINK_SECONDS)
        .SetDelay(SINK_DELAY)
        .OnComplete(
            [self]
            {
                // Goes through the handle because the human may no longer exist when the tween
                // completes.
                if (Human* human = self.Get()) human->ReturnToPool();
            });
}

// Meant to be called frame after frame while a spider works on the corpse. The first call lays the
// body down; later ones turn it, fill the cocoon and finally hand it to the stack. Nothing happens
// until AllowCocoonLater has opened the corpse.
void Human::RotateToSpider(engine::Transform& spiderTransform, const engine::Vector3& cocoonPoint,
                           Stack& stack, float creationTime, const std::function<void()>& startCreationAction)
{
    if (!_cocoonIsAllowed) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Transform* lying = body.Get();
    // BackOnGround clears _isTransformFixed, so without the second test a finished corpse would be
    // laid down anew on each call while the stack is full.
    if (!_isTransformFixed && !(stack.IsFull() && IsCocoonFilled()))
    {
        _isTransformFixed = true;
        if (engine::Animator* animation = animator.Get()) animation->SetTrigger(LIEDOWN_TRIGGER);
        animatorRoutine = StartRoutine(DisableAnimatorLater());
        if (engine::GameObject* wrapObject = cocoon.Get()) wrapObject->SetActive(true);
        if (lying)
        {
            engine::Handle<Human> self(this);
            tweens.LocalMoveX(*lying, -1.0f, LIE_DOWN_SECONDS);
            tweens.LocalRotate(*lying, engine::Vector3(0, 0, -90.0f), LIE_DOWN_SECONDS)
                .OnComplete(
                    [self]
                    {
                        // Opens the steps after the turn; until the body has tipped over, calls
                        // get no further than facing the spider.
                        if (Human* human = self.Get()) human->_isRotated = true;
                    });
            tweens.MoveY(*lying, 0.5f, LIE_DOWN_SECONDS);
        }
        tweens.Move(GetTransform(), cocoonPoint, LIE_DOWN_SECONDS);
    }

    // Turn toward the spider about the vertical, at most horizontalRotationSpeed degrees a second.
    engine::Vector3 toSpider = spiderTransform.Position() - GetTransform().Position();
    toSpider.y = 0.0f;
    if (toSpider.SqrMagnitude() > 0.000001f)
    {
        const engine::Quaternion facing = engine::Quaternion::LookRotation(toSpider.Normalized());
        // At 180 degrees a second and a frame of 0.02 seconds, one call turns at most 3.6 degrees.
        GetTransform().SetRotation(engine::Quaternion::RotateTowards(GetTransform().Rotation(), facing,
                                                                     horizontalRotationSpeed * DeltaTime()));
    }

    if (!_isRotated) return;
    if (startCreationAction) startCreationAction();

    if (IsCocoonFilled())
    {
        BackOnGround();
        // With no room the cocoon stays filled and nothing is counted, so a later call can still
        // deliver it once the stack has space.
        if (stack.IsFull()) return;
        if (eventsManager) eventsManager->WrapCocoon();
        cocoonCreated.Raise();
        // Handed over before ResetCocoon and SetActive(false) below, so the stack receives the
        // cocoon while it is still filled and shown.
        if (engine::GameObject* wrapObject = cocoon.Get()) stack.Add(wrapObject->GetTransform());
        // A cocoon left filled would make IsCocoonFilled true in the next life and stop its corpse
        // timer from running.
        if (ICorpseWrap* wrap = Wrap()) wrap->ResetCocoon();
        if (engine::GameObject* wrapObject = cocoon.Get()) wrapObject->SetActive(false);
        ReturnToPool();
        _cocoonIsAllowed = false;
        return;
    }
    if (lying)
    {
        const float time = static_cast<float>(GetWorld().GetTime().FrameTime());
        // The wobble pivots on the renderer's position, or on the body's own when there is no
        // renderer.
        const engine::Vector3 center =
            _renderer.Get() ? _renderer.Get()->GetTransform().Position() : lying->Position();
        // Sine here and cosine below are a quarter period apart, so the tilt passes from one axis
        // to the other: at time 0 this turn is zero and the second has the full amplitude.
        lying->RotateAround(center, GetTransform().Right(),
                            animationAmplitude * std::sin(time * animationSpeed));
        lying->RotateAround(center, GetTransform().Forward(),
                            animationAmplitude * std::cos(time * animationSpeed));
    }
    if (ICorpseWrap* wrap = Wrap()) wrap->FillCocoon(creationTime);
    // Reset on every filling call, so a corpse being wrapped does not sink; if the spider leaves,
    // the full wait starts over.
    _removeTimer = 0.0f;
}

engine::Routine Human::DisableAnimatorLater()
{
    // Gives the lie-down trigger a second to play before the animator is switched off.
    co_yield engine::WaitSeconds{1.0};
    if (engine::Animator* animation = animator.Get()) animation->SetEnabled(false);
}

// Restores the height alone; the body's tilt stays until OnSpawn. Clearing the flag lets
// RotateToSpider lay the corpse down again.
void Human::BackOnGround()
{
    _isTransformFixed = false;
    if (engine::Transform* lying = body.Get())
        engine::TweenManager::Of(GetWorld()).MoveY(*lying, _deathY, LIE_DOWN_SECONDS);
}

} // namespace Units
