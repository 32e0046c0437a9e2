/*
 * Checks the mapping between key codes and their names in both directions. One test walks the
 * whole range below KEY_CODE_COUNT, so a key added without a name or with a name already taken
 * fails there. The others pin down chosen spellings and the behaviour for input that matches
 * nothing.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using engine::KeyCode;

TEST(KeyCode, EveryKeyRoundTripsThroughItsUniqueName)
{
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < engine::KEY_CODE_COUNT; ++i)
    {
        const auto key = static_cast<KeyCode>(i);
        const std::string_view name = engine::KeyCodeName(key);
        ASSERT_FALSE(name.empty()) << i;
        EXPECT_TRUE(seen.insert(name).second) << "duplicate name " << name;
        // Starts as None, so a lookup that reports success without setting the key fails for the
        // other keys.
        KeyCode back = KeyCode::None;
        ASSERT_TRUE(engine::KeyCodeFromName(name, back)) << name;
        EXPECT_EQ(back, key) << name;
    }
}

TEST(KeyCode, NamesAreSpelledLikeTheEnumerators)
{
    // Written out by hand, because the round trip above would still pass if two keys had their
    // names swapped.
    const std::pair<KeyCode, const char*> cases[] = {
        {KeyCode::None, "None"},
        {KeyCode::A, "A"},
        {KeyCode::Z, "Z"},
        {KeyCode::Alpha0, "Alpha0"},
        {KeyCode::Alpha9, "Alpha9"},
        {KeyCode::Keypad0, "Keypad0"},
        {KeyCode::Keypad9, "Keypad9"},
        {KeyCode::Space, "Space"},
        {KeyCode::Escape, "Escape"},
        {KeyCode::Return, "Return"},
        {KeyCode::Backspace, "Backspace"},
        {KeyCode::Tab, "Tab"},
        {KeyCode::UpArrow, "UpArrow"},
        {KeyCode::RightArrow, "RightArrow"},
        {KeyCode::LeftShift, "LeftShift"},
        {KeyCode::RightShift, "RightShift"},
        {KeyCode::LeftControl, "LeftControl"},
        {KeyCode::F1, "F1"},
        {KeyCode::F12, "F12"},
        {KeyCode::Mouse0, "Mouse0"},
        {KeyCode::Mouse1, "Mouse1"},
    };
    for (const auto& [key, name] : cases)
        EXPECT_EQ(engine::KeyCodeName(key), name);
}

TEST(KeyCode, LookupIsExactAndLeavesTheKeyAloneOnFailure)
{
    // Near misses in case, surrounding spaces and number range, plus the empty string. None may
    // match by prefix or after trimming.
    for (const char* bad : {"a", "space", "", " A", "A ", "Keypad10", "F13", "Alpha", "Mouse2"})
    {
        // Preset to a real key other than None, so a failed lookup that resets its output is
        // noticed.
        KeyCode key = KeyCode::Tab;
        EXPECT_FALSE(engine::KeyCodeFromName(bad, key)) << "'" << bad << "'";
        EXPECT_EQ(key, KeyCode::Tab);
    }
    // The count itself is the first value past the last key. Values out of range must give an
    // empty name rather than read beyond the names.
    EXPECT_TRUE(engine::KeyCodeName(static_cast<KeyCode>(engine::KEY_CODE_COUNT)).empty());
    EXPECT_TRUE(engine::KeyCodeName(static_cast<KeyCode>(255)).empty());
}
