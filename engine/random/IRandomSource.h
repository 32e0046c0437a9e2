#pragma once

#include <cstdint>

namespace engine
{

/// Where random draws come from. The game uses a seeded generator; tests script exact draws.
class IRandomSource
{
public:
    virtual ~IRandomSource() = default;

    /// A value in [0, 1).
    virtual double NextUnit() = 0;
    /// A value in [0, 1], both ends possible.
    virtual double NextUnitClosed() = 0;
    /// 64 uniformly random bits.
    virtual uint64_t NextU64() = 0;
    /// A uniform integer in [lo, hi], both inclusive (lo <= hi). The default is unbiased over NextU64;
    /// scripted sources override it to hand out chosen integers.
    virtual int64_t NextInRange(int64_t lo, int64_t hi);
};

} // namespace engine
