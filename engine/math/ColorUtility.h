#pragma once

#include "engine/math/Color.h"

#include <string>
#include <string_view>

namespace engine
{

/// Colours to and from the HTML-style text used in content files and rich text.
namespace ColorUtility
{

/// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; alpha defaults to opaque) or a
/// colour name such as "red" or "lightblue" (any case). On failure returns false and sets color to
/// transparent black.
bool TryParseHtmlString(std::string_view text, Color& color);

/// "RRGGBB": uppercase hex of the colour's bytes, no '#'.
std::string ToHtmlStringRGB(const Color& color);

/// "RRGGBBAA": uppercase hex of the colour's bytes, no '#'.
std::string ToHtmlStringRGBA(const Color& color);

} // namespace ColorUtility

} // namespace engine
