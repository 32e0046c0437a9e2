/*
 * Checks the JSON layer under the field code: parsing, dumping, number conversion and file access.
 * Failures in parsing and files come back as false with an optional error text, not as exceptions,
 * and the output document keeps what it held. Dumped floats must be short and still read back to
 * the same value.
 */
#include "engine/json/Json.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using engine::Json;

TEST(JsonTest, ParseKeepsKeyOrderOfTheText)
{
    Json json;
    std::string error;
    ASSERT_TRUE(engine::ParseJson(R"({"zeta":1,"alpha":2,"mid":{"b":1,"a":2}})", json, &error)) << error;
    EXPECT_EQ(engine::DumpCompact(json), R"({"zeta":1,"alpha":2,"mid":{"b":1,"a":2}})");
}

TEST(JsonTest, MalformedTextReportsPositionAndLeavesOutputAlone)
{
    struct Case
    {
        const char* text;
        const char* expected;
    };
    // The expected texts are fragments searched for in the message, so the rest of the parser's
    // wording may vary. The first case puts the mistake on the third line to show that newlines
    // are counted.
    const Case cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": }", "line 3, column"},
        {"[1, 2", "line 1, column"},
        {"", "line 1, column"},
        {"{\"a\":1} trailing", "line 1, column"},
        {"{'a': 1}", "line 1, column 2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // Filled beforehand so that a failed parse that clears or partly fills the output is
        // noticed.
        Json json = {{"kept", true}};
        std::string error;
        EXPECT_FALSE(engine::ParseJson(c.text, json, &error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find("byte"), std::string::npos) << error;
        // The library's exception tag is not for players.
        EXPECT_EQ(error.find("[json.exception"), std::string::npos) << error;
        EXPECT_EQ(json, (Json{{"kept", true}}));
    }
    Json json;
    // The error pointer may be null when the caller wants only the result.
    EXPECT_FALSE(engine::ParseJson("nope", json, nullptr));
}

// Nesting this deep once overflowed the stack when the ordered object holding it grew (every JSON read from
// outside goes through this parse: save documents, host settings, content, host answers).
TEST(JsonTest, TextNestedBeyondTheLimitIsUnreadableAndNothingCrashes)
{
    // Wraps the inner text in matching brackets: nested(2, "1") gives [[1]].
    const auto nested = [](int depth, const std::string& inner)
    { return std::string(static_cast<size_t>(depth), '[') + inner + std::string(static_cast<size_t>(depth), ']'); };
    Json json = Json::object();
    std::string error;
    // The key after the deep value makes the object grow while it already holds that value.
    const std::string deep = "{\"a\": " + nested(100000, "1") + ", \"b\": 2}";
    EXPECT_FALSE(engine::ParseJson(deep, json, &error));
    EXPECT_NE(error.find("nested deeper than 512 levels"), std::string::npos) << error;
    EXPECT_TRUE(json.empty()) << "the output is left alone";

    // At the limit a text reads; brackets inside strings do not count.
    ASSERT_TRUE(engine::ParseJson(nested(engine::MAX_JSON_DEPTH, ""), json, &error)) << error;
    ASSERT_FALSE(engine::ParseJson(nested(engine::MAX_JSON_DEPTH + 1, ""), json, &error));
    // The string holds 2000 brackets, an escaped quote and a brace, 2002 characters once parsed. A
    // depth count that took the escaped quote for the end of the string would go wrong from there.
    // The outer object uses one level, so the array beside it may use only MAX_JSON_DEPTH - 1.
    const std::string quoted = "{\"text\": \"" + std::string(2000, '[') + "\\\"{\", \"n\": " +
                               nested(engine::MAX_JSON_DEPTH - 1, "") + "}";
    ASSERT_TRUE(engine::ParseJson(quoted, json, &error)) << error;
    EXPECT_EQ(json["text"].get<std::string>().size(), 2002u);
}

