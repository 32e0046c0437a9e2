#pragma once

#include <cstdint>

/// The army's room, for whoever books places in it without depending on the army's owner (the army
/// controller provides it in the world's single instances).
class IArmyCapacity
{
public:
    virtual ~IArmyCapacity() = default;
    /// Places left; may be negative.
    virtual int32_t RemainedCapacity() const = 0;
    /// Announces that a spider or egg found no room.
    virtual void ArmyLimitAchieved() = 0;
};
