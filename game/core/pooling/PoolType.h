#pragma once

namespace PoolingSystem
{

/// The kinds of pool controllers; each pooled class is taken from and given back to one kind.
enum class PoolType : int
{
    Human = 0,
    Spider = 1,
    Camp = 2,
    Pickup = 3,
    Cage = 4,
    Scorpion = 5,
    Other = 6,
};

} // namespace PoolingSystem
