#pragma once

#include "engine/math/Vector3.h"

/// Points around a centre on the ground plane, for spawners and pickup emitters.
class VectorExtensions
{
public:
    /// A point at `angle` degrees around the centre at a radius drawn from the shared random source
    /// between minRadius and maxRadius: x = cx + cos × r, z = cz + sin × r, the centre's height kept.
    static engine::Vector3 GetPointInRandomRadius(const engine::Vector3& center, float angle, float minRadius,
                                                  float maxRadius);
    /// The same with a fixed radius.
    static engine::Vector3 GetPointInRadius(const engine::Vector3& center, float angle, float radius);
};
