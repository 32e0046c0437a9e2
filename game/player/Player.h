#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/sound/VibrationController.h"
#include "game/player/data/PlayerModel.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/player/data/upgrades/PlayerUpgrade.h"
#include "game/ui/components/RadialSlider.h"
#include "game/ui/hud/CustomJoystick.h"
#include "game/player/components/IKLegsAnimator.h"
#include "game/player/components/PlayerExperience.h"
#include "game/player/components/PlayerHealth.h"
#include "game/player/components/PlayerStack.h"
#include "game/player/components/SkinController.h"
#include "game/player/states/PlayerContext.h"
#include "game/player/states/PlayerStateMachine.h"
#include "game/ui/hud/IHealPotionUser.h"
#include "game/world/units/IHealth.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ArmyController;

namespace Player
{

/// The spider the user steers. It owns the player's state machine, routes outside news (death, level-up,
/// mutation, branch change, bought upgrades) into switch requests, and turns the contacts of its trigger
/// into work requests. It is the player's unit: enemies hit it through GetDamage.
class Player : public engine::Component, public IHealth, public UI::Potions::IHealPotionUser
{
    SILK_TYPE(Player)

    /// A check of the contact dispatch: run for every trigger the spider stays in, each physics step.
    using ContactCheck = std::function<void(Player& player, engine::Collider& other)>;
    /// The places of the checks in the dispatch, in the order they run for one trigger.
    enum class ContactOrder : int
    {
        Barn = 1,
        Hole = 2,
        EggPlace = 3,
        PurchasingArea = 4,
        Skull = 5,
        Web = 6,
        Ovipositor = 7,
        Tower = 8,
    };

    /// Adds a check at its place (the nest's things add theirs as they become part of the game); checks
    /// of one place run in the order they were added. Returns the check's id (0 for an empty check).
    static uint64_t RegisterContact(ContactOrder order, ContactCheck check);
    /// Removes the check with this id, if it is there.
    static void UnregisterContact(uint64_t id);

    bool debugLog = true;
    Data::PlayerModel* playerModel = nullptr;
    Data::Mutations::PlayerMutations* mutations = nullptr;
    Data::Upgrades::PlayerUpgrades* playerUpgrades = nullptr;
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    Statistics::StatisticsDataObject* statistics = nullptr;
    UI::Dialogs::DialogsManager* dialogsManager = nullptr;
    UI::Screens::ScreenManager* screenManager = nullptr;
    Scriptable::VibrationController* vibrationController = nullptr;
    engine::Handle<CustomJoystick> joystick;
    engine::Handle<engine::Rigidbody> rigidBody;
    engine::Handle<engine::Transform> body;
    engine::Handle<engine::GameObject> damageParticle;
    engine::Handle<engine::Animator> animator;
    engine::Handle<Components::PlayerStack> stack;
    engine::Handle<engine::Transform> cocoonPoint;
    engine::Handle<engine::GameObject> healFX;
    engine::Handle<engine::GameObject> levelUpFX;
    engine::Handle<engine::GameObject> deathFX;
    engine::Handle<engine::GameObject> resurrectFX;
    engine::Handle<Components::PlayerExperience> experience;
    engine::Handle<Components::SkinController> skinController;
    engine::Handle<Components::IKLegsAnimator> ikLegsAnimator;
    engine::Handle<Components::PlayerHealth> playerHealth;
    engine::Handle<UI::Components::RadialSlider> actionProgress;

    /// Set while the spider stands in an affordable, unpaid purchasing area's trigger.
    bool IsOnPurchasingArea = false;

    template <class V> void Fields(V& v)
    {
        v("debugLog", debugLog);
        v("playerModel", playerModel);
        v("mutations", mutations);
        v("playerUpgrades", playerUpgrades);
        v("analyticsWrapper", analyticsWrapper);
        v("statistics", statistics);
        v("dialogsManager", dialogsManager);
        v("screenManager", screenManager);
        v("vibrationController", vibrationController);
        v("joystick", joystick);
        v("rigidBody", rigidBody);
        v("body", body);
        v("damageParticle", damageParticle);
        v("animator", animator);
        v("stack", stack);
        v("cocoonPoint", cocoonPoint);
        v("healFX", healFX);
        v("levelUpFX", levelUpFX);
        v("deathFX", deathFX);
        v("resurrectFX", resurrectFX);
        v("experience", experience);
        v("skinController", skinController);
        v("ikLegsAnimator", ikLegsAnimator);
        v("playerHealth", playerHealth);
        v("actionProgress", actionProgress);
        v("IsOnPurchasingArea", IsOnPurchasingArea);
        v("currentState", currentStateName);
        v("attackSlot", attackSlotName);
    }

    /// The machine's current state, or null.
    ::StateMachine::IState* CurrentState() const;
    /// The machine (null before start).
    StateMachine::PlayerStateMachine* Machine() const { return machine.get(); }
    /// The experience component.
    Components::PlayerExperience* Experience() const { return experience.Get(); }
    /// The model.
    Data::PlayerModel* Model() const { return playerModel; }

    // IHealth
    ::HealthHandler* HealthHandler() const override;
    float DamageRadiusModifier() const override { return damageRadiusModifier; }
    void GetDamage(int damage, bool playerAttack) override;
    void Death(bool playerAttack) override;

    // The heal potion
    ::HealthHandler* PotionHealth() const override { return HealthHandler(); }
    bool IsDeadOrResurrecting() const override;
    void DrinkHealPotion() override;

    /// Handler of the tree's branch change.
    void ChangeBranch(int id, bool showLevelUpText);
    /// Handler of a bought upgrade: the level-up effect shows for a second.
    void UpgradeLevelUp(Data::Upgrades::PlayerUpgrade::Parameter parameter, int increaseValue);
    /// The death penalty, when the spider is dead.
    void ResetExperienceIfDead();
    /// Whether the spider's ovipositor action has been asked for since it last left a trigger.
    bool InOvipositorArea() const { return _inOvipositorArea; }
    /// Marks that the ovipositor's action has been asked for.
    void SetInOvipositorArea(bool value) { _inOvipositorArea = value; }

    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDestroy() override;

private:
    engine::Routine StartRoutineSteps();
    engine::Routine Blood();
    void NoteState();

    float damageRadiusModifier = 1.0f;
    StateMachine::PlayerContext context;
    std::unique_ptr<StateMachine::PlayerStateMachine> machine;
    engine::ConnectionSet subscriptions;
    bool _inOvipositorArea = false;
    std::string currentStateName;
    std::string attackSlotName;
};

} // namespace Player
