/*
 * Turns a rectangle into readable text, corner first and then size, for people to read.
 */
#include "engine/math/Rect.h"

#include "engine/math/MathFormat.h"

namespace engine
{

std::string Rect::ToString() const
{
    return "(x:" + FormatFixed(x, 2) + ", y:" + FormatFixed(y, 2) + ", width:" + FormatFixed(width, 2) +
           ", height:" + FormatFixed(height, 2) + ")";
}

} // namespace engine
