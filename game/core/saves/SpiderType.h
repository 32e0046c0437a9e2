#pragma once

#include <cstdint>

namespace Spiders::Data
{

/// The kinds of the army's spiders, stored in the save document by their integer values.
enum class SpiderType : int32_t
{
    Child = 0,
    Warrior = 1,
    Knight = 2,
    Shooter = 3,
    Worker = 4,
    Warlord = 5,
    ScorpionRecruit = 6,
};

} // namespace Spiders::Data
