/*
 * Converts between colours and HTML-style text. Parsing takes either the hex route, chosen by a
 * leading '#', or a search of the name table; both yield one packed 0xRRGGBBAA value that FromRgba
 * unpacks. Writing goes the other way, through Color32 bytes to uppercase hex digits.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine::ColorUtility
{
namespace
{
struct NamedColor
{
    std::string_view name;
    uint32_t rgba;
};

// The names rich text understands, with the exact bytes it draws them with.
constexpr std::array<NamedColor, 23> NAMED_COLORS{{
    {"aqua", 0x00FFFFFF},    {"black", 0x000000FF},    {"blue", 0x0000FFFF},      {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},    {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},   {"green", 0x008000FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},     {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF}, {"maroon", 0x800000FF},   {"navy", 0x000080FF},      {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},  {"purple", 0x800080FF},   {"red", 0xFF0000FF},       {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},    {"white", 0xFFFFFFFF},    {"yellow", 0xFFFF00FF},
}};

std::optional<uint32_t> HexDigit(char c)
{
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

// Handles ASCII letters only, so matching names doesn't depend on the process locale.
char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
    {
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    }
    return true;
}

Color FromRgba(uint32_t rgba)
{
    // Red sits in the top byte. Each cast keeps only the low eight bits of the shifted value, so
    // no masks are needed.
    return static_cast<Color>(Color32{static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                                      static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba)});
}

// "RGB", "RGBA", "RRGGBB" or "RRGGBBAA" without the '#', as 0xRRGGBBAA.
std::optional<uint32_t> ParseHex(std::string_view digits)
{
    const std::size_t count = digits.size();
    // Checking the length first also guarantees that the digits fit: at most eight of them, four
    // bits each, fill the 32 bits exactly.
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const bool shortForm = count <= 4;
    uint32_t rgba = 0;
    for (char c : digits)
    {
        const std::optional<uint32_t> digit = HexDigit(c);
        if (!digit) return std::nullopt;
        // Short forms repeat each digit: "#F80" means "#FF8800".
        rgba = shortForm ? (rgba << 8) | (*digit << 4) | *digit : (rgba << 4) | *digit;
    }
    const bool hasAlpha = count == 4 || count == 8;
    // Without alpha the value holds only 24 bits, so it moves up a byte and gets FF at the bottom.
    // "F80" builds 0xFF, 0xFF88, 0xFF8800 and ends as 0xFF8800FF.
    return hasAlpha ? rgba : (rgba << 8) | 0xFFu;
}

std::string Hex(const Color32& c, bool withAlpha)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    auto append = [&text, digits](uint8_t value)
    {
        // High half first: 0xA5 appends 'A', then '5'.
        text += digits[value >> 4];
        text += digits[value & 0x0F];
    };
    append(c.r);
    append(c.g);
    append(c.b);
    if (withAlpha) append(c.a);
    return text;
}
} // namespace

bool TryParseHtmlString(std::string_view text, Color& color)
{
    // Reset up front so that every failing return below leaves transparent black.
    color = Color{};
    if (text.empty()) return false;
    if (text.front() == '#')
    {
        const std::optional<uint32_t> rgba = ParseHex(text.substr(1));
        if (!rgba) return false;
        color = FromRgba(*rgba);
        return true;
    }
    for (const NamedColor& named : NAMED_COLORS)
    {
        // The whole text must match; surrounding spaces make it fail.
        if (EqualsIgnoreCase(text, named.name))
        {
            color = FromRgba(named.rgba);
            return true;
        }
    }
    return false;
}

std::string ToHtmlStringRGB(const Color& color)
{
    // The Color32 conversion clamps and rounds each channel, so an HDR 2.0 is written as FF and
    // 0.5 as 80. Parsing the text back gives the rounded bytes, not the original floats.
    return Hex(Color32(color), false);
}

std::string ToHtmlStringRGBA(const Color& color)
{
    return Hex(Color32(color), true);
}

} // namespace engine::ColorUtility
