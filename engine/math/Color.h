#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <string>

namespace engine
{

/// Linear RGBA colour with float channels, nominally in [0, 1] (HDR values above 1 are allowed).
/// Default-constructed it is all zeros (transparent black); the component constructor defaults alpha to 1.
struct Color
{
    /// Red.
    float r = 0.0f;
    /// Green.
    float g = 0.0f;
    /// Blue.
    float b = 0.0f;
    /// Alpha (1 is opaque).
    float a = 0.0f;

    /// Transparent black (0, 0, 0, 0).
    constexpr Color() = default;
    /// A colour from channels; opaque unless alpha is given.
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    /// Channels as x, y, z, w.
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    /// Channels as x, y, z, w.
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    /// (1, 1, 1, 1).
    static const Color White;
    /// (0, 0, 0, 1).
    static const Color Black;
    /// (1, 0, 0, 1).
    static const Color Red;
    /// (0, 1, 0, 1).
    static const Color Green;
    /// (0, 0, 1, 1).
    static const Color Blue;
    /// The warm yellow (1, 235/255, 4/255, 1) the art is tuned against, not pure (1, 1, 0).
    static const Color Yellow;
    /// (0, 1, 1, 1).
    static const Color Cyan;
    /// (1, 0, 1, 1).
    static const Color Magenta;
    /// (0.5, 0.5, 0.5, 1).
    static const Color Gray;
    /// (0, 0, 0, 0).
    static const Color Clear;

    /// Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// The largest of r, g and b.
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    /// "RGBA(r, g, b, a)" with three decimals.
    std::string ToString() const;

    /// Linear interpolation with t clamped to [0, 1].
    static constexpr Color Lerp(const Color& from, const Color& to, float t)
    {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    /// Linear interpolation that extrapolates outside [0, 1].
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t)
    {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};

/// Channel-wise sum.
constexpr Color operator+(const Color& x, const Color& y)
{
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
/// Channel-wise difference.
constexpr Color operator-(const Color& x, const Color& y)
{
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Channel-wise product (tinting).
constexpr Color operator*(const Color& x, const Color& y)
{
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
/// Every channel, alpha included, scaled.
constexpr Color operator*(const Color& c, float s)
{
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
/// Every channel, alpha included, scaled.
constexpr Color operator*(float s, const Color& c)
{
    return c * s;
}
/// Every channel divided (IEEE rules for zero).
constexpr Color operator/(const Color& c, float s)
{
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
/// Adds in place.
constexpr Color& operator+=(Color& x, const Color& y)
{
    return x = x + y;
}
/// Subtracts in place.
constexpr Color& operator-=(Color& x, const Color& y)
{
    return x = x - y;
}
/// Tints in place.
constexpr Color& operator*=(Color& x, const Color& y)
{
    return x = x * y;
}
/// Scales in place.
constexpr Color& operator*=(Color& c, float s)
{
    return c = c * s;
}
/// Approximate equality, as for Vector4.
constexpr bool operator==(const Color& x, const Color& y)
{
    return Vector4(x) == Vector4(y);
}
/// Negation of ==.
constexpr bool operator!=(const Color& x, const Color& y)
{
    return !(x == y);
}

/// RGBA colour with one byte a channel, as stored in textures, vertex colours and save data.
struct Color32
{
    /// Red.
    uint8_t r = 0;
    /// Green.
    uint8_t g = 0;
    /// Blue.
    uint8_t b = 0;
    /// Alpha (255 is opaque).
    uint8_t a = 0;

    /// Transparent black.
    constexpr Color32() = default;
    /// A colour from bytes.
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
    /// Each channel clamped to [0, 1], scaled by 255 and rounded half to even (0.5 gives 128); NaN gives 0.
    explicit Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    /// Each byte divided by 255.
    constexpr explicit operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    /// "RGBA(r, g, b, a)" in bytes.
    std::string ToString() const;

    /// Byte-wise interpolation, t clamped; each channel truncates towards zero like an integer cast.
    static Color32 Lerp(const Color32& from, const Color32& to, float t);
    /// One channel as a byte (see the Color constructor).
    static uint8_t ToByte(float channel)
    {
        return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
    }
};

/// Exact equality of all four bytes.
constexpr bool operator==(const Color32& x, const Color32& y)
{
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
/// Negation of ==.
constexpr bool operator!=(const Color32& x, const Color32& y)
{
    return !(x == y);
}

} // namespace engine
