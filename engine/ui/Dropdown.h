#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine
{

/// One entry of a drop-down.
struct DropdownOption
{
    /// The entry's text.
    std::string text;
    /// The entry's sprite (may be empty).
    std::string image;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("text", text);
        v("image", image);
    }
};

/// A choice of one entry from a list. The caption shows the chosen entry. A tap opens (or closes) the list;
/// headless the open list is a state (IsExpanded) and Select stands for a tap on one of its entries.
class Dropdown final : public Selectable, public IPointerClickHandler
{
    SILK_TYPE(Dropdown)

    /// The entries.
    const std::vector<DropdownOption>& Options() const { return options; }
    /// Removes every entry; the value goes back to 0.
    void ClearOptions();
    /// Adds entries by text.
    void AddOptions(const std::vector<std::string>& texts);
    /// Adds entries.
    void AddOptions(const std::vector<DropdownOption>& entries);
    /// The text of entry index, or empty when out of range.
    std::string OptionText(int index) const;

    /// The index of the chosen entry.
    int Value() const { return value; }
    /// Chooses an entry, clamped to the entries; ignored with no entries; a change raises OnValueChanged.
    void SetValue(int index);
    /// Chooses an entry without raising anything.
    void SetValueWithoutNotify(int index);
    /// Raised with the new index when the choice changes.
    Event<int>& OnValueChanged() { return onValueChanged; }
    /// Puts the caption in step with the chosen entry.
    void RefreshShownValue();

    /// The caption text.
    Text* CaptionText() const { return captionText.Get(); }
    /// Sets the caption text.
    void SetCaptionText(Text* value);
    /// The caption image.
    Image* CaptionImage() const { return captionImage.Get(); }
    /// Sets the caption image.
    void SetCaptionImage(Image* value);

    /// Whether the list is open.
    bool IsExpanded() const { return expanded; }
    /// Opens the list (when usable).
    void Show();
    /// Closes the list.
    void Hide() { expanded = false; }
    /// Chooses an entry as a tap on the open list would, and closes it.
    void Select(int index);

    /// A tap opens or closes the list when usable.
    void OnPointerClick(PointerEventData& data) override;
    /// Shows the chosen entry.
    void OnEnable() override;
    /// Closes the list.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        SelectableFields(v);
        v("captionText", captionText);
        v("captionImage", captionImage);
        v("options", options);
        v("value", value);
    }

private:
    void Set(int index, bool notify);

    Handle<Text> captionText;
    Handle<Image> captionImage;
    std::vector<DropdownOption> options;
    int value = 0;
    bool expanded = false;
    Event<int> onValueChanged;
};

} // namespace engine
