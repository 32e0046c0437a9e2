/*
 * Keeps a string within a character limit and mirrors it to a text component. Both text setters
 * cut the value in Limited before storing it and then call Show; of the two, only SetText raises
 * the change event, after the shown text is updated.
 */
#include "engine/ui/InputField.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine
{

SILK_REGISTER_COMPONENT(InputField);

std::string InputField::Limited(const std::string& value) const
{
    if (characterLimit <= 0) return value;
    // Count characters, not bytes: never cut a UTF-8 sequence in half.
    int count = 0;
    for (size_t i = 0; i < value.size(); ++i)
    {
        // Continuation bytes have the form 10xxxxxx and belong to the character before them. The
        // cut therefore falls on a lead byte: limit 2 on "aéb" cuts at byte 3.
        if ((static_cast<unsigned char>(value[i]) & 0xC0u) == 0x80u) continue;
        if (count == characterLimit) return value.substr(0, i);
        ++count;
    }
    return value;
}

void InputField::SetText(const std::string& value)
{
    std::string limited = Limited(value);
    if (limited == text) return;
    text = std::move(limited);
    Show();
    onValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(const std::string& value)
{
    text = Limited(value);
    Show();
}

void InputField::SetCharacterLimit(int value)
{
    characterLimit = value < 0 ? 0 : value;
    // Passing the member itself works because SetText compares and stores a separate copy;
    // listeners hear of it only if the cut changed the text.
    SetText(text);
}

void InputField::SetTextComponent(Text* value)
{
    textComponent = Handle<Text>(value);
    Show();
}

void InputField::Show()
{
    if (Text* shown = textComponent.Get()) shown->SetText(text);
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    // Fields can fill text without going through a setter, so the component is brought up to date
    // here.
    Show();
}

} // namespace engine
