#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine
{

/// A key or button the game can ask about. The names below are also the names scripts and settings use.
enum class KeyCode : uint8_t
{
    /// No key.
    None,
    /// Letter keys.
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    /// The number row.
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    /// The number pad.
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    /// Editing and navigation keys.
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    /// Modifiers.
    LeftShift,
    RightShift,
    LeftControl,
    /// Function keys.
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    /// Primary and secondary pointer buttons.
    Mouse0,
    Mouse1,
};

/// How many key codes there are (None included); every KeyCode is below this.
constexpr std::size_t KEY_CODE_COUNT = static_cast<std::size_t>(KeyCode::Mouse1) + 1;

/// The key's name, spelled exactly as its enumerator ("A", "Space", "Keypad0"); empty for invalid values.
std::string_view KeyCodeName(KeyCode key);
/// Finds a key by its exact, case-sensitive name; false (key untouched) when there is none.
bool KeyCodeFromName(std::string_view name, KeyCode& key);

} // namespace engine
