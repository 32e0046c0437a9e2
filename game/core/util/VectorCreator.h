#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// Vectors with the same value in every component.
class VectorCreator
{
public:
    /// (v, v).
    static constexpr engine::Vector2 Vector2(float v) { return {v, v}; }
    /// (v, v, v).
    static constexpr engine::Vector3 Vector3(float v) { return {v, v, v}; }
};
