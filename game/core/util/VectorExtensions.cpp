/*
 * Places points on a horizontal circle around a centre; the random version draws a radius and
 * hands it to the fixed one.
 */
#include "game/core/util/VectorExtensions.h"

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"

#include <cmath>

engine::Vector3 VectorExtensions::GetPointInRandomRadius(const engine::Vector3& center, float angle,
                                                         float minRadius, float maxRadius)
{
    return GetPointInRadius(center, angle, engine::Random::Shared().Range(minRadius, maxRadius));
}

engine::Vector3 VectorExtensions::GetPointInRadius(const engine::Vector3& center, float angle, float radius)
{
    // std::cos and std::sin take radians. Angle 90 and radius 2 around (1, 0, 1) give about (1, 0,
    // 3).
    const float radians = angle * engine::Mathf::DEG2RAD;
    return {center.x + std::cos(radians) * radius, center.y, center.z + std::sin(radians) * radius};
}
