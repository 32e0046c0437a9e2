#pragma once

#include "engine/math/Vector3.h"

#include <string>

namespace engine
{

/// A half-line from an origin along a unit direction (picking, line of sight, web shots).
class Ray
{
public:
    /// A ray from the origin along Forward.
    constexpr Ray() = default;
    /// A ray from origin along direction, normalised (a zero direction stays zero).
    Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.Normalized())
    {
    }

    /// Where the ray starts.
    constexpr const Vector3& Origin() const { return origin; }
    /// Moves the start.
    constexpr void SetOrigin(const Vector3& value) { origin = value; }
    /// The unit direction.
    constexpr const Vector3& Direction() const { return direction; }
    /// Sets the direction, normalising it.
    void SetDirection(const Vector3& value) { direction = value.Normalized(); }
    /// The point distance units along the ray.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    /// "Origin: (..), Dir: (..)" with two decimals.
    std::string ToString() const { return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString(); }

private:
    Vector3 origin;
    Vector3 direction = Vector3::Forward;
};

} // namespace engine
