#include "engine/random/IRandomSource.h"

namespace engine
{

int64_t IRandomSource::NextInRange(int64_t lo, int64_t hi)
{
    if (hi <= lo) return lo;
    // Unsigned arithmetic: the width of any int64 range fits, and the final wrap back to signed is
    // defined since C++20.
    uint64_t span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    if (span == UINT64_MAX) return static_cast<int64_t>(static_cast<uint64_t>(lo) + NextU64());
    uint64_t count = span + 1;
    // Reject the low draws that would make some results one more likely than others.
    uint64_t threshold = (0 - count) % count;
    uint64_t draw = NextU64();
    while (draw < threshold)
        draw = NextU64();
    return static_cast<int64_t>(static_cast<uint64_t>(lo) + draw % count);
}

} // namespace engine
