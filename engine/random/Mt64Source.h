#pragma once

#include "engine/random/IRandomSource.h"

#include <random>

namespace engine
{

/// The 64-bit Mersenne Twister. Draws are derived from raw engine output by fixed arithmetic (no standard
/// distributions), so a seed gives the same sequence on every platform and run.
class Mt64Source : public IRandomSource
{
public:
    /// A generator started from a seed.
    explicit Mt64Source(uint64_t seed);

    /// Restarts the sequence from a seed.
    void Seed(uint64_t seed) { engine.seed(seed); }

    /// A value in [0, 1): the top 53 bits over 2^53.
    double NextUnit() override;
    /// A value in [0, 1]: the top 53 bits over 2^53 - 1.
    double NextUnitClosed() override;
    /// The next raw 64-bit output.
    uint64_t NextU64() override { return engine(); }

private:
    std::mt19937_64 engine;
};

} // namespace engine
