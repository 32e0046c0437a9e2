/*
 * Checks how FieldIO turns JSON values into C++ values and back, from numbers up to nested
 * containers. ReadBack folds both outcomes of a read into one string, either the value written out
 * again or the error text, so a single table can list accepted and refused input side by side.
 * CheckCases runs such tables. Tests that depend on what the target held before the read call
 * FieldIO directly instead, because ReadBack starts from a value-initialised target.
 */
#include "engine/fields/Fields.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <unordered_map>

namespace
{
using engine::ContentError;
using engine::FieldIO;
using engine::Json;
using engine::ReadContext;
using engine::WriteContext;

// Reads text as a T. Returns the value written back out as compact text, or the error's what().
template <class T> std::string ReadBack(const Json& json)
{
    // Fresh contexts on each call keep the path and file name empty, so an error on a top-level
    // value is the bare message and one inside a container starts at its index or key.
    ReadContext read;
    WriteContext write;
    T value{};
    try
    {
        FieldIO<T>::Read(json, value, read);
    }
    catch (const ContentError& error)
    {
        // Only ContentError becomes text. Any other exception, such as a parse error from a
        // malformed table entry, leaves this function and fails the test.
        return std::string("error: ") + error.what();
    }
    return engine::DumpCompact(FieldIO<T>::Write(value, write));
}

// Without this overload a text literal would convert to a Json string holding the text, and "127"
// would be read as a string instead of a number.
template <class T> std::string ReadBack(const char* text)
{
    return ReadBack<T>(Json::parse(text));
}

struct TextCase
{
    const char* input;
    const char* result;
};

// T cannot be deduced from the braces, so each call names it.
template <class T> void CheckCases(std::initializer_list<TextCase> cases)
{
    for (const TextCase& c : cases)
    {
        // The trace names the input in a failure, since one EXPECT line serves every row.
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ReadBack<T>(c.input), c.result);
    }
}

TEST(FieldIOTest, IntegersAcceptIntegralNumbersThatFit)
{
    // Two refusals are kept apart. 3.5 has no integer value and is a type error, while 300.0 is
    // integral but above 127 and is a range error that quotes the number as JSON prints it.
    CheckCases<int8_t>({
        {"127", "127"},
        {"-128", "-128"},
        {"128", "error: value 128 is out of range for int8"},
        {"-129", "error: value -129 is out of range for int8"},
        {"3.0", "3"},
        {"-2.0", "-2"},
        {"3.5", "error: expected an integer"},
        {"300.0", "error: value 300.0 is out of range for int8"},
        {"\"3\"", "error: expected an integer"},
        {"true", "error: expected an integer"},
        {"null", "error: expected an integer"},
    });
    // The sign matters only if the value is nonzero: -1 is refused, but -0.0 equals zero and comes
    // back as 0.
    CheckCases<uint8_t>({
        {"255", "255"},
        {"256", "error: value 256 is out of range for uint8"},
        {"-1", "error: value -1 is out of range for uint8"},
        {"-0.0", "0"},
    });
    CheckCases<int>({
        {"2147483647", "2147483647"},
        {"2147483648", "error: value 2147483648 is out of range for int32"},
        {"-2147483649", "error: value -2147483649 is out of range for int32"},
    });
    CheckCases<uint32_t>(
        {{"4294967295", "4294967295"}, {"4294967296", "error: value 4294967296 is out of range for uint32"}});
    // The limits are not symmetrical for floats. -2^63 is exactly representable and fits, while
    // int64's maximum, 2^63 - 1, has no exact double, so a check against the rounded limit would
    // let 2^63 through.
    CheckCases<int64_t>({
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "error: value 9223372036854775808 is out of range for int64"},
        // 2^63 as a float is the first value an int64 cannot hold.
        {"9223372036854775808.0", "error: value 9.223372036854776e+18 is out of range for int64"},
        {"-9223372036854775808.0", "-9223372036854775808"},
        {"1e300", "error: value 1e+300 is out of range for int64"},
    });
    // 1e19 lies above int64's maximum of about 9.22e18 but below 2^64, about 1.84e19, so it must
    // not be narrowed through a signed type on the way. 18446744073709551616.0 is exactly 2^64,
    // the first value too large.
    CheckCases<uint64_t>({
        {"18446744073709551615", "18446744073709551615"},
        {"-1", "error: value -1 is out of range for uint64"},
        {"1e19", "10000000000000000000"},
        {"18446744073709551616.0", "error: value 1.8446744073709552e+19 is out of range for uint64"},
    });
    CheckCases<int16_t>({{"-32768", "-32768"}, {"32768", "error: value 32768 is out of range for int16"}});
}

