#pragma once

#include "engine/event/Event.h"

namespace engine
{
class Transform;
}
namespace Spiders::Data
{
class SpiderModel;
}

namespace Player::StateMachine
{

/// The dialogs the planting spider opens: the spider choice over an egg place and the offer of more army
/// room. The dialogs provide it in the world's single instances.
class IPlantingDialogs
{
public:
    virtual ~IPlantingDialogs() = default;
    /// Opens the spider choice following `target` on screen.
    virtual void OpenSpiderChoice(engine::Transform& target) = 0;
    /// Whether the spider choice is open.
    virtual bool IsSpiderChoiceOpen() const = 0;
    /// Closes the spider choice through the dialog stack.
    virtual void CloseSpiderChoice() = 0;
    /// Raised with the kind the user picked (the choice then hides itself).
    virtual engine::Event<Spiders::Data::SpiderModel*>& OnSpiderSelect() = 0;
    /// Opens the offer of more army room.
    virtual void OpenBuyArmyPlace() = 0;
};

} // namespace Player::StateMachine
