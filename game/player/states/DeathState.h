#pragma once

#include "engine/event/Connection.h"
#include "game/player/states/PlayerStates.h"

#include <typeindex>

namespace Player::StateMachine::States
{

/// The death: the spider falls, loses what it carries and waits for the death dialog. A revive (paid with
/// a rewarded ad in the dialog) brings it back where it fell; giving up brings it back at the respawn door
/// with the experience penalty.
class DeathState : public PlayerState
{
    SILK_TYPE(DeathState)
public:
    /// Squared distance from the world origin within which humans are cleared on a respawn.
    static constexpr float CLEAR_RADIUS = 400.0f;
    /// Squared distances from the nest that name the place of death.
    static constexpr int BASE_RADIUS = 625;
    static constexpr int CAMP_RADIUS = 2500;
    /// Seconds after the fall at which the carried cocoons are lost.
    static constexpr double ANIMATION_DELAY = 0.5;
    /// Seconds of real time from the revive to the spider standing again.
    static constexpr float RESURRECT_DELAY = 2.0f;

    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// Leaves the door's and the dialog's events; the resurrection effect off.
    void EndExit() override;

    /// The door has opened (after a give-up).
    void OpenDoor() { _waiter = false; }
    /// The dialog's revive.
    void Save();
    /// The dialog's give-up.
    void Loose();

    /// The analytics name of a place of death at this squared distance from the nest.
    static const char* PlaceOfDeath(float sqrDistance);

private:
    void ReportDeath() const;

    bool _waiter = true;
    std::type_index _nextState = std::type_index(typeid(IdleState));
    engine::ConnectionSet connections;
};

} // namespace Player::StateMachine::States
