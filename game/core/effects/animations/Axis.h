#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace Tessarin::Animations
{

/// The axis a procedural animation works about.
enum class Axis : int32_t
{
    X = 0,
    Y = 1,
    Z = 2,
};

/// The unit vector of an axis; zero for a value outside the enum (content may hold any integer), so a
/// mistyped axis leaves the object still instead of turning it about a guessed one.
inline engine::Vector3 AxisVector(Axis axis)
{
    switch (axis)
    {
    case Axis::X:
        return engine::Vector3(1.0f, 0.0f, 0.0f);
    case Axis::Y:
        return engine::Vector3(0.0f, 1.0f, 0.0f);
    case Axis::Z:
        return engine::Vector3(0.0f, 0.0f, 1.0f);
    }
    return engine::Vector3::Zero;
}

} // namespace Tessarin::Animations
