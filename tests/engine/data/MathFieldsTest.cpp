/*
 * Checks how the math value types pass through the field system: as JSON lists of their
 * components, with colours also accepted as hex strings. One record with a field of each type
 * drives the write, read-back and failure tests, because its Fields method is what both the writer
 * and the reader walk. Written text and error messages are compared in full, so key order, number
 * format and wording are all fixed here.
 */
#include "engine/fields/Fields.h"

#include <gtest/gtest.h>

namespace
{
using engine::Color;
using engine::ContentError;
using engine::Json;
using engine::Quaternion;
using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

struct Placement
{
    Vector2 anchor;
    Vector3 position;
    Vector4 tint4;
    Quaternion rotation;
    Color color;
    Vector2Int cell;
    Vector3Int chunk;
    Rect frame;
    std::vector<Vector3> path;

    // The order of these calls is the key order of the written text, which the round-trip test
    // compares as one string.
    template <class V> void Fields(V& v)
    {
        v("anchor", anchor);
        v("position", position);
        v("tint4", tint4);
        v("rotation", rotation);
        v("color", color);
        v("cell", cell);
        v("chunk", chunk);
        v("frame", frame);
        v("path", path);
    }
};

TEST(MathFieldsTest, MathTypesAreListsOfTheirComponentsAndRoundTrip)
{
    Placement p;
    p.anchor = {0.5f, -1.0f};
    p.position = {0.1f, 2.0f, -3.25f};
    p.tint4 = {1.0f, 2.0f, 3.0f, 4.0f};
    p.rotation = {0.0f, 0.7071068f, 0.0f, 0.7071068f};
    p.color = {1.0f, 0.5f, 0.2f, 0.8f};
    p.cell = {-4, 7};
    p.chunk = {1, -2, 3};
    p.frame = {10.0f, 20.0f, 30.5f, 40.0f};
    p.path = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.3f}};

    Json json = engine::WriteRecord(p);
    // Floats must print in their shortest form: 0.1f widened to double would show as
    // 0.10000000149011612. Whole floats keep their ".0", while the integer vectors print without
    // one.
    EXPECT_EQ(engine::DumpCompact(json),
              R"({"anchor":[0.5,-1.0],"position":[0.1,2.0,-3.25],"tint4":[1.0,2.0,3.0,4.0],)"
              R"("rotation":[0.0,0.7071068,0.0,0.7071068],"color":[1.0,0.5,0.2,0.8],"cell":[-4,7],)"
              R"("chunk":[1,-2,3],"frame":[10.0,20.0,30.5,40.0],"path":[[1.0,0.0,0.0],[0.0,0.0,0.3]]})");

    Placement loaded;
    engine::ReadContext context;
    engine::ReadRecord(json, loaded, context);
    EXPECT_EQ(engine::DumpCompact(engine::WriteRecord(loaded)), engine::DumpCompact(json));
    // These direct checks tie list positions to member names: y is the second number of rotation,
    // width the third of frame.
    EXPECT_EQ(loaded.rotation.y, 0.7071068f);
    EXPECT_EQ(loaded.frame.width, 30.5f);
    EXPECT_EQ(loaded.chunk.z, 3);
}

TEST(MathFieldsTest, ColoursAlsoReadFromHtmlStrings)
{
    struct Case
    {
        const char* text;
        Color expected;
    };
    const Case cases[] = {
        {R"("#FF0000")", {1.0f, 0.0f, 0.0f, 1.0f}},
        {R"("#00FF0080")", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
        {R"([0.25,0.5,0.75,1])", {0.25f, 0.5f, 0.75f, 1.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Color color;
        engine::ReadContext context;
        // Calls the codec of the one type, since the input is a bare value and not a record. In
        // "#00FF0080" the last pair is alpha, hex 80 = 128, so 128/255; six digits give alpha 1.
        engine::FieldIO<Color>::Read(Json::parse(c.text), color, context);
        EXPECT_FLOAT_EQ(color.r, c.expected.r);
        EXPECT_FLOAT_EQ(color.g, c.expected.g);
        EXPECT_FLOAT_EQ(color.b, c.expected.b);
        EXPECT_FLOAT_EQ(color.a, c.expected.a);
    }
}

TEST(MathFieldsTest, WrongShapesFailWithThePath)
{
    struct Case
    {
        const char* text;
        const char* what;
    };
    // A list of the wrong length reports its count, a value that is no list does not. Faults
    // inside a list add the index, as in chunk[2], where 3000000000 is above the int32 maximum of
    // 2147483647.
    const Case cases[] = {
        {R"({"position":[1,2]})", "den.json: position: expected a list of 3 numbers, got 2"},
        {R"({"rotation":[0,0,0]})", "den.json: rotation: expected a list of 4 numbers, got 3"},
        {R"({"anchor":{"x":1,"y":2}})", "den.json: anchor: expected a list of 2 numbers"},
        {R"({"cell":[1,2.5]})", "den.json: cell[1]: expected an integer"},
        {R"({"chunk":[1,2,3000000000]})", "den.json: chunk[2]: value 3000000000 is out of range for int32"},
        {R"({"frame":[0,0,"wide",1]})", "den.json: frame[2]: expected a number"},
        {R"({"color":"#GG0000"})", "den.json: color: \"#GG0000\" is not a colour"},
        {R"({"color":[1,1,1]})", "den.json: color: expected a list of 4 numbers, got 3"},
        {R"({"path":[[1,2,3],[4,5]]})", "den.json: path[1]: expected a list of 3 numbers, got 2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Placement p;
        p.position = {7.0f, 8.0f, 9.0f};
        engine::ReadContext context;
        context.file = "den.json";
        try
        {
            engine::ReadRecord(Json::parse(c.text), p, context);
            // Without this, a case that reads without throwing would skip the catch block and
            // pass.
            ADD_FAILURE() << "no error";
        }
        catch (const ContentError& error)
        {
            EXPECT_STREQ(error.what(), c.what);
        }
        // Only the first case names position, and there [1,2] must be refused before x becomes 1.
        // In the others the key is absent, which leaves the caller's value.
        EXPECT_EQ(p.position.x, 7.0f);
    }
}

} // namespace
