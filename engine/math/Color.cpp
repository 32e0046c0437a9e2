/*
 * Text forms of both colour types, and the byte colour's interpolation, which goes through float
 * and back.
 */
#include "engine/math/Color.h"

#include "engine/math/MathFormat.h"

namespace engine
{

std::string Color::ToString() const
{
    return "RGBA" + FormatTuple({r, g, b, a}, 3);
}

std::string Color32::ToString() const
{
    return "RGBA(" + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b) + ", " +
           std::to_string(a) + ")";
}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t)
{
    t = Mathf::Clamp01(t);
    auto channel = [t](uint8_t x, uint8_t y)
    {
        // Worked in float because the difference may be negative: 10 to 5 at 0.5 gives 7.5, stored
        // as 7. A NaN t ends as 0.
        const float value = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
        return static_cast<uint8_t>(Mathf::Clamp(Mathf::ClampToInt(value), 0, 255));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
