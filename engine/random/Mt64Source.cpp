/*
 * Maps 53-bit integers, which doubles hold exactly, onto the unit interval.
 */
#include "engine/random/Mt64Source.h"

namespace engine
{
namespace
{
constexpr double TWO_POW_53 = 9007199254740992.0;
}

Mt64Source::Mt64Source(uint64_t seed) : engine(seed) {}

double Mt64Source::NextUnit()
{
    return static_cast<double>(engine() >> 11) / TWO_POW_53;
}

double Mt64Source::NextUnitClosed()
{
    // The largest numerator, 2^53 - 1, gives exactly 1.
    return static_cast<double>(engine() >> 11) / (TWO_POW_53 - 1.0);
}

} // namespace engine
