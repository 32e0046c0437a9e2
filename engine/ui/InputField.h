#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine
{

/// A text the player can type. Headless there is no keyboard: code (and tools) set the text, and the shown
/// text component follows it.
class InputField final : public Selectable
{
    SILK_TYPE(InputField)

    /// The text typed so far.
    const std::string& GetText() const { return text; }
    /// Sets the text (cut to the character limit); a change raises OnValueChanged.
    void SetText(const std::string& value);
    /// Sets the text without raising anything.
    void SetTextWithoutNotify(const std::string& value);
    /// Raised with the text when it changes.
    Event<const std::string&>& OnValueChanged() { return onValueChanged; }
    /// Raised with the text when editing ends.
    Event<const std::string&>& OnEndEdit() { return onEndEdit; }
    /// Ends editing (as the keyboard's done key would): raises OnEndEdit.
    void EndEdit() { onEndEdit.Raise(text); }

    /// The most characters the text may hold (0: no limit).
    int CharacterLimit() const { return characterLimit; }
    /// Sets the limit (negative counts as 0) and cuts the text to it.
    void SetCharacterLimit(int value);
    /// The text component that shows the text.
    Text* TextComponent() const { return textComponent.Get(); }
    /// Sets the text component.
    void SetTextComponent(Text* value);

    /// Shows the text.
    void OnEnable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        SelectableFields(v);
        v("text", text);
        v("characterLimit", characterLimit);
        v("textComponent", textComponent);
    }

private:
    std::string Limited(const std::string& value) const;
    void Show();

    std::string text;
    int characterLimit = 0;
    Handle<Text> textComponent;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
};

} // namespace engine
