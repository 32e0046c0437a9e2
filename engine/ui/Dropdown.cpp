/*
 * Keeps a list of options, the index of the chosen one and an open flag, and mirrors the choice
 * into an optional caption text and image. Both value setters and Select end in Set, which clamps,
 * stores, refreshes the caption and then may raise the event. Clicks only toggle the open flag.
 */
#include "engine/ui/Dropdown.h"
#include "engine/scene/ComponentRegistry.h"

#include <limits>

namespace engine
{

SILK_REGISTER_COMPONENT(Dropdown);

// Resets the choice to 0 without raising onValueChanged.
void Dropdown::ClearOptions()
{
    options.clear();
    value = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        options.push_back({text, std::string()});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& entries)
{
    options.insert(options.end(), entries.begin(), entries.end());
    RefreshShownValue();
}

std::string Dropdown::OptionText(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= options.size()) return std::string();
    return options[static_cast<size_t>(index)].text;
}

void Dropdown::Set(int index, bool notify)
{
    if (options.empty()) return;
    constexpr size_t MOST = static_cast<size_t>(std::numeric_limits<int>::max());
    const int last =
        options.size() > MOST ? std::numeric_limits<int>::max() : static_cast<int>(options.size()) - 1;
    // With four options, -3 becomes 0 and 9 becomes 3.
    const int clamped = index < 0 ? 0 : (index > last ? last : index);
    // Compared after clamping, so choosing the current option again raises no event.
    if (clamped == value) return;
    value = clamped;
    RefreshShownValue();
    // Raised last, so handlers find the value and caption already updated.
    if (notify) onValueChanged.Raise(value);
}

void Dropdown::SetValue(int index)
{
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index)
{
    Set(index, false);
}

void Dropdown::RefreshShownValue()
{
    const bool any = !options.empty() && value >= 0;
    // Clamps for display only and leaves value as it is: a value of 5 with three options shows
    // option 2.
    const size_t index =
        any ? (static_cast<size_t>(value) < options.size() ? static_cast<size_t>(value) : options.size() - 1)
            : 0;
    if (Text* caption = captionText.Get()) caption->SetText(any ? options[index].text : std::string());
    if (Image* image = captionImage.Get())
    {
        image->SetSprite(any ? options[index].image : std::string());
        // An option without an image switches the Image off instead of leaving it drawn with no
        // sprite.
        image->SetEnabled(any && !options[index].image.empty());
    }
}

void Dropdown::SetCaptionText(Text* input)
{
    captionText = Handle<Text>(input);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* input)
{
    captionImage = Handle<Image>(input);
    RefreshShownValue();
}

void Dropdown::Show()
{
    if (IsInteractable()) expanded = true;
}

void Dropdown::Select(int index)
{
    // Closes even when the picked option was already current.
    SetValue(index);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& data)
{
    if (data.button != PointerButton::Left || !IsInteractable()) return;
    if (expanded)
        Hide();
    else
        Show();
}

void Dropdown::OnEnable()
{
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable()
{
    Selectable::OnDisable();
    // Cleared so that the dropdown is closed when it is enabled again.
    expanded = false;
}

} // namespace engine
