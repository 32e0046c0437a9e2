#pragma once

#include "engine/event/Event.h"

#include <cstdint>

/// The player's ad-skip tickets as the ad services read and spend them without depending on the game's
/// composition: whoever owns the counts (the game manager) provides it in the world's single instances.
class IRVTickets
{
public:
    virtual ~IRVTickets() = default;
    /// Tickets held.
    virtual int32_t HopletsRVTickets() const = 0;
    /// Changes the tickets (spending passes a negative delta).
    virtual void ChangeHopletsRVTickets(int32_t delta) = 0;
    /// Raised after every change of the tickets.
    virtual engine::Event<>& HopletsRVTicketsCountChanged() = 0;
};
