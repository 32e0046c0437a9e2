#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// Component edits of 3D vectors.
class Vector3Extension
{
public:
    /// The vector with x set to 0.
    static constexpr engine::Vector3 ResetX(const engine::Vector3& v) { return {0.0f, v.y, v.z}; }
    /// The vector with y set to 0 (a direction flattened onto the ground).
    static constexpr engine::Vector3 ResetY(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }
    /// The vector with z set to 0.
    static constexpr engine::Vector3 ResetZ(const engine::Vector3& v) { return {v.x, v.y, 0.0f}; }
    /// (x, y).
    static constexpr engine::Vector2 XY(const engine::Vector3& v) { return {v.x, v.y}; }
    /// (x, z): the position on the ground plane.
    static constexpr engine::Vector2 XZ(const engine::Vector3& v) { return {v.x, v.z}; }
    /// v plus, on each axis in turn, an amount drawn from the shared random source between -value/2 and
    /// value/2.
    static engine::Vector3 Randomize(const engine::Vector3& v, float value);
};
