/*
 * Gathers in one struct the scene objects, data and services that the player's states share. A
 * state reads a handle with Get and tests the result each time it needs it, because the object may
 * vanish between two frames of a routine. The raw pointers give no such sign: null means the
 * service was not supplied, and whatever they point to has to outlive its use by the states.
 */
#pragma once

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// Declarations are enough here because the struct holds these types only through pointers and
// handles; a state that calls into one includes its header itself.
class CustomJoystick;
class UnitsManager;
namespace Scriptable
{
class VibrationController;
}
namespace Analytics
{
class AnalyticsWrapper;
}
namespace Statistics
{
class StatisticsDataObject;
}
namespace PoolingSystem
{
class PoolManager;
}
namespace UI::Components
{
class RadialSlider;
}
namespace UI::Screens
{
class ScreenManager;
}
namespace UI::Dialogs
{
class DialogsManager;
}
namespace Player::Data
{
class PlayerModel;
namespace Mutations
{
class PlayerMutations;
}
namespace Upgrades
{
class PlayerUpgrades;
}
} // namespace Player::Data
namespace Player::Components
{
class PlayerHealth;
class PlayerStack;
class PlayerExperience;
class SkinController;
class IKLegsAnimator;
} // namespace Player::Components
namespace Player
{
class Player;
}

namespace Player::StateMachine
{

/// What the player's states work with, handed to each state when the machine builds it. Scene objects
/// are held by handles, so a state finds them empty once they are gone.
struct PlayerContext
{
    engine::Handle<::Player::Player> player;
    // Copied into the machine when it is built, so a later change here does not reach it.
    bool debug = true;
    Data::PlayerModel* model = nullptr;
    engine::Handle<CustomJoystick> joystick;
    engine::Handle<engine::Rigidbody> rigidBody;
    // Gives the states the spider's position and also their way to the world, its clock and its
    // tweens.
    engine::Handle<engine::Transform> root;
    engine::Handle<Components::PlayerHealth> health;
    // Turned separately from the root: an attack rotates only this, while distances are measured
    // from the root.
    engine::Handle<engine::Transform> body;
    engine::Vector3 bodyLocalPosition;
    engine::Vector3 startPoint;
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    engine::Handle<engine::Animator> animator;
    engine::Handle<Components::PlayerStack> stack;
    engine::Handle<engine::GameObject> healFX;
    engine::Handle<Components::PlayerExperience> experience;
    Scriptable::VibrationController* vibrationController = nullptr;
    engine::Handle<PoolingSystem::PoolManager> poolManager;
    engine::Handle<engine::Transform> cocoonPoint;
    engine::Handle<Components::SkinController> skinController;
    Data::Mutations::PlayerMutations* mutations = nullptr;
    engine::Handle<engine::GameObject> levelUpFX;
    UI::Screens::ScreenManager* screenManager = nullptr;
    Statistics::StatisticsDataObject* statistics = nullptr;
    // Switched off while an attack runs and on again when it ends.
    engine::Handle<Components::IKLegsAnimator> ikLegsAnimator;
    engine::Handle<engine::GameObject> deathFX;
    UI::Dialogs::DialogsManager* dialogsManager = nullptr;
    engine::Handle<engine::GameObject> resurrectFX;
    Data::Upgrades::PlayerUpgrades* playerUpgrades = nullptr;
    engine::Handle<UI::Components::RadialSlider> actionProgress;
    engine::Handle<UnitsManager> unitsManager;
};

} // namespace Player::StateMachine