TEST(FieldIOTest, FloatsTakeAnyFiniteNumberAndWriteShortest)
{
    // 0.1 is stored as a float and must not come back as 0.10000000149011612, its widened form.
    // 1e39 is finite as a double but exceeds the largest float, about 3.4e38.
    CheckCases<float>({
        {"0.1", "0.1"},
        {"3", "3.0"},
        {"-2.5e-3", "-0.0025"},
        {"1e39", "error: value 1e+39 is out of range for float"},
        {"\"fast\"", "error: expected a number"},
        {"null", "error: expected a number"},
    });
    // The long integer has more digits than a double holds, so it is accepted with rounding rather
    // than refused.
    CheckCases<double>({
        {"0.1", "0.1"},
        {"1e300", "1e+300"},
        {"12345678901234567890", "1.2345678901234567e+19"},
        {"[1]", "error: expected a number"},
    });
    // Parsed text cannot hold these, but documents built in code can.
    EXPECT_EQ(ReadBack<float>(Json(std::numeric_limits<double>::quiet_NaN())),
              "error: expected a finite number");
    EXPECT_EQ(ReadBack<double>(Json(std::numeric_limits<double>::infinity())),
              "error: expected a finite number");
}

TEST(FieldIOTest, BooleansStringsAndEnumsAreStrict)
{
    CheckCases<bool>({{"true", "true"}, {"false", "false"}, {"1", "error: expected a boolean"}});
    CheckCases<std::string>({{"\"silk\"", "\"silk\""}, {"\"\"", "\"\""}, {"5", "error: expected a string"}});
    // Enums travel as numbers and are checked against the range of uint8, not against the list of
    // enumerators. Names are not accepted.
    CheckCases<silk::test::Mood>({
        {"7", "7"},
        // Values without an enumerator still load: newer builds may have added them.
        {"3", "3"},
        {"256", "error: value 256 is out of range for uint8"},
        {"\"Angry\"", "error: expected an integer"},
    });
}

TEST(FieldIOTest, ContainersReplaceTheirCurrentValueAndNameTheFailingElement)
{
    CheckCases<std::vector<int>>({
        {"[]", "[]"},
        {"[1,2,3]", "[1,2,3]"},
        {"[1,\"x\"]", "error: [1]: expected an integer"},
        {"{}", "error: expected a list"},
    });
    // std::vector<bool> hands out proxies instead of bool references, so a reader that fills
    // elements in place needs another way for this type.
    CheckCases<std::vector<bool>>({{"[true,false]", "[true,false]"}});
    // Each nesting level adds its own index: [1][1] is the null inside the second inner list.
    CheckCases<std::vector<std::vector<int>>>(
        {{"[[1],[],[2,3]]", "[[1],[],[2,3]]"}, {"[[1],[2,null]]", "error: [1][1]: expected an integer"}});
    // A fixed-size array has no room for extra items and no rule for absent ones, so both lengths
    // are refused with the count found.
    CheckCases<std::array<int, 3>>({
        {"[1,2,3]", "[1,2,3]"},
        {"[1,2]", "error: expected a list of 3 items, got 2"},
        {"[1,2,3,4]", "error: expected a list of 3 items, got 4"},
    });
    CheckCases<std::map<std::string, int>>({
        {R"({"b":2,"a":1})", R"({"a":1,"b":2})"},
        {R"({"a":1,"web":false})", "error: web: expected an integer"},
        {"[]", "error: expected an object"},
    });
    // An unordered_map has no order of its own, so sorted keys are what make the written text the
    // same on every run.
    CheckCases<std::unordered_map<std::string, int>>({{R"({"c":3,"a":1,"b":2})", R"({"a":1,"b":2,"c":3})"}});
    // An optional adds no step to the path; the error for 4.5 reads just as it would for a plain
    // int.
    CheckCases<std::optional<int>>({{"null", "null"}, {"4", "4"}, {"4.5", "error: expected an integer"}});

    // A present list replaces the old one whole; it is not merged element by element.
    std::vector<int> costs{9, 9, 9, 9};
    ReadContext context;
    FieldIO<std::vector<int>>::Read(Json::parse("[1]"), costs, context);
    EXPECT_EQ(costs, std::vector<int>{1});
    std::map<std::string, int> table{{"old", 1}};
    FieldIO<std::map<std::string, int>>::Read(Json::parse(R"({"new":2})"), table, context);
    EXPECT_EQ(table, (std::map<std::string, int>{{"new", 2}}));
    std::optional<int> bonus = 3;
    FieldIO<std::optional<int>>::Read(Json(nullptr), bonus, context);
    EXPECT_FALSE(bonus.has_value());
}

TEST(FieldIOTest, ElementsAreReadOntoValueInitialisedValues)
{
    // An element missing "eggs" gets Nest's own default, whatever the list held before.
    std::vector<silk::test::Nest> nests(1);
    // 99 stands for stale data: if the reader reused the old element, it would show up in place of
    // the default 10.
    nests[0].eggs = 99;
    ReadContext context;
    FieldIO<std::vector<silk::test::Nest>>::Read(Json::parse(R"([{"name":"a"},{"eggs":2}])"), nests, context);
    // ASSERT stops the test here, because the lines below index both elements.
    ASSERT_EQ(nests.size(), 2u);
    EXPECT_EQ(nests[0].eggs, 10);
    EXPECT_EQ(nests[0].name, "a");
    EXPECT_EQ(nests[1].eggs, 2);
    EXPECT_EQ(nests[1].name, "nest");
}

} // namespace
