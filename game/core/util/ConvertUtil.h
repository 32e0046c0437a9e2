#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cstdint>

namespace Utils
{

/// Colours to and from packed 32-bit values. The int form holds alpha, red, green and blue from the high
/// byte down; a Color32 packs red in the low byte, then green, blue and alpha.
class ConvertUtil
{
public:
    /// Alpha, red, green, blue from the high byte down; each channel × 255 rounded, halves to even, and held
    /// to a byte.
    static int32_t ToInt(const engine::Color& color);
    /// The colour's bytes in the int order (its red and blue bytes swapped against its own packing).
    static int32_t ToInt(const engine::Color32& color);
    /// Red from bits 16-23, green 8-15, blue 0-7 and alpha 24-31, each divided by 255.
    static engine::Color ToColor(int32_t value);
    /// Each byte divided by 255.
    static engine::Color ToColor(const engine::Color32& color);
    /// The components as red, green and blue, opaque.
    static engine::Color ToColor(const engine::Vector3& vector);
    /// The components as red, green, blue and alpha.
    static engine::Color ToColor(const engine::Vector4& vector);
    /// The int form as a Color32: the value with bytes 0 and 2 swapped.
    static engine::Color32 ToColor32(int32_t value);
    /// Each channel × 255 truncated and held to a byte.
    static engine::Color32 ToColor32(const engine::Color& color);
    /// The components as channels × 255 truncated, held to a byte; alpha 255.
    static engine::Color32 ToColor32(const engine::Vector3& vector);
    /// The components as channels × 255 truncated, held to a byte.
    static engine::Color32 ToColor32(const engine::Vector4& vector);
};

} // namespace Utils
