#pragma once

#include "engine/event/Connection.h"
#include "game/player/states/PlayerStates.h"

namespace Nest::Eggs::Havens
{
class IEggHaven;
}
namespace Spiders::Data
{
class SpiderModel;
}

namespace Player::StateMachine
{
class IPlantingDialogs;
}

namespace Player::StateMachine::States
{

/// Plants an egg in an egg place: the user picks a spider kind in the choice dialog, the spider turns its
/// back to the place and plants for 2 s. Until the pick the stick or an enemy takes it away; from the pick
/// on nothing interrupts the planting but a death or another outside request.
class PlantingState : public PlayerState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(PlantingState)
public:
    /// Seconds the planting takes.
    static constexpr float PLANTING_TIME = 2.0f;

    using PlayerState::PlayerState;
    engine::Routine Execute() override;
    /// One argument that is an egg place.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    /// Whatever ended the planting: the choice closed and unheard, "Planting" off, the slider hidden, the
    /// place and the pick forgotten.
    void EndExit() override;

    /// The place being planted, or null.
    Nest::Eggs::Havens::IEggHaven* Haven() const;
    /// The kind picked, or null.
    Spiders::Data::SpiderModel* SelectedSpider() const { return _selectedSpiderModel; }

private:
    IPlantingDialogs* Dialogs() const;
    void SpiderSelect(Spiders::Data::SpiderModel* model);
    void LeaveChoice();

    Nest::Eggs::Havens::IEggHaven* _haven = nullptr;
    engine::Handle<engine::Component> havenOwner;
    Spiders::Data::SpiderModel* _selectedSpiderModel = nullptr;
    engine::ScopedConnection selection;
};

} // namespace Player::StateMachine::States
