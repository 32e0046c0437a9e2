/*
 * Converts colours between the engine's types and a packed 32-bit int. Pack and ToColor32(int32_t)
 * use the same byte order, so a Color32 comes back unchanged from a round trip through the int.
 * Float channels become bytes by two routes: ToInt leaves the rounding to engine::Color32, while
 * the ToColor32 overloads truncate through TruncatedByte.
 */
#include "game/core/util/ConvertUtil.h"

#include "engine/math/Mathf.h"

namespace Utils
{
namespace
{

/// A channel × 255 truncated toward zero; values past the byte range (HDR colours, NaN) are held to it
/// rather than spilling into the neighbouring byte.
uint8_t TruncatedByte(float channel)
{
    return static_cast<uint8_t>(engine::Mathf::Clamp(engine::Mathf::ClampToInt(channel * 255.0f), 0, 255));
}

int32_t Pack(uint32_t high, uint32_t second, uint32_t third, uint32_t low)
{
    // Each argument must be below 256, or it spills into the byte above. Opaque red packs to
    // 0xFFFF0000, which reads as -65536 once signed.
    return static_cast<int32_t>(high << 24 | second << 16 | third << 8 | low);
}

} // namespace

int32_t ConvertUtil::ToInt(const engine::Color& color)
{
    // Does not go through ToColor32, so the two can differ by one: a channel of 0.5 scales to
    // 127.5, which becomes 128 here but 127 there.
    return ToInt(engine::Color32(color));
}

int32_t ConvertUtil::ToInt(const engine::Color32& color)
{
    return Pack(color.a, color.r, color.g, color.b);
}

engine::Color ConvertUtil::ToColor(int32_t value)
{
    return static_cast<engine::Color>(ToColor32(value));
}

engine::Color ConvertUtil::ToColor(const engine::Color32& color)
{
    return static_cast<engine::Color>(color);
}

engine::Color ConvertUtil::ToColor(const engine::Vector3& vector)
{
    return {vector.x, vector.y, vector.z, 1.0f};
}

engine::Color ConvertUtil::ToColor(const engine::Vector4& vector)
{
    return engine::Color(vector);
}

engine::Color32 ConvertUtil::ToColor32(int32_t value)
{
    const auto bits = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits),
            static_cast<uint8_t>(bits >> 24)};
}

engine::Color32 ConvertUtil::ToColor32(const engine::Color& color)
{
    return {TruncatedByte(color.r), TruncatedByte(color.g), TruncatedByte(color.b), TruncatedByte(color.a)};
}

engine::Color32 ConvertUtil::ToColor32(const engine::Vector3& vector)
{
    return {TruncatedByte(vector.x), TruncatedByte(vector.y), TruncatedByte(vector.z), 255};
}

engine::Color32 ConvertUtil::ToColor32(const engine::Vector4& vector)
{
    return ToColor32(engine::Color(vector));
}

} // namespace Utils
