#pragma once

#include <cstdint>

namespace Units
{

/// The kinds of humans; the class that serves each is chosen when one is taken from the pool.
enum class HumanType : int32_t
{
    Civil = 0,
    Laborant = 1,
    Peasant = 2,
    Lumberjack = 3,
    Miner = 4,
    Stonemason = 5,
    TorchBearer = 6,
    Musketeer = 7,
    HammerMan = 8,
};

} // namespace Units
