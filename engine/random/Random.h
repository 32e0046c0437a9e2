#pragma once

#include "engine/random/IRandomSource.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine
{

/// A point or direction from Random, kept free of the math types so the module stands alone.
struct RandomPoint3
{
    /// X.
    float x = 0.0f;
    /// Y.
    float y = 0.0f;
    /// Z.
    float z = 0.0f;
};

/// Gameplay randomness over a source: ranges, angles, points and picks.
class Random
{
public:
    /// A generator seeded with the given value (its own Mt64Source); any integer type, 0 included.
    template <std::integral T>
    requires(!std::same_as<T, bool>) explicit Random(T seed) : Random(SeedTag{}, static_cast<uint64_t>(seed))
    {
    }
    /// Draws from a source the caller keeps alive; throws std::invalid_argument on null.
    explicit Random(IRandomSource* source);
    /// Draws from a source it owns; throws std::invalid_argument on null.
    explicit Random(std::unique_ptr<IRandomSource> source);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    /// A float in [a, b] with both ends possible (a > b gives a value in [b, a]).
    float Range(float a, float b);
    /// An int in [a, b], both inclusive; a > b swaps, and the full int range is fine.
    int Range(int a, int b);
    /// A float in [0, 1], both ends possible.
    float Value();
    /// An angle in degrees in [0, 360); never 360 itself.
    float Angle();
    /// A uniformly distributed point on the unit sphere (length 1).
    RandomPoint3 OnUnitSphere();
    /// A uniformly distributed point in the unit ball (length at most 1).
    RandomPoint3 InsideUnitSphere();
    /// A uniform index in [0, count); throws std::out_of_range when count is 0.
    size_t Index(size_t count);
    /// A uniformly chosen element; throws std::out_of_range on an empty list.
    template <class T> const T& Pick(const std::vector<T>& items)
    {
        if (items.empty()) throw std::out_of_range("Random::Pick on an empty list");
        return items[Index(items.size())];
    }

    /// The source draws come from.
    IRandomSource& Source() { return *source; }

    /// The process-wide generator the game shares (seeded from the system at first use; game thread only).
    static Random& Shared();
    /// Restarts the shared default generator from a seed (a test source set with SetSharedSource stays).
    static void SeedShared(uint64_t seed);
    /// Points the shared generator at another source for tests; nullptr restores the default generator.
    static void SetSharedSource(IRandomSource* source);

private:
    struct SeedTag
    {
    };
    Random(SeedTag, uint64_t seed);

    std::unique_ptr<IRandomSource> owned;
    IRandomSource* source = nullptr;
};

} // namespace engine
