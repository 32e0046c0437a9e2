#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"

#include <string>

namespace engine
{

/// Bold and italic.
enum class FontStyle : int
{
    /// Plain.
    Normal = 0,
    /// Bold.
    Bold = 1,
    /// Italic.
    Italic = 2,
    /// Bold and italic.
    BoldAndItalic = 3,
};

/// A string drawn in the element's rectangle. Headless nothing is measured for real: for layouts the
/// preferred size is an estimate from the character count (CHARACTER_WIDTH x font size per character of the
/// longest line, font size x line spacing per line).
class Text final : public Graphic, public ILayoutElement
{
    SILK_TYPE(Text)

    /// Estimated advance of one character, as a fraction of the font size.
    static constexpr float CHARACTER_WIDTH = 0.55f;

    /// The string.
    const std::string& GetText() const { return text; }
    /// Sets the string.
    void SetText(std::string value);
    /// The font's name (the front-end resolves it).
    const std::string& Font() const { return font; }
    /// Sets the font.
    void SetFont(std::string value) { font = std::move(value); }
    /// The font size in canvas units.
    int FontSize() const { return fontSize; }
    /// Sets the font size (negative values count as 0).
    void SetFontSize(int value);
    /// Bold and italic.
    FontStyle Style() const { return fontStyle; }
    /// Sets bold and italic.
    void SetStyle(FontStyle value) { fontStyle = value; }
    /// Where the text sits in the rectangle.
    TextAnchor Alignment() const { return alignment; }
    /// Sets where the text sits.
    void SetAlignment(TextAnchor value) { alignment = value; }
    /// Line height as a multiple of the font size.
    float LineSpacing() const { return lineSpacing; }
    /// Sets the line height.
    void SetLineSpacing(float value);

    /// The estimated width of the longest line.
    float PreferredWidth() const override;
    /// The estimated height of all lines.
    float PreferredHeight() const override;
    /// Texts never stretch on their own.
    float MinWidth() const override { return 0.0f; }
    /// Texts never stretch on their own.
    float MinHeight() const override { return 0.0f; }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("text", text);
        GraphicFields(v);
        v("font", font);
        v("fontSize", fontSize);
        v("fontStyle", fontStyle);
        v("alignment", alignment);
        v("lineSpacing", lineSpacing);
    }

    /// A text's default colour is a dark grey.
    Text() { color = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

private:
    std::string text;
    std::string font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
};

} // namespace engine
