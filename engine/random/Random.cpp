#include "engine/random/Random.h"

#include "engine/random/Mt64Source.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace engine
{
namespace
{
RandomPoint3 Direction(double z, double phi)
{
    double r = std::sqrt(std::max(0.0, 1.0 - z * z));
    double x = r * std::cos(phi);
    double y = r * std::sin(phi);
    // Renormalise in double so the float point has length 1 to float precision.
    double length = std::sqrt(x * x + y * y + z * z);
    return {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length)};
}

struct SharedState
{
    Mt64Source defaultSource;
    Random random;

    SharedState() : defaultSource(std::random_device{}()), random(&defaultSource) {}
};

SharedState& State()
{
    static SharedState state;
    return state;
}
} // namespace

Random::Random(SeedTag, uint64_t seed) : owned(std::make_unique<Mt64Source>(seed)), source(owned.get()) {}

Random::Random(IRandomSource* source) : source(source)
{
    if (!source) throw std::invalid_argument("Random needs a source");
}

Random::Random(std::unique_ptr<IRandomSource> source) : owned(std::move(source)), source(owned.get())
{
    if (!this->source) throw std::invalid_argument("Random needs a source");
}

float Random::Range(float a, float b)
{
    double lo = a;
    double hi = b;
    double value = lo + (hi - lo) * source->NextUnitClosed();
    // Rounding must not step outside the ends (NaN ends give NaN, as they should).
    if (std::isfinite(lo) && std::isfinite(hi)) value = std::clamp(value, std::min(lo, hi), std::max(lo, hi));
    return static_cast<float>(value);
}

int Random::Range(int a, int b)
{
    int64_t lo = std::min(a, b);
    int64_t hi = std::max(a, b);
    int64_t value = std::clamp(source->NextInRange(lo, hi), lo, hi);
    return static_cast<int>(value);
}

float Random::Value()
{
    return static_cast<float>(source->NextUnitClosed());
}

float Random::Angle()
{
    auto angle = static_cast<float>(source->NextUnit() * 360.0);
    // A unit just below 1 can still round up to 360 in float.
    if (angle >= 360.0f) angle = std::nextafter(360.0f, 0.0f);
    return angle;
}

RandomPoint3 Random::OnUnitSphere()
{
    // Uniform height and angle give a uniform point on the sphere.
    double z = 2.0 * source->NextUnitClosed() - 1.0;
    double phi = 2.0 * std::numbers::pi * source->NextUnit();
    return Direction(z, phi);
}

RandomPoint3 Random::InsideUnitSphere()
{
    RandomPoint3 direction = OnUnitSphere();
    // The cube root spreads points evenly through the volume rather than bunching them at the centre.
    auto radius = static_cast<float>(std::cbrt(source->NextUnitClosed()));
    return {direction.x * radius, direction.y * radius, direction.z * radius};
}

size_t Random::Index(size_t count)
{
    if (count == 0) throw std::out_of_range("Random::Index with a count of 0");
    constexpr auto MAX_HI = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    uint64_t last = std::min<uint64_t>(static_cast<uint64_t>(count) - 1, MAX_HI);
    int64_t value = std::clamp<int64_t>(source->NextInRange(0, static_cast<int64_t>(last)), 0,
                                        static_cast<int64_t>(last));
    return static_cast<size_t>(value);
}

Random& Random::Shared()
{
    return State().random;
}

void Random::SeedShared(uint64_t seed)
{
    State().defaultSource.Seed(seed);
}

void Random::SetSharedSource(IRandomSource* source)
{
    SharedState& state = State();
    state.random.source = source ? source : &state.defaultSource;
}

} // namespace engine
