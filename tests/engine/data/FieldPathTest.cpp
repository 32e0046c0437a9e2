/*
 * Checks the path that names a spot in a document and the errors built from it. Names and indices
 * are pushed on the way in and popped on the way out, by hand or through Scope, and
 * ReadContext::Fail joins the current path with the file name into a ContentError.
 */
#include "engine/fields/FieldPath.h"
#include "engine/fields/ContentError.h"
#include "engine/fields/FieldContext.h"

#include <gtest/gtest.h>

namespace
{
using engine::FieldPath;

TEST(FieldPathTest, PrintsNamesWithDotsAndIndicesAttached)
{
    FieldPath path;
    EXPECT_EQ(path.ToString(), "");
    path.Push("components");
    // The optional label is printed in parentheses after the index, and the next name still gets
    // its dot.
    path.PushIndex(1, "SpiderMover");
    path.Push("fields");
    path.Push("speed");
    EXPECT_EQ(path.ToString(), "components[1](SpiderMover).fields.speed");
    path.Pop();
    path.Pop();
    path.Pop();
    path.PushIndex(7);
    path.PushIndex(0);
    EXPECT_EQ(path.ToString(), "components[7][0]");
    EXPECT_EQ(path.Depth(), 3u);

    // A path that starts with an index prints no leading dot.
    FieldPath rooted;
    rooted.PushIndex(2);
    rooted.Push("legs");
    EXPECT_EQ(rooted.ToString(), "[2].legs");
    rooted.Pop();
    rooted.Pop();
    rooted.Pop(); // popping an empty path is harmless
    EXPECT_TRUE(rooted.Empty());
}

TEST(FieldPathTest, ScopesPopWhatTheyPushedEvenWhenUnwinding)
{
    FieldPath path;
    path.Push("inner");
    try
    {
        FieldPath::Scope key(path, "costs");
        // Scopes end in reverse order, so the index is popped before the key it belongs to.
        FieldPath::Scope index(path, size_t{0});
        EXPECT_EQ(path.ToString(), "inner.costs[0]");
        throw std::runtime_error("bail");
    }
    catch (const std::runtime_error&)
    {
    }
    // Both scopes were destroyed before the handler ran, which leaves just the part pushed by
    // hand.
    EXPECT_EQ(path.ToString(), "inner");
}

TEST(ContentErrorTest, WhatJoinsTheNonEmptyParts)
{
    struct Case
    {
        const char* file;
        const char* path;
        const char* message;
        const char* what;
    };
    // An empty file or path drops out together with its ": ", so no stray separator is left.
    const Case cases[] = {
        {"scene.json", "inner.costs[2]", "expected an integer",
         "scene.json: inner.costs[2]: expected an integer"},
        {"", "speed", "expected a number", "speed: expected a number"},
        {"scene.json", "", "expected an object", "scene.json: expected an object"},
        {"", "", "expected an object", "expected an object"},
    };
    for (const Case& c : cases)
    {
        engine::ContentError error(c.file, c.path, c.message);
        EXPECT_STREQ(error.what(), c.what);
        EXPECT_EQ(error.File(), c.file);
        EXPECT_EQ(error.Path(), c.path);
        EXPECT_EQ(error.Message(), c.message);
    }
}

TEST(ContentErrorTest, ContextFailNamesFileAndCurrentPath)
{
    engine::ReadContext context;
    context.file = "spider.json";
    context.path.Push("legs");
    try
    {
        context.Fail("expected an integer");
        // Reached only if Fail returns; callers count on it throwing.
        FAIL() << "Fail returned";
    }
    catch (const engine::ContentError& error)
    {
        EXPECT_EQ(error.File(), "spider.json");
        EXPECT_EQ(error.Path(), "legs");
        EXPECT_STREQ(error.what(), "spider.json: legs: expected an integer");
    }
}

} // namespace
