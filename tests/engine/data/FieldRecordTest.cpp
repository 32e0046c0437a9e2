/*
 * Checks whole records: writing, reading, copying and the untyped FieldOps built from a record's
 * Fields list. Reading overlays the keys that are present onto the record's current state, and
 * copying moves declared fields only. The tests for errors run a table of bad documents and
 * compare the complete message, so the wording, file and path are all pinned.
 */
#include "engine/fields/Fields.h"

#include "TestRecords.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using engine::ContentError;
using engine::Json;
using engine::ReadContext;
using silk::test::BusySpider;
using silk::test::Mood;
using silk::test::Nest;
using silk::test::SpiderSettings;

// The written form of BusySpider(), with keys in the order the record declares them. Three tests
// share it, so a change to the record's fields or to BusySpider() must be matched here.
constexpr const char* BUSY_TEXT =
    R"({"speed":0.1,"legs":6,"costs":[7,8,9],"inner":{"eggs":1,"costs":[2],"name":"silk"},)"
    R"("nests":{"east":{"eggs":4,"costs":[5,6],"name":"e"},"north":{"eggs":3,"costs":[],"name":"n"}},)"
    R"("bonus":2.5,"eyes":[4,250],"mood":7,"venomous":true,"grid":[[1,2],[],[3]]})";

TEST(FieldRecordTest, WritesEveryDeclaredKeyInDeclarationOrderAndReadsItBack)
{
    const SpiderSettings busy = BusySpider();
    Json json = engine::WriteRecord(busy);
    EXPECT_EQ(engine::DumpCompact(json), BUSY_TEXT);

    SpiderSettings loaded;
    engine::ReadRecord(json, loaded);
    EXPECT_EQ(loaded, busy);

    // Defaults write every key too, empty optionals as null.
    EXPECT_EQ(engine::DumpCompact(engine::WriteRecord(SpiderSettings{})),
              R"({"speed":3.0,"legs":8,"costs":[],"inner":{"eggs":5,"costs":[4],"name":"custom"},"nests":{},)"
              R"("bonus":null,"eyes":[2,2],"mood":0,"venomous":false,"grid":[]})");
}

TEST(FieldRecordTest, MissingKeysKeepCurrentValuesAndUnknownKeysAreIgnored)
{
    SpiderSettings spider;
    // framesAlive has no key in the written text, so a read must leave this value alone.
    spider.framesAlive = 12;
    ReadContext context;
    engine::ReadRecord(Json::parse(R"({"legs":6,"webColour":"red","inner":{"eggs":3,"shape":1}})"), spider,
                       context);
    EXPECT_EQ(spider.legs, 6);
    EXPECT_EQ(spider.speed, 3.0f);
    EXPECT_EQ(spider.eyes, (std::array<uint8_t, 2>{2, 2}));
    // Nested records are overlaid as well: the owner's override of the name survives.
    EXPECT_EQ(spider.inner, (Nest{3, {4}, "custom"}));
    EXPECT_EQ(spider.framesAlive, 12);
}

