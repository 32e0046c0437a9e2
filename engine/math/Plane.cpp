/*
 * Builds a plane's text form from its normal and its distance.
 */
#include "engine/math/Plane.h"

#include "engine/math/MathFormat.h"

namespace engine
{

std::string Plane::ToString() const
{
    return "(normal:" + normal.ToString() + ", distance:" + FormatFixed(distance, 2) + ")";
}

} // namespace engine
