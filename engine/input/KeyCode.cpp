/*
 * Translates between KeyCode values and their names through one table: KeyCodeName indexes it by
 * value, and KeyCodeFromName searches it and turns the position back into a key.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine
{

namespace
{

// In enumerator order, so a key's value indexes its name.
constexpr std::array<std::string_view, KEY_CODE_COUNT> NAMES = {
    "None",      "A",          "B",           "C",       "D",       "E",         "F",         "G",
    "H",         "I",          "J",           "K",       "L",       "M",         "N",         "O",
    "P",         "Q",          "R",           "S",       "T",       "U",         "V",         "W",
    "X",         "Y",          "Z",           "Alpha0",  "Alpha1",  "Alpha2",    "Alpha3",    "Alpha4",
    "Alpha5",    "Alpha6",     "Alpha7",      "Alpha8",  "Alpha9",  "Keypad0",   "Keypad1",   "Keypad2",
    "Keypad3",   "Keypad4",    "Keypad5",     "Keypad6", "Keypad7", "Keypad8",   "Keypad9",   "Space",
    "Escape",    "Return",     "Backspace",   "Tab",     "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "F1",      "F2",      "F3",        "F4",        "F5",
    "F6",        "F7",         "F8",          "F9",      "F10",     "F11",       "F12",       "Mouse0",
    "Mouse1",
};
// A forgotten name leaves the last slot empty and fails here. Only the last entry is compared, so
// the order of the others has to be kept by hand when the enum changes.
static_assert(NAMES.back() == "Mouse1", "every key needs its name, in order");

} // namespace

// The view points at a string literal and stays valid for the whole run.
std::string_view KeyCodeName(KeyCode key)
{
    const auto index = static_cast<std::size_t>(key);
    return index < NAMES.size() ? NAMES[index] : std::string_view();
}

bool KeyCodeFromName(std::string_view name, KeyCode& key)
{
    // Starts at 0, so "None" counts as found; a caller that needs a real key checks for it, as
    // ParseLine does.
    for (std::size_t i = 0; i < NAMES.size(); ++i)
    {
        if (NAMES[i] == name)
        {
            key = static_cast<KeyCode>(i);
            return true;
        }
    }
    return false;
}

} // namespace engine
