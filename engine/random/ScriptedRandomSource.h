#pragma once

#include "engine/random/IRandomSource.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

namespace engine
{

/// Hands out queued draws so tests can force exact results, boundaries included.
///
/// Unit draws come from the unit queue, clamped into [0, 1] (NextUnit keeps them below 1). When the
/// queue runs dry the last unit value handed out repeats; before any, draws are 0.
/// Integer draws (NextInRange, so Random::Range(int), Index and Pick) come from the integer queue as
/// absolute results clamped into the asked range; dry, the last integer repeats. While no integer was
/// ever queued they map the next unit draw onto the range instead (0 gives lo, 1 gives hi).
/// NextU64 scales the next unit draw onto the full 64-bit range.
class ScriptedRandomSource : public IRandomSource
{
public:
    /// A source with nothing queued (draws read 0).
    ScriptedRandomSource() = default;
    /// A source with queued unit values.
    ScriptedRandomSource(std::initializer_list<double> units);

    /// Queues unit values.
    void QueueUnits(std::initializer_list<double> units);
    /// Queues one unit value.
    void QueueUnit(double unit) { units.push_back(unit); }
    /// Queues integer results.
    void QueueInts(std::initializer_list<int64_t> ints);
    /// Queues one integer result.
    void QueueInt(int64_t value) { ints.push_back(value); }
    /// Unit values not yet handed out.
    size_t PendingUnits() const { return units.size(); }
    /// Integer results not yet handed out.
    size_t PendingInts() const { return ints.size(); }

    /// The next unit value, kept below 1.
    double NextUnit() override;
    /// The next unit value.
    double NextUnitClosed() override;
    /// The next unit value scaled onto 0..2^64-1.
    uint64_t NextU64() override;
    /// The next queued integer clamped into [lo, hi], or the next unit value mapped onto it.
    int64_t NextInRange(int64_t lo, int64_t hi) override;

private:
    double TakeUnit();

    std::deque<double> units;
    std::deque<int64_t> ints;
    double lastUnit = 0.0;
    int64_t lastInt = 0;
    bool anyInt = false;
};

} // namespace engine
