/*
 * Checks text formatting with numbered placeholders, mostly through tables of pattern, arguments
 * and expected text that one parameterized test runs. The tables cover everyday patterns, brace
 * and number syntax, and default texts at the ends of the numeric ranges. Separate tests cover
 * failure, which has two forms: Format hands a malformed pattern back unchanged and logs one
 * warning, while the Try functions return false, keep the output and can give a reason. A log
 * capture stands beside most calls, because the returned text alone cannot always show whether
 * formatting succeeded.
 */
#include "engine/text/Format.h"

#include "tests/support/QuietLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using engine::Format;
using engine::FormatArg;
using engine::FormatList;
using engine::LogLevel;

namespace
{

// One table row. The arguments are a vector, so rows with none, one or several share a type and go
// through the list form of the formatter. Pattern and expected text are bare pointers, which suits
// the string literals used below, as those live as long as the program; a temporary string's
// buffer would be gone before the test runs.
struct FormatCase
{
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
};

// Adds nothing of its own; it ties the parameter type to a name that the test body and the three
// tables below share. A new table needs another instantiation with a prefix not yet used, and no
// new test code.
class FormatTable : public ::testing::TestWithParam<FormatCase>
{
};

// Some rows are worth tracing. "{0:#,#,}" has a trailing comma that divides by 1000, so 1234567
// becomes 1234.567 and prints as "1,235". "{0:0.0;(0.0);zero}" with 0.01 rounds to zero first and
// therefore takes the third section. "{0:00.0E0}" asks for two digits before the point, so -1234
// becomes "-12.3E2". A value that rounds to zero loses its minus sign, as -0.001 does.
TEST_P(FormatTable, ProducesExpectedText)
{
    // Must exist before the formatting call, or a warning from it would not be counted.
    silk::test::QuietLog log;
    const FormatCase& c = GetParam();
    // Alignment counts characters, not UTF-8 bytes: "元" in a width of 3 gets two spaces although
    // it takes three bytes. A width too small for the text does not cut it, and a negative one
    // pads on the right. Hexadecimal works on 64 bits, so -1 prints sixteen digits even when
    // passed as an int.
    EXPECT_EQ(FormatList(c.pattern, c.args), c.expected) << "pattern " << c.pattern;
    // A failed pattern comes back as it was, so a row whose expected text equals its pattern would
    // pass the check above even on failure. The warning count tells the two apart.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "pattern " << c.pattern;
}

// The placeholders the game's texts use, with values chosen at the rounding edges.
INSTANTIATE_TEST_SUITE_P(
    GameTexts, FormatTable,
    ::testing::Values(FormatCase{"{0}", {5}, "5"}, FormatCase{"{0}_{1}_{2}", {"gate", 3, 2.5}, "gate_3_2.5"},
                      FormatCase{"{0}/{1}", {3, 10}, "3/10"}, FormatCase{"{1}/{0}", {3, 10}, "10/3"},
                      FormatCase{"{0}{0}", {"ab"}, "abab"}, FormatCase{"{0:00}", {5}, "05"},
                      FormatCase{"{0:00}", {123}, "123"}, FormatCase{"{0:00}", {-5}, "-05"},
                      FormatCase{"{0:00}", {5.5}, "06"}, FormatCase{"{0:00}", {4.5}, "05"},
                      FormatCase{"{1:00}", {"skip", 7}, "07"}, FormatCase{"{0:0.00}元", {2.5}, "2.50元"},
                      FormatCase{"{0:0.00}元", {1234}, "1234.00元"},
                      // Decided on the double's exact value: 2.675 is 2.67499999...
                      FormatCase{"{0:0.00}元", {2.675}, "2.67元"},
                      // 0.125 is exact, so this is a true tie and goes away from zero.
                      FormatCase{"{0:0.00}元", {0.125}, "0.13元"},
                      FormatCase{"{0:0.00}元", {-0.125}, "-0.13元"},
                      FormatCase{"{0:0.00}元", {-0.001}, "0.00元"},
                      FormatCase{"{0:0.00}元", {1.5f}, "1.50元"}, FormatCase{"{0:0.00}元", {0.999}, "1.00元"},
                      FormatCase{"{0:0.##}元", {2.5}, "2.5元"}, FormatCase{"{0:0.##}元", {3}, "3元"},
                      FormatCase{"{0:0.##}元", {2.999}, "3元"}, FormatCase{"{0:0.##}元", {0.125}, "0.13元"},
                      FormatCase{"{0:0.##}元", {0.001}, "0元"}, FormatCase{"{0}s", {1.5f}, "1.5s"},
                      FormatCase{"{0}s", {0.1f}, "0.1s"}, FormatCase{"{0}s", {0.1}, "0.1s"},
                      FormatCase{"{0}s", {30}, "30s"}, FormatCase{"x{0}", {true}, "xTrue"},
                      FormatCase{"x{0}", {false}, "xFalse"}, FormatCase{"{0:0.00}", {true}, "True"},
                      FormatCase{"{0:0.00}", {"text"}, "text"},
                      FormatCase{"no placeholders", {}, "no placeholders"}, FormatCase{"", {}, ""}));

// Braces, alignment and the less common number forms.
INSTANTIATE_TEST_SUITE_P(
    Syntax, FormatTable,
    ::testing::Values(FormatCase{"{{0}}", {1}, "{0}"}, FormatCase{"{{{0}}}", {5}, "{5}"},
                      FormatCase{"a}}b{{c", {}, "a}b{c"}, FormatCase{"[{0,5}]", {42}, "[   42]"},
                      FormatCase{"[{0,-5}]", {42}, "[42   ]"}, FormatCase{"[{0,2}]", {12345}, "[12345]"},
                      FormatCase{"[{0,4:0.0}]", {1.25}, "[ 1.3]"}, FormatCase{"[{0,3}]", {"元"}, "[  元]"},
                      FormatCase{"{0:D3}", {7}, "007"}, FormatCase{"{0:D3}", {-7}, "-007"},
                      FormatCase{"{0:D}", {1234}, "1234"}, FormatCase{"{0:F2}", {2.675}, "2.67"},
                      FormatCase{"{0:F1}", {0.25}, "0.3"}, FormatCase{"{0:F}", {3}, "3.00"},
                      FormatCase{"{0:F0}", {-0.4}, "0"}, FormatCase{"{0:N2}", {1234567.891}, "1,234,567.89"},
                      FormatCase{"{0:N0}", {999.5}, "1,000"}, FormatCase{"{0:N1}", {-1234.56}, "-1,234.6"},
                      FormatCase{"{0:0}", {2.5}, "3"}, FormatCase{"{0:0}", {-2.5}, "-3"},
                      FormatCase{"{0:#,##0}", {1234567}, "1,234,567"}, FormatCase{"{0:#,##0}", {12}, "12"},
                      FormatCase{"{0:#,##0}", {0}, "0"}, FormatCase{"{0:#,##0.00}", {-1234.5}, "-1,234.50"},
                      FormatCase{"{0:#.#}", {0.5}, ".5"}, FormatCase{"{0:#.#}", {12.34}, "12.3"},
                      FormatCase{"{0:#.#}", {0}, ""}, FormatCase{"{0:#,#,}", {1234567}, "1,235"},
                      FormatCase{"{0:0%}", {0.256}, "26%"}, FormatCase{"{0:Lv0}", {7}, "Lv7"},
                      FormatCase{"{0:'#'0}", {5}, "#5"}, FormatCase{"{0:\\#0}", {5}, "#5"},
                      FormatCase{"{0:+0;-0}", {3}, "+3"}, FormatCase{"{0:+0;-0}", {-3}, "-3"},
                      FormatCase{"{0:0;(0);zero}", {-4}, "(4)"}, FormatCase{"{0:0;(0);zero}", {0}, "zero"},
                      FormatCase{"{0:0.0;(0.0);zero}", {0.01}, "zero"}, FormatCase{"{0:X}", {255}, "FF"},
                      FormatCase{"{0:x4}", {255}, "00ff"}, FormatCase{"{0:X}", {-1}, "FFFFFFFFFFFFFFFF"},
                      FormatCase{"{0:E2}", {1234.5}, "1.23E+003"}, FormatCase{"{0:G3}", {1234.5}, "1.23E+03"},
                      FormatCase{"{0:G3}", {12.345}, "12.3"}, FormatCase{"{0:P1}", {0.1234}, "12.3 %"},
                      FormatCase{"{0:R}", {0.1}, "0.1"}, FormatCase{"{0:0.00E+00}", {1234}, "1.23E+03"},
                      FormatCase{"{0:0.00E+00}", {9.999}, "1.00E+01"},
                      FormatCase{"{0:0.0e0}", {0.05}, "5.0e-2"}, FormatCase{"{0:00.0E0}", {-1234}, "-12.3E2"},
                      FormatCase{"{0:0 EUR}", {3}, "3 EUR"}));

// Default texts of every argument type, including the ends of each range.
INSTANTIATE_TEST_SUITE_P(
    DefaultTexts, FormatTable,
    ::testing::Values(FormatCase{"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
                      FormatCase{"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
                      FormatCase{"{0}", {static_cast<unsigned char>(200)}, "200"},
                      FormatCase{"{0}", {'c'}, "c"}, FormatCase{"{0}", {1.0 / 3.0}, "0.3333333333333333"},
                      FormatCase{"{0}", {12.0}, "12"}, FormatCase{"{0}", {-0.0}, "0"},
                      FormatCase{"{0}", {123456789012345.0}, "123456789012345"},
                      FormatCase{"{0}", {1e15}, "1E+15"}, FormatCase{"{0}", {1e20}, "1E+20"},
                      FormatCase{"{0}", {1.5e20}, "1.5E+20"}, FormatCase{"{0}", {0.0001}, "0.0001"},
                      FormatCase{"{0}", {0.00001}, "1E-05"}, FormatCase{"{0}", {5e-324}, "5E-324"},
                      FormatCase{"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
                      FormatCase{"{0}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
                      FormatCase{"{0:0.00}", {std::numeric_limits<float>::infinity()}, "Infinity"},
                      FormatCase{"{0}", {3.4028235e38f}, "3.4028235E+38"},
                      FormatCase{"{0:0}", {1e20}, "100000000000000000000"},
                      FormatCase{"{0}", {static_cast<const char*>(nullptr)}, ""}));

TEST(Format, VariadicFormMatchesListForm)
{
    std::string name = "web";
    // Mixes a string, a float, an unsigned and a string view in one call. 2.25 is exact in binary,
    // so it is a true tie and goes away from zero to 2.3.
    EXPECT_EQ(Format("{0}:{1:0.0}:{2}:{3}", name, 2.25f, 7u, std::string_view("x")), "web:2.3:7:x");
    EXPECT_EQ(Format("plain"), "plain");
}

TEST(Format, MalformedPatternsComeBackUnchangedWithOneWarning)
{
    // All are tried with the single argument 1.5, and some fail just because of it: "{1}" asks for
    // a second argument, and "{0:D2}" would be valid for an integer. Others break the syntax
    // itself, such as a lone brace, an unclosed quote or an index that is not a number. The
    // ten-digit index is too large for a 32-bit integer, so reading it must not wrap around to a
    // small, valid one.
    const char* patterns[] = {"{0",
                              "{0}}",
                              "}",
                              "{",
                              "{a}",
                              "{}",
                              "{-1}",
                              "{1}",
                              "{0,}",
                              "{0,x}",
                              "{0:0.00",
                              "{0{1}}",
                              "x{9999999999}",
                              "{0:D2}" /* D needs an integer */,
                              "{0:Q2}",
                              "{0:F100}",
                              "{0:'0}"};
    for (const char* pattern : patterns)
    {
        // A new capture for each pattern, so the count of one below is per pattern and not a
        // running total.
        silk::test::QuietLog log;
        // The whole pattern comes back, with no half-finished output: "{0}}" fails after a good
        // placeholder, yet the result does not begin with "1.5".
        EXPECT_EQ(Format(pattern, 1.5), pattern);
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << pattern;
        // The warning has to quote the pattern, so that a bad text can be found from the log.
        EXPECT_TRUE(log.Contains(pattern, LogLevel::Warning)) << pattern;
    }
}

TEST(Format, TryFormatListReportsWithoutWarning)
{
    silk::test::QuietLog log;
    const FormatArg args[] = {FormatArg(7)};
    // A preset value that both failing calls must leave alone.
    std::string out = "kept";
    std::string why;
    // Index 1 with one argument: the syntax is fine, but the argument does not exist.
    EXPECT_FALSE(engine::TryFormatList("{1}", args, out, &why));
    EXPECT_EQ(out, "kept");
    EXPECT_NE(why.find("out of range"), std::string::npos) << why;
    // The reason is optional; a caller that only needs the verdict leaves the pointer out.
    EXPECT_FALSE(engine::TryFormatList("{0", args, out));
    EXPECT_TRUE(engine::TryFormatList("Level {0:00}", args, out));
    EXPECT_EQ(out, "Level 07");
    // Checks the entire log and not just warnings: reporting a failure is left to the caller.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(Format, TryFormatValueRejectsFormsTheValueCannotTake)
{
    std::string out = "kept";
    // Hexadecimal needs an integer, so a fraction is refused and not rounded to one.
    EXPECT_FALSE(engine::TryFormatValue(2.5, "X", out));
    EXPECT_EQ(out, "kept");
    // The 2 is a minimum number of digits. 255 already fills both, so no zero is added.
    EXPECT_TRUE(engine::TryFormatValue(255, "X2", out));
    EXPECT_EQ(out, "FF");
    EXPECT_TRUE(engine::TryFormatValue(0.5, "", out));
    EXPECT_EQ(out, "0.5");
}

} // namespace
