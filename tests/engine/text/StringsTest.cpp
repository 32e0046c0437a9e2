/*
 * The string helpers are checked on small literals, with the weight on edge cases: empty text,
 * empty separators or patterns, and UTF-8 bytes that the ASCII-only functions must pass through
 * unchanged.
 */
#include "engine/text/Strings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Pieces = std::vector<std::string>;

namespace
{

TEST(Strings, SplitKeepsOrDropsEmptyPieces)
{
    EXPECT_EQ(engine::Split("a,b,,c", ','), (Pieces{"a", "b", "", "c"}));
    EXPECT_EQ(engine::Split("a,b,,c,", ',', true), (Pieces{"a", "b", "c"}));
    // Empty text still counts as one empty piece; dropping empty pieces then leaves no pieces at
    // all.
    EXPECT_EQ(engine::Split("", ','), (Pieces{""}));
    EXPECT_EQ(engine::Split("", ',', true), (Pieces{}));
    EXPECT_EQ(engine::Split(",", ','), (Pieces{"", ""}));
    EXPECT_EQ(engine::Split("key::value::", "::"), (Pieces{"key", "value", ""}));
    EXPECT_EQ(engine::Split("abc", ""), (Pieces{"abc"}));
    // UTF-8 encodes these characters in bytes of 0x80 and up, none of which can equal the
    // separator.
    EXPECT_EQ(engine::Split("蜘蛛|网", '|'), (Pieces{"蜘蛛", "网"}));
}

TEST(Strings, JoinIsTheInverseOfSplit)
{
    // This holds only while empty pieces are kept: "a,b,,c" without its empty piece would join to
    // "a,b,c".
    for (const char* text : {"a,b,,c", "", ",", "one"})
        EXPECT_EQ(engine::Join(engine::Split(text, ','), ","), text);
    EXPECT_EQ(engine::Join(std::vector<std::string_view>{"x", "y"}, " - "), "x - y");
    EXPECT_EQ(engine::Join(Pieces{}, ","), "");
}

TEST(Strings, TrimDropsAsciiWhitespaceOnly)
{
    EXPECT_EQ(engine::Trim(" \t\r\n x y \v\f"), "x y");
    EXPECT_EQ(engine::Trim("   "), "");
    EXPECT_EQ(engine::TrimStart("  x  "), "x  ");
    EXPECT_EQ(engine::TrimEnd("  x  "), "  x");
    EXPECT_EQ(engine::TrimView("\xE3\x80\x80x"), "\xE3\x80\x80x"); // a wide space is not ASCII
}

TEST(Strings, SearchAndReplace)
{
    EXPECT_TRUE(engine::StartsWith("silk_gate", "silk"));
    EXPECT_FALSE(engine::StartsWith("si", "silk"));
    EXPECT_TRUE(engine::EndsWith("gate.json", ".json"));
    EXPECT_FALSE(engine::EndsWith("json", ".json"));
    EXPECT_TRUE(engine::Contains("abc", ""));
    EXPECT_TRUE(engine::Contains("abc", 'b'));
    EXPECT_FALSE(engine::Contains("abc", "cb"));
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third stays.
    EXPECT_EQ(engine::Replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(engine::Replace("a.b.c", ".", "::"), "a::b::c");
    EXPECT_EQ(engine::Replace("abc", "", "x"), "abc");
    EXPECT_EQ(engine::Replace("abab", "ab", ""), "");
}

TEST(Strings, AsciiCaseLeavesOtherBytesAlone)
{
    EXPECT_EQ(engine::ToLowerAscii("Silk-GATE_9 蜘蛛"), "silk-gate_9 蜘蛛");
    EXPECT_EQ(engine::ToUpperAscii("Silk-gate_9 蜘蛛"), "SILK-GATE_9 蜘蛛");
    EXPECT_TRUE(engine::EqualsIgnoreCaseAscii("QueenNest", "queennest"));
    EXPECT_FALSE(engine::EqualsIgnoreCaseAscii("queen", "queen "));
    // '@' is 0x40 and '`' is 0x60, the same 0x20 apart as the two cases of a letter, so ignoring
    // that bit blindly would make them equal.
    EXPECT_FALSE(engine::EqualsIgnoreCaseAscii("a@", "a`")); // neighbours of the letter ranges
}

} // namespace