// The path in the message is that of the record holding the key, and the key itself is quoted in
// the text. For {"inner":{"egs":1}} that gives "inner: unknown key", and at the top level no path
// at all.
TEST(FieldRecordTest, RejectUnknownKeysNamesTheKeyAndWhereItSits)
{
    struct Case
    {
        const char* text;
        const char* what;
    };
    const Case cases[] = {
        {R"({"legs":6,"spedd":1})", "spider.json: unknown key \"spedd\""},
        {R"({"inner":{"egs":1}})", "spider.json: inner: unknown key \"egs\""},
        {R"({"nests":{"north":{"eggs":1,"size":2}}})", "spider.json: nests.north: unknown key \"size\""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        SpiderSettings spider;
        ReadContext context;
        context.file = "spider.json";
        // Set once on the context, the flag also governs nested records and records inside maps.
        context.rejectUnknownKeys = true;
        try
        {
            engine::ReadRecord(Json::parse(c.text), spider, context);
            // ADD_FAILURE notes the problem and lets the remaining cases run, where FAIL would
            // leave the test.
            ADD_FAILURE() << "no error";
        }
        catch (const ContentError& error)
        {
            EXPECT_STREQ(error.what(), c.what);
        }
    }
    // Every declared key is known, even the ones whose values are null or empty.
    SpiderSettings spider;
    ReadContext strict;
    strict.rejectUnknownKeys = true;
    EXPECT_NO_THROW(engine::ReadRecord(Json::parse(BUSY_TEXT), spider, strict));
}

// Each case breaks at a different kind of step: a list index, a map key, a nested record, or the
// document itself, where the path is empty. 3000000000 is a valid integer but above int32's
// 2147483647, so it is reported as a range error and not a type error.
TEST(FieldRecordTest, TypeErrorsNameFileAndFullPath)
{
    struct Case
    {
        const char* text;
        const char* what;
    };
    const Case cases[] = {
        {R"({"inner":{"costs":[1,2,"x"]}})", "scene.json: inner.costs[2]: expected an integer"},
        {R"({"speed":"fast"})", "scene.json: speed: expected a number"},
        {R"({"nests":{"north":{"eggs":1.5}}})", "scene.json: nests.north.eggs: expected an integer"},
        {R"({"legs":3000000000})", "scene.json: legs: value 3000000000 is out of range for int32"},
        {R"({"eyes":[1,256]})", "scene.json: eyes[1]: value 256 is out of range for uint8"},
        {R"({"eyes":[1]})", "scene.json: eyes: expected a list of 2 items, got 1"},
        {R"({"grid":[[1],[2,[3]]]})", "scene.json: grid[1][1]: expected an integer"},
        {R"({"inner":[]})", "scene.json: inner: expected an object"},
        {R"({"bonus":"big"})", "scene.json: bonus: expected a number"},
        {R"({"venomous":1})", "scene.json: venomous: expected a boolean"},
        {"[1,2]", "scene.json: expected an object"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        // A new record per case keeps values read before a throw from reaching the next case.
        SpiderSettings spider;
        ReadContext context;
        context.file = "scene.json";
        try
        {
            engine::ReadRecord(Json::parse(c.text), spider, context);
            ADD_FAILURE() << "no error";
        }
        catch (const ContentError& error)
        {
            EXPECT_STREQ(error.what(), c.what);
        }
        // The path is unwound after the throw, so the context can be reused.
        EXPECT_TRUE(context.path.Empty());
    }
}

TEST(FieldRecordTest, CopyingCopiesDeclaredFieldsAndLeavesTheRest)
{
    const SpiderSettings source = BusySpider();
    SpiderSettings copy;
    // Differs from the source on purpose, so that copying an undeclared field would be noticed.
    copy.framesAlive = 40;
    engine::CopyRecord(source, copy);
    SpiderSettings expected = source;
    expected.framesAlive = 40;
    EXPECT_EQ(copy, expected);

    // Copying onto itself is harmless.
    engine::CopyRecord(copy, copy);
    EXPECT_EQ(copy, expected);
}

// A record whose field list depends on its state; the copier must notice rather than mix up fields.
struct Shifty
{
    // Not visited by Fields, so it steers the list without being part of it.
    bool extra = false;
    int a = 0;
    float b = 0;

    template <class V> void Fields(V& v)
    {
        v("a", a);
        // With extra set the list is a, b; without it, just a. Copying pairs up fields of two
        // objects, which works only if both visit the same list.
        if (extra) v("b", b);
    }
};

TEST(FieldRecordTest, CopyRefusesRecordsWhoseFieldListsDiffer)
{
    Shifty src;
    src.extra = true;
    Shifty dst;
    // Here the source has the extra field, and below the target has it. Both must be caught, and
    // as a logic_error, since the mismatch lies in the record type and not in any content.
    EXPECT_THROW(engine::CopyRecord(src, dst), std::logic_error);
    EXPECT_THROW(engine::CopyRecord(dst, src), std::logic_error);
}

// The operations take plain pointers and cannot check them, so the object passed must be of the
// type given to MakeFieldOps.
TEST(FieldRecordTest, FieldOpsWorkThroughUntypedPointers)
{
    engine::FieldOps ops = engine::MakeFieldOps<SpiderSettings>();
    SpiderSettings spider;
    ReadContext read;
    ops.read(&spider, Json::parse(R"({"legs":4})"), read);
    EXPECT_EQ(spider.legs, 4);
    // Reading through the operations overlays as ReadRecord does: the missing speed keeps its
    // default.
    EXPECT_EQ(spider.speed, 3.0f);

    engine::WriteContext write;
    const SpiderSettings busy = BusySpider();
    EXPECT_EQ(engine::DumpCompact(ops.write(&busy, write)), BUSY_TEXT);

    engine::CopyContext copy;
    ops.copy(&busy, &spider, copy);
    EXPECT_EQ(spider, busy);
}

} // namespace
