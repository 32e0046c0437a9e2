/*
 * Stores a string with its style and estimates its size for layouts from character and line
 * counts. The estimate is not cached: each query measures the string again, and the setters here
 * that affect it mark the layout dirty.
 */
#include "engine/ui/Text.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(Text);

namespace
{

// The longest line in characters (UTF-8 continuation bytes don't count) and the number of lines.
void Measure(const std::string& text, size_t& longest, size_t& lines)
{
    longest = 0;
    // Starts at one, so an empty string still counts as a line; "ab\ncde" gives 2 lines and a
    // longest of 3.
    lines = 1;
    size_t current = 0;
    for (const char c : text)
    {
        if (c == '\n')
        {
            longest = current > longest ? current : longest;
            current = 0;
            ++lines;
            continue;
        }
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++current;
    }
    // The last line has no newline to close it, so it is compared here.
    longest = current > longest ? current : longest;
}

} // namespace

void Text::SetText(std::string value)
{
    if (value == text) return;
    text = std::move(value);
    SetLayoutDirty();
}

void Text::SetFontSize(int value)
{
    const int size = value < 0 ? 0 : value;
    if (size == fontSize) return;
    fontSize = size;
    SetLayoutDirty();
}

void Text::SetLineSpacing(float value)
{
    lineSpacing = std::isfinite(value) ? value : 1.0f;
    SetLayoutDirty();
}

float Text::PreferredWidth() const
{
    size_t longest = 0;
    size_t lines = 0;
    Measure(text, longest, lines);
    // Ten characters at size 14 give 10 * 14 * 0.55 = 77.
    return static_cast<float>(longest) * static_cast<float>(fontSize) * CHARACTER_WIDTH;
}

float Text::PreferredHeight() const
{
    size_t longest = 0;
    size_t lines = 0;
    Measure(text, longest, lines);
    const float height = static_cast<float>(lines) * static_cast<float>(fontSize) * lineSpacing;
    // A negative line spacing gives 0, and so does NaN, since its comparison fails.
    return height > 0.0f ? height : 0.0f;
}

} // namespace engine
