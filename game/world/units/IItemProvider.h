#pragma once

namespace Units
{

/// Throws out reward pieces a few at a time (experience from a dead human, meat from the hole...): the
/// pickup providers implement it, on a child of whatever drops the reward.
class IItemProvider
{
public:
    virtual ~IItemProvider() = default;
    /// Queues `count` more pieces.
    virtual void AddItem(int count) = 0;
};

} // namespace Units