TEST(JsonTest, DumpsCompactAndPrettyWithTwoSpaces)
{
    Json json = Json::object();
    json["b"] = 1;
    json["a"] = Json::array({1, 2});
    EXPECT_EQ(engine::DumpCompact(json), R"({"b":1,"a":[1,2]})");
    EXPECT_EQ(engine::DumpPretty(json), "{\n  \"b\": 1,\n  \"a\": [\n    1,\n    2\n  ]\n}");
}

TEST(JsonTest, InvalidUtf8IsReplacedNotThrown)
{
    Json json = Json::object();
    // Neither 0xFF nor 0xFE can occur in UTF-8. Each is replaced by its own U+FFFD, the bytes EF
    // BF BD, so two bad bytes give two marks.
    json["name"] = std::string("web\xff\xfe");
    std::string compact;
    ASSERT_NO_THROW(compact = engine::DumpCompact(json));
    EXPECT_EQ(compact, "{\"name\":\"web\xEF\xBF\xBD\xEF\xBF\xBD\"}");
    EXPECT_NO_THROW(engine::DumpPretty(json));
}

TEST(JsonTest, FloatsAreWrittenAsTheirShortestDecimal)
{
    struct Case
    {
        float value;
        const char* text;
    };
    // The texts are the shortest that still identify the float, not its exact value. The smallest
    // denormal is about 1.4e-45, yet "1e-45" is enough because it is the nearest float to that
    // text.
    const Case cases[] = {
        {0.1f, "0.1"},
        {-0.3f, "-0.3"},
        {1.0f / 3.0f, "0.33333334"},
        {3.0f, "3.0"},
        {1e-7f, "1e-07"},
        {16777216.0f, "16777216.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {0.0f, "0.0"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Json json = engine::FloatToJson(c.value);
        EXPECT_EQ(engine::DumpCompact(json), c.text);
        // And the text reads back as the very same float.
        Json back;
        ASSERT_TRUE(engine::ParseJson(c.text, back, nullptr));
        // Parsing yields a double, so the value is narrowed before comparing; as doubles, 0.1 and
        // the widened 0.1f differ.
        EXPECT_EQ(static_cast<float>(back.get<double>()), c.value);
    }
}

// JSON has no notation for NaN or infinity, so null takes their place. A float field refuses null
// on reading, so such a value does not come back as a number.
TEST(JsonTest, NonFiniteNumbersBecomeNull)
{
    EXPECT_TRUE(engine::FloatToJson(std::numeric_limits<float>::quiet_NaN()).is_null());
    EXPECT_TRUE(engine::FloatToJson(-std::numeric_limits<float>::infinity()).is_null());
    EXPECT_TRUE(engine::DoubleToJson(std::numeric_limits<double>::infinity()).is_null());
    EXPECT_EQ(engine::DumpCompact(engine::DoubleToJson(0.1)), "0.1");
}

TEST(JsonTest, FilesRoundTripAndMissingFilesFailWithTheirName)
{
    silk::test::TempDir dir;
    auto path = dir / "nest.json";
    ASSERT_TRUE(engine::WriteTextFile(path, R"({"eggs":3})"));
    Json json;
    std::string error;
    ASSERT_TRUE(engine::ReadJsonFile(path, json, &error)) << error;
    EXPECT_EQ(json["eggs"], 3);

    // Cut off after the colon, so the file can be read but not parsed. The error must then carry
    // both the file name and the position.
    ASSERT_TRUE(engine::WriteTextFile(path, "{\"eggs\":"));
    EXPECT_FALSE(engine::ReadJsonFile(path, json, &error));
    EXPECT_NE(error.find("nest.json"), std::string::npos) << error;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    // Still the value from the first read, as the failed one left the document untouched.
    EXPECT_EQ(json["eggs"], 3);

    EXPECT_FALSE(engine::ReadJsonFile(dir / "missing.json", json, &error));
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;

    // Writing does not create missing folders; it reports failure.
    EXPECT_FALSE(engine::WriteTextFile(dir / "no-such-folder" / "x.json", "{}"));
}

} // namespace
