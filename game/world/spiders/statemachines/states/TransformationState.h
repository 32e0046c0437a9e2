#pragma once

#include "engine/object/Handle.h"
#include "game/world/spiders/statemachines/states/SpiderState.h"

namespace Units
{
class IBarnPlace;
}

namespace Spiders::StateMachines::States
{

/// A baby grows on a claimed cocoon of the barn: it walks to it, feeds for five seconds with three
/// splashes of blood, and half a second later its adult takes its place. A growth that does not finish
/// gives the claim back.
class TransformationState : public SpiderState, public ::StateMachine::IStateWithParams
{
    SILK_TYPE(TransformationState)
public:
    /// Seconds of feeding.
    static constexpr float TRANSFORMATION_TIME = 5.0f;

    using SpiderState::SpiderState;
    /// One barn place argument: the claimed cocoon.
    void SetArgs(const ::StateMachine::StateArgs& args) override;
    engine::Routine Execute() override;
    /// An unfinished growth lists the cocoon as available again, while the point still holds it.
    void EndExit() override;
    /// The claimed place, or null (also once its barn is gone).
    Units::IBarnPlace* Point() const;
    /// Whether the growth finished and used the cocoon up.
    bool IsTransformed() const { return _isTransformed; }

private:
    engine::Handle<engine::Component> _barn;
    Units::IBarnPlace* _point = nullptr;
    bool _reachCocoonDistance = false;
    bool _isTransformed = false;
};

} // namespace Spiders::StateMachines::States
