/*
 * Builds the state machine from the component's references and feeds it requests from events and
 * trigger contacts. Start launches a routine that fills the context, creates the machine,
 * subscribes to events, runs the machine and waits for its init state to end before choosing the
 * attack. Contact checks live in one process-wide table, filled by other sources during static
 * initialization and shared by all players. The machine is null until the start routine has built
 * it, so most entry points test it first. OnDestroy drops the subscriptions and the death test.
 */
#include "game/player/Player.h"

#include "engine/math/Color.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/IGameSession.h"
#include "game/core/effects/DamageText.h"
#include "game/core/pooling/PoolManager.h"
#include "game/core/sound/VibrationController.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/components/PlayerExperience.h"
#include "game/player/components/PlayerHealth.h"
#include "game/player/components/PlayerStack.h"
#include "game/player/components/SkinController.h"
#include "game/player/data/mutations/Branch.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/ui/hud/CustomJoystick.h"
#include "game/world/units/UnitsManager.h"

#include <map>

namespace Player
{

SILK_REGISTER_COMPONENT(Player);

using namespace StateMachine::States;

namespace
{

struct RegisteredContact
{
    uint64_t id = 0;
    Player::ContactCheck check;
};

// A function-local static is built on first use, so checks can be registered from static
// initializers in other sources whatever order those run in. The multimap sorts by place and keeps
// insertion order among equal keys.
std::multimap<int, RegisteredContact>& ContactChecks()
{
    static std::multimap<int, RegisteredContact> checks;
    return checks;
}

} // namespace

// IDs start at 1, which leaves 0 free to mean that nothing was registered.
uint64_t Player::RegisterContact(ContactOrder order, ContactCheck check)
{
    static uint64_t lastId = 0;
    if (!check) return 0;
    ContactChecks().emplace(static_cast<int>(order), RegisteredContact{++lastId, std::move(check)});
    return lastId;
}

void Player::UnregisterContact(uint64_t id)
{
    // The table is keyed by place, so the ID needs a linear search. IDs are unique, so the search
    // can stop at the first match.
    auto& checks = ContactChecks();
    for (auto it = checks.begin(); it != checks.end(); ++it)
        if (it->second.id == id)
        {
            checks.erase(it);
            return;
        }
}

::StateMachine::IState* Player::CurrentState() const
{
    return machine ? machine->State() : nullptr;
}

::HealthHandler* Player::HealthHandler() const
{
    return playerHealth.Get();
}

// Before the machine exists the state is null; dynamic_cast of null gives null, so the answer is
// false.
bool Player::IsDeadOrResurrecting() const
{
    ::StateMachine::IState* state = CurrentState();
    return dynamic_cast<DeathState*>(state) || dynamic_cast<ResurrectState*>(state);
}

void Player::DrinkHealPotion()
{
    if (Components::PlayerHealth* health = playerHealth.Get()) health->MassiveHeal();
}

// The setup is a routine because it has to wait over several frames for the init state to finish.
void Player::Start()
{
    StartRoutine(StartRoutineSteps());
}

engine::Routine Player::StartRoutineSteps()
{
    // The context must be filled before the machine is constructed from it.
    context.player = this;
    context.debug = debugLog;
    context.model = playerModel;
    context.joystick = joystick;
    context.rigidBody = rigidBody;
    context.root = &GetTransform();
    context.health = playerHealth;
    context.body = body;
    // The body's resting offset and the spider's position are captured here, before any state has
    // run.
    context.bodyLocalPosition = body ? body->LocalPosition() : engine::Vector3();
    context.startPoint = GetTransform().Position();
    context.analyticsWrapper = analyticsWrapper;
    context.animator = animator;
    context.stack = stack;
    context.healFX = healFX;
    context.experience = experience;
    context.vibrationController = vibrationController;
    context.poolManager = PoolingSystem::PoolManager::Instance();
    context.cocoonPoint = cocoonPoint;
    context.skinController = skinController;
    context.mutations = mutations;
    context.levelUpFX = levelUpFX;
    context.screenManager = screenManager;
    context.statistics = statistics;
    context.ikLegsAnimator = ikLegsAnimator;
    context.deathFX = deathFX;
    context.dialogsManager = dialogsManager;
    context.resurrectFX = resurrectFX;
    context.playerUpgrades = playerUpgrades;
    context.actionProgress = actionProgress;
    context.unitsManager = UnitsManager::Of(GetWorld());
    machine = std::make_unique<StateMachine::PlayerStateMachine>(context);
    // The names are refreshed on each change of state; the direct call after this covers the state
    // the machine starts with.
    subscriptions.Add(machine->OnStateChanged.Add([this](::StateMachine::IState&) { NoteState(); }));
    NoteState();

    // Every subscription ends with this component: the tree and the upgrades outlive the scene.
    if (Components::PlayerHealth* health = playerHealth.Get())
        subscriptions.Add(health->OnDeath.Add(this, &Player::Death));
    if (Components::PlayerExperience* exp = experience.Get())
    {
        // The test captures a handle, so if it is called after the player is gone it answers false
        // instead of reading a dead object.
        exp->SetDeadTest([handle = engine::Handle<Player>(this)]
                         { return handle && handle->HealthHandler() && handle->HealthHandler()->IsDead(); });
        // The handlers use the machine without a null test, so these subscriptions must come after
        // its creation.
        subscriptions.Add(exp->OnLevelUp.Add([this] { machine->ToLevelUpState(); }));
        subscriptions.Add(exp->OnMutation.Add([this] { machine->ToMutationState(); }));
    }
    if (mutations) subscriptions.Add(mutations->OnChangeBranch.Add(this, &Player::ChangeBranch));
    if (playerUpgrades) subscriptions.Add(playerUpgrades->OnUpgradeLevelUp.Add(this, &Player::UpgradeLevelUp));

    // Execution starts only after the subscriptions are in place, so events raised by the first
    // states are not missed.
    StartRoutine(machine->Execute());
    while (dynamic_cast<InitState*>(CurrentState()))
        co_yield engine::WaitNextFrame{};
    // The attack for the saved branch is set up once initialization is over. With no current
    // branch the attack slot is left alone.
    if (mutations && mutations->CurrentBranch()) machine->InitAttackState(mutations->CurrentBranch()->Id);
    NoteState();
}

// Copies the type names of the state and the attack slot into strings that Fields exposes; a
// missing one becomes an empty string.
void Player::NoteState()
{
    ::StateMachine::IState* state = CurrentState();
    currentStateName = state ? state->TypeName() : "";
    StateMachine::States::AttackState* slot = machine ? machine->AttackSlot() : nullptr;
    attackSlotName = slot ? slot->TypeName() : "";
}

void Player::Update()
{
    // The attack slot changes without a change of state.
    NoteState();
}

void Player::ChangeBranch(int id, bool showLevelUpText)
{
    if (machine) machine->ToLevelUpState(id, showLevelUpText);
    NoteState();
}

void Player::UpgradeLevelUp(Data::Upgrades::PlayerUpgrade::Parameter, int)
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // The delayed calls capture a handle to the effect and not this component, so they remain
    // valid if the player is destroyed in the meantime. The effect is on from 0.3 to 1.3 seconds.
    engine::Handle<engine::GameObject> fx = levelUpFX;
    tweens.DelayedCall(0.3f, [fx] { if (fx) fx->SetActive(true); });
    tweens.DelayedCall(1.3f, [fx] { if (fx) fx->SetActive(false); });
}

