/*
 * Pins the numeric behaviour of float colours, their packed byte form and their HTML text form,
 * which meet in the conversions between them. Many expected colours are built from bytes, so a
 * parsed colour is compared with what unpacking those bytes gives. Float channels go through one
 * helper with a tolerance, while packed values and text are compared exactly. The parse tests
 * check both the returned flag and what is left in the output colour.
 */
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace engine;

namespace
{

// A tolerance of 0 demands equal values, since EXPECT_NEAR accepts a difference equal to its
// bound. The default of 1e-6 is far below one byte step (1/255, about 0.0039), so neighbouring
// byte colours cannot pass for each other.
void ExpectColorNear(const Color& actual, const Color& expected, float tolerance = 1e-6f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Takes ints so that the tables can use plain literals. The casts keep only the low eight bits, so
// arguments must lie in 0 to 255; 256 would silently become 0.
Color FromBytes(int r, int g, int b, int a = 255)
{
    return static_cast<Color>(Color32(static_cast<uint8_t>(r), static_cast<uint8_t>(g),
                                      static_cast<uint8_t>(b), static_cast<uint8_t>(a)));
}

TEST(ColorBasics, DefaultIsTransparentAndChannelsDefaultToOpaque)
{
    ExpectColorNear(Color(), Color(0.0f, 0.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
    ExpectColorNear(Color::Clear, Color(0.0f, 0.0f, 0.0f, 0.0f), 0.0f);
    ExpectColorNear(Color::Black, Color(0.0f, 0.0f, 0.0f, 1.0f), 0.0f);
    ExpectColorNear(Color::Gray, Color(0.5f, 0.5f, 0.5f, 1.0f), 0.0f);
    // The stock yellow is the warm one, not pure (1, 1, 0).
    ExpectColorNear(Color::Yellow, Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
    EXPECT_EQ(Color32(Color::Yellow), Color32(255, 235, 4, 255));
}

TEST(ColorBasics, OperatorsAndLerp)
{
    ExpectColorNear(Color(0.1f, 0.2f, 0.3f, 0.4f) + Color(0.1f, 0.1f, 0.1f, 0.1f),
                    Color(0.2f, 0.3f, 0.4f, 0.5f));
    ExpectColorNear(Color::White * Color(0.5f, 0.25f, 1.0f, 0.5f), Color(0.5f, 0.25f, 1.0f, 0.5f));
    // The scalar scales alpha as well, so opaque white times 0.5 is half transparent.
    ExpectColorNear(Color::White * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    ExpectColorNear(Color::White / 4.0f, Color(0.25f, 0.25f, 0.25f, 0.25f));
    ExpectColorNear(Color::Lerp(Color::Black, Color::White, 0.25f), Color(0.25f, 0.25f, 0.25f, 1.0f));
    // Factors outside 0 to 1 stop at the ends. LerpUnclamped below runs past them: 0 + 2 * 0.5 = 1
    // in the colour channels.
    ExpectColorNear(Color::Lerp(Color::Black, Color::White, 3.0f), Color::White);
    ExpectColorNear(Color::Lerp(Color::Black, Color::White, -3.0f), Color::Black);
    ExpectColorNear(Color::LerpUnclamped(Color::Black, Color::Gray, 2.0f), Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.0f) == Color::Gray);
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.51f, 1.0f) != Color::Gray);
    EXPECT_NEAR(Color::White.Grayscale(), 1.0f, 1e-6f);
    EXPECT_EQ(Color(0.2f, 0.9f, 0.4f).MaxColorComponent(), 0.9f);
    EXPECT_EQ(Color(1.0f, 0.5f, 0.0f, 1.0f).ToString(), "RGBA(1.000, 0.500, 0.000, 1.000)");
}

TEST(Color32Packing, ClampsScalesAndRoundsHalfToEven)
{
    // A channel value whose scaled value is exactly 2.5: half-even gives 2 where rounding half up would
    // give 3.
    const float twoAndAHalf = 0.00980392192f;
    // The product has to be exactly 2.5 in float; otherwise the table row using it would not be a
    // tie and would prove nothing about the rounding rule.
    ASSERT_EQ(twoAndAHalf * 255.0f, 2.5f);
    struct Case
    {
        float channel;
        uint8_t expected;
    };
    const Case cases[] = {
        {0.5f, 128}, // 127.5 rounds to the even 128
        {twoAndAHalf, 2},
        {0.0f, 0},
        {1.0f, 255},
        {0.25f, 64},  // 63.75
        {0.75f, 191}, // 191.25
        {1.5f, 255},
        {-0.2f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
    };
    for (const Case& c : cases)
    {
        // One value fills all four channels, so a channel packed by a different rule, alpha
        // included, breaks the comparison.
        const Color32 packed{Color(c.channel, c.channel, c.channel, c.channel)};
        EXPECT_EQ(packed, Color32(c.expected, c.expected, c.expected, c.expected)) << "channel " << c.channel;
    }
    // Different values per channel catch swapped channels, which the uniform table cannot.
    EXPECT_EQ(Color32(Color(1.0f, 0.0f, 0.5f, 0.25f)), Color32(255, 0, 128, 64));
}

TEST(Color32Packing, EveryByteSurvivesTheRoundTrip)
{
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int value = 0; value < 256; ++value)
    {
        const auto byte = static_cast<uint8_t>(value);
        const Color32 original{byte, byte, byte, byte};
        const Color unpacked = static_cast<Color>(original);
        EXPECT_FLOAT_EQ(unpacked.r, value / 255.0f);
        EXPECT_EQ(Color32(unpacked), original) << "byte " << value;
    }
}

TEST(Color32Packing, LerpTruncatesAndClamps)
{
    // The byte lerp drops the fraction: half of 255 is 127.5 and gives 127, half of 3 is 1.5 and
    // gives 1. Packing from floats differs, turning 127.5 into 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 10, 3), 0.5f), Color32(127, 127, 5, 1));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 255, 255, 255), 7.0f),
              Color32(255, 255, 255, 255));
    EXPECT_EQ(Color32::Lerp(Color32(10, 0, 0, 0), Color32(0, 0, 0, 0), -1.0f), Color32(10, 0, 0, 0));
    EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
}

struct ParseCase
{
    const char* text;
    Color expected;
};

TEST(ColorUtilityParse, AcceptsHexFormsAndNames)
{
    // Short forms double each digit, so F80 reads as FF8800 with green 136, and a missing alpha
    // means 255. The names have values of their own: "yellow" is 255, 255, 0, unlike
    // Color::Yellow.
    const ParseCase cases[] = {
        {"#FF0000", Color::Red},
        {"#ff8000", FromBytes(255, 128, 0)},
        {"#00FF0080", FromBytes(0, 255, 0, 128)},
        {"#F80", FromBytes(255, 136, 0)},
        {"#f808", FromBytes(255, 136, 0, 136)},
        {"#000", Color::Black},
        {"#FFFFFFFF", Color::White},
        {"#12345600", FromBytes(0x12, 0x34, 0x56, 0)},
        {"red", Color::Red},
        {"RED", Color::Red},
        {"LightBlue", FromBytes(0xAD, 0xD8, 0xE6)},
        {"yellow", FromBytes(255, 255, 0)},
        {"grey", FromBytes(128, 128, 128)},
        {"gray", FromBytes(128, 128, 128)},
        {"darkblue", FromBytes(0, 0, 0xA0)},
        {"orange", FromBytes(255, 165, 0)},
    };
    for (const ParseCase& c : cases)
    {
        Color color;
        EXPECT_TRUE(ColorUtility::TryParseHtmlString(c.text, color)) << c.text;
        ExpectColorNear(color, c.expected);
    }
}

TEST(ColorUtilityParse, RejectsMalformedTextAndClearsTheResult)
{
    // Besides wrong lengths, the list holds things a lenient number parser might accept, such as a
    // sign, a space or a 0x prefix. "re" is only the start of a name, and "clear" is a Color
    // constant but not a name the parser knows.
    const char* cases[] = {"",         "#",       "#12",    "#12345",   "#1234567", "#123456789",
                           "#GG0000",  "#FF00 0", "FF0000", "redd",     " red",     "#FF0000 ",
                           "##FF0000", "#-F0000", "re",     "0x00FF00", "#+1234",   "clear"};
    for (const char* text : cases)
    {
        // Starts as White so that a parser leaving its output alone on failure is caught; a
        // default Color already equals Clear.
        Color color = Color::White;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << '"' << text << '"';
        ExpectColorNear(color, Color::Clear, 0.0f);
    }
}

TEST(ColorUtilityFormat, UppercaseHexWithoutHash)
{
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1.0f, 0.5f, 0.0f)), "FF8000");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1.0f, 0.5f, 0.0f, 0.5f)), "FF800080");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(0.0f, 0.0f, 0.0f, 0.0f)), "00000000");
    // Channels are clamped first, so 2 gives FF and -1 gives 00. 0.0039215 * 255 is just under 1
    // and must round to 01, not truncate to 00.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2.0f, -1.0f, 0.0039215f)), "FF0001");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(FromBytes(0xAB, 0xCD, 0xEF, 0x12)), "ABCDEF12");

    Color parsed;
    const Color original = FromBytes(12, 200, 99, 17);
    // The formatter leaves out the hash that the parser insists on, so it is put back here.
    ASSERT_TRUE(ColorUtility::TryParseHtmlString("#" + ColorUtility::ToHtmlStringRGBA(original), parsed));
    ExpectColorNear(parsed, original);
}

} // namespace
