/*
 * Replays queued values in place of random ones. NextUnit, NextUnitClosed and NextU64 all draw
 * through TakeUnit and so use up the same queue; NextInRange joins them only until an integer has
 * been taken.
 */
#include "engine/random/ScriptedRandomSource.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
constexpr double TWO_POW_64 = 18446744073709551616.0;
}

ScriptedRandomSource::ScriptedRandomSource(std::initializer_list<double> units) : units(units) {}

void ScriptedRandomSource::QueueUnits(std::initializer_list<double> values)
{
    units.insert(units.end(), values.begin(), values.end());
}

void ScriptedRandomSource::QueueInts(std::initializer_list<int64_t> values)
{
    ints.insert(ints.end(), values.begin(), values.end());
}

double ScriptedRandomSource::TakeUnit()
{
    if (!units.empty())
    {
        double value = units.front();
        units.pop_front();
        // NaN is handled first because std::clamp would pass it through, its comparisons being
        // false.
        lastUnit = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
    }
    return lastUnit;
}

double ScriptedRandomSource::NextUnit()
{
    return std::min(TakeUnit(), std::nextafter(1.0, 0.0));
}

double ScriptedRandomSource::NextUnitClosed()
{
    return TakeUnit();
}

uint64_t ScriptedRandomSource::NextU64()
{
    double scaled = TakeUnit() * TWO_POW_64;
    // A draw of 1 scales to 2^64, one past the largest uint64_t, and converting that is undefined.
    if (scaled >= TWO_POW_64) return UINT64_MAX;
    return static_cast<uint64_t>(scaled);
}

int64_t ScriptedRandomSource::NextInRange(int64_t lo, int64_t hi)
{
    if (hi < lo) std::swap(lo, hi);
    if (!ints.empty())
    {
        lastInt = ints.front();
        ints.pop_front();
        anyInt = true;
    }
    if (anyInt) return std::clamp(lastInt, lo, hi);
    // Map the unit draw onto the range's values; 1 lands on hi.
    uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    // For 1..6 span is 5: a draw of 0.5 gives floor(0.5 * 6) = 3, so 4; a draw of 1 gives 6, held
    // at span, so 6.
    double offset = std::floor(TakeUnit() * (static_cast<double>(span) + 1.0));
    uint64_t step = offset >= static_cast<double>(span) ? span : static_cast<uint64_t>(offset);
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + step);
}

} // namespace engine
