/*
 * Tables of inputs and expected results pin down how numbers become text and how text is read
 * back. The loop over a table streams the input into the failure message, so a failing row names
 * itself. The int and floating-point parser tables start from a marker in the output: a refused
 * text must return false and leave that marker alone. FloatToString and TryParseDouble are also
 * chained, so a change to one can fail a test of the other.
 */
#include "engine/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace
{

struct ConvertCase
{
    double value;
    const char* expected;
};

TEST(ConvertFloat, CompactsAndRoundsHalfToEvenOnTheExactValue)
{
    // The suffix is chosen before rounding: 999999 is below a million, so it becomes 999.999
    // thousands and prints as "1000K", not "1M". Negative values get no suffix, and one that
    // rounds to zero loses its sign.
    const ConvertCase cases[] = {
        {12, "12"},       {0, "0"},          {0.5, "0.5"},    {0.125, "0.12"}, // exact tie, 2 is even
        {0.375, "0.38"},                                                       // exact tie, 8 is even
        {0.135, "0.14"},                     // the double is slightly above the tie
        {2.675, "2.67"},                     // the double is slightly below the tie
        {0.001, "0"},     {999.999, "1000"}, // rounds up at 2 decimals but stays in the plain range
        {1000, "1K"},     {1234, "1.2K"},    {1250, "1.2K"},  {1350, "1.4K"},    {1450, "1.4K"},
        {1550, "1.6K"},   {999999, "1000K"}, {1000000, "1M"}, {2500000, "2.5M"}, {2450000, "2.4M"},
        {-1250, "-1250"}, {-0.001, "0"},     {-3.5, "-3.5"},  {-2500000, "-2500000"}, {-0.125, "-0.12"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::ConvertFloat(c.value), c.expected) << c.value;
}

TEST(FloatToString, ShortestRoundTripWithPointDecimal)
{
    const ConvertCase cases[] = {
        {0.1, "0.1"},    {12, "12"},
        {-2.5, "-2.5"},  {1.0 / 3.0, "0.3333333333333333"},
        {1e20, "1E+20"}, {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::FloatToString(c.value), c.expected) << c.value;

    // Every text reads back as the same double.
    for (double v : {0.1, 1.0 / 3.0, 123.456, 1e-300, 6.02214076e23, 0.30000000000000004})
    {
        double back = 0.0;
        // Asserted, because `back` means nothing after a failed parse. 0.30000000000000004 needs
        // all 17 digits; with fewer it would read back as 0.3.
        ASSERT_TRUE(engine::TryParseDouble(engine::FloatToString(v), back)) << v;
        EXPECT_EQ(back, v);
    }
}

struct IntCase
{
    const char* text;
    bool ok;
    // Read only when ok is true.
    int value;
};

TEST(TryParseInt, AcceptsOnlyBlankPaddedDecimalIntegersInRange)
{
    // The smallest int is written as -2147483647 - 1 because the literal 2147483648 does not fit
    // an int, so negating it would not give an int.
    const IntCase cases[] = {
        {"-5", true, -5},
        {" 7 ", true, 7},
        {"\t12\t", true, 12},
        {"+3", true, 3},
        {"007", true, 7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"7.5", false, 0},
        {"abc", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"- 5", false, 0},
        {"1 2", false, 0},
        {"5x", false, 0},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases)
    {
        // No row parses to 4242, so an unwanted write would show.
        int out = 4242;
        EXPECT_EQ(engine::TryParseInt(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : 4242) << '"' << c.text << '"';
    }
}

TEST(TryParseInt64, CoversTheWholeRange)
{
    int64_t out = 0;
    // Both ends of the range are accepted and the next value beyond either is refused, so overflow
    // has to be noticed and not wrapped.
    EXPECT_TRUE(engine::TryParseInt64("-9223372036854775808", out));
    EXPECT_EQ(out, std::numeric_limits<int64_t>::min());
    EXPECT_TRUE(engine::TryParseInt64("9223372036854775807", out));
    EXPECT_EQ(out, std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(engine::TryParseInt64("9223372036854775808", out));
    EXPECT_FALSE(engine::TryParseInt64("-9223372036854775809", out));
}

struct FloatCase
{
    const char* text;
    bool ok;
    double value;
};

TEST(TryParseFloat, ParsesFiniteCFormNumbers)
{
    const FloatCase cases[] = {
        {"1.5", true, 1.5}, {" -2.25 ", true, -2.25}, {"+4", true, 4},   {"1e3", true, 1000},
        {".5", true, 0.5},  {"inf", false, 0},        {"nan", false, 0}, {"1,5", false, 0},
        {"", false, 0},     {"1.5f", false, 0},       {"+-1", false, 0}, {"1e400", false, 0},
        {"0x10", false, 0}, {"--1", false, 0},
    };
    for (const auto& c : cases)
    {
        double d = -7.0;
        EXPECT_EQ(engine::TryParseDouble(c.text, d), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(d, c.ok ? c.value : -7.0) << '"' << c.text << '"';
        float f = -7.0f;
        EXPECT_EQ(engine::TryParseFloat(c.text, f), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(f, c.ok ? static_cast<float>(c.value) : -7.0f) << '"' << c.text << '"';
    }
    float f = 0.0f;
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so the float parser
    // needs a range check of its own.
    EXPECT_FALSE(engine::TryParseFloat("1e39", f)) << "beyond the float range";
}

TEST(BoolText, UsesCapitalisedWords)
{
    EXPECT_STREQ(engine::BoolText(true), "True");
    EXPECT_STREQ(engine::BoolText(false), "False");
}

} // namespace
