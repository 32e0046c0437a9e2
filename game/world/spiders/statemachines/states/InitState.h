#pragma once

#include "game/world/spiders/statemachines/states/SpiderState.h"

namespace Spiders::StateMachines::States
{

/// The first state of every life: one frame with the agent off, then full health, the agent set to the
/// breed's speeds, and idle.
class InitState : public SpiderState
{
    SILK_TYPE(InitState)
public:
    /// Disables the agent.
    explicit InitState(SpiderContext& context);
    engine::Routine Execute() override;
};

} // namespace Spiders::StateMachines::States