void Player::ResetExperienceIfDead()
{
    // Only DeathState counts; once the spider is resurrecting, the call does nothing.
    if (dynamic_cast<DeathState*>(CurrentState()))
        if (Components::PlayerExperience* exp = experience.Get()) exp->ResetExperience();
}

void Player::GetDamage(int damage, bool)
{
    Components::PlayerHealth* health = playerHealth.Get();
    // Dead or invincible spiders ignore the hit entirely, with no text, vibration or blood.
    if (!health || health->IsDead() || health->IsInvincible) return;
    // Health takes a signed change, so 10 damage becomes -10. The saturating negation covers the
    // lowest int, whose plain negation would overflow.
    health->ChangeHealth(engine::Mathf::SaturatingNegate(damage), false);
    // A killing hit skips the hit feedback; dying is handled through the OnDeath subscription.
    if (health->IsDead()) return;
    if (PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance())
        if (auto* text = pools->GetItem<DamageText>(PoolingSystem::PoolType::Other))
            text->SetColor(engine::Color(1, 0, 0, 1)).Show(damage, GetTransform().Position() + engine::Vector3(0, 2, 0));
    if (vibrationController) vibrationController->Vibrate();
    StartRoutine(Blood());
}

engine::Routine Player::Blood()
{
    engine::GameObject* blood = damageParticle.Get();
    if (!blood) co_return;
    engine::Random& random = engine::Random::Shared();
    engine::Transform& t = blood->GetTransform();
    // A random height between 0 and 2 and a random turn about the vertical make repeated hits look
    // different; the other two angles are kept.
    t.SetLocalPosition(engine::Vector3(0.0f, random.Range(0.0f, 2.0f), 0.0f));
    const engine::Vector3 angles = t.LocalEulerAngles();
    t.SetLocalEulerAngles(engine::Vector3(angles.x, random.Range(0.0f, 360.0f), angles.z));
    blood->SetActive(true);
    co_yield engine::WaitSeconds{0.5};
    // The handle is resolved again because the particle object may have been destroyed during the
    // half second.
    if (engine::GameObject* still = damageParticle.Get()) still->SetActive(false);
}

void Player::Death(bool)
{
    if (machine) machine->ToDeathState();
}

// A check must not unregister a contact from inside this loop: erasing the current entry would
// invalidate the iterator.
void Player::OnTriggerStay(engine::Collider& other)
{
    // Each check runs on its own; several may act on one trigger, in their order.
    for (auto& [order, entry] : ContactChecks())
        entry.check(*this, other);
}

// Leaving any trigger clears both flags, whichever collider it was. A contact that still holds
// sets its flag again on a later step.
void Player::OnTriggerExit(engine::Collider&)
{
    IsOnPurchasingArea = false;
    _inOvipositorArea = false;
}

void Player::OnDestroy()
{
    subscriptions.DisconnectAll();
    // The experience component may outlive the player, so it must not keep the test.
    if (Components::PlayerExperience* exp = experience.Get()) exp->SetDeadTest(nullptr);
}

} // namespace Player
