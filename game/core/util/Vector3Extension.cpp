#include "game/core/util/Vector3Extension.h"

#include "engine/random/Random.h"

engine::Vector3 Vector3Extension::Randomize(const engine::Vector3& v, float value)
{
    engine::Random& random = engine::Random::Shared();
    const float half = value / 2.0f;
    // One draw per axis, in axis order, so a seed gives the same point on every run.
    const float x = random.Range(-half, half);
    const float y = random.Range(-half, half);
    const float z = random.Range(-half, half);
    return {v.x + x, v.y + y, v.z + z};
}
