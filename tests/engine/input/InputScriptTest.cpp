/*
 * Covers the text format that turns timed lines into input events. Parse and LoadFile fill a
 * ScriptedInputSource and report success as a bool plus an error string. For good text the source
 * is attached to an Input and sampled at rising times, which shows the events taking effect as
 * they fall due. For bad text the source must stay as it was, and the message must name the faulty
 * line or file.
 */
#include "engine/input/InputScript.h"
#include "engine/input/Input.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

using engine::InputScript;
using engine::InputVector2;
using engine::KeyCode;
using engine::ScriptedInputSource;

TEST(InputScript, ReadsEveryVerbAndSkipsCommentsAndBlankLines)
{
    // The text varies its form on purpose: a CRLF ending, leading spaces, a tab as separator, a
    // plus sign, an exponent in the time and a last line with no line break. None of these may
    // change the meaning.
    const char* text = "# opening of the tutorial\n"
                       "\n"
                       "0.5 key-down W\r\n"
                       "  1   stick 0.5 -1   # walk\n"
                       "1.25\tpointer-down 100 +200\n"
                       "1.5 pointer-move 110 210\n"
                       "1.75 pointer-up 120 220\n"
                       "2 key-up W\n"
                       "2.5 tap Space\n"
                       "3 tap-object Build Menu Button   # the big one\n"
                       "3 tap-object Nest#2\n"
                       "   # indented comment\n"
                       "4e0 key-down F12";
    ScriptedInputSource source;
    // Starts with old text so that the check below proves a successful parse clears it.
    std::string error = "stale";
    ASSERT_TRUE(InputScript::Parse(text, source, error)) << error;
    EXPECT_EQ(error, "");
    // Ten lines carry a verb. A tap counts as one pending entry although it later produces both a
    // press and a release.
    EXPECT_EQ(source.PendingCount(), 10u);

    engine::Input input;
    input.SetSource(&source);
    input.Sample(0.5);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::W));
    input.Sample(1.0);
    EXPECT_EQ(input.StickAxis(), (InputVector2{0.5f, -1}));
    // The pointer goes down at 1.25, between two samples. It must take effect at the first sample
    // at or after its time, with the position it was given.
    input.Sample(1.3);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePosition(), (InputVector2{100, 200}));
    input.Sample(1.5);
    EXPECT_EQ(input.MousePosition(), (InputVector2{110, 210}));
    input.Sample(1.8);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    input.Sample(2.0);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
    input.Sample(2.5);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    // The tap at 2.5 was a press in the sample before; the release follows in the next sample, so
    // a game sees both edges in separate frames.
    input.Sample(2.6);
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    input.Sample(4.0);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::F12));

    // Taps on named objects do not show up as key or pointer state. They wait in the source until
    // someone takes those due by the given time, here 10 s, which covers both.
    auto taps = source.TakeNamedTaps(10);
    ASSERT_EQ(taps.size(), 2u);
    // Spaces inside the name are kept and those before the comment are dropped. In "Nest#2" the #
    // follows a letter directly, so it belongs to the name and starts no comment.
    EXPECT_EQ(taps[0].objectName, "Build Menu Button");
    EXPECT_EQ(taps[0].at, 3.0);
    EXPECT_EQ(taps[1].objectName, "Nest#2");
}

TEST(InputScript, BadLinesAreReportedWithTheirNumberAndNothingIsAdded)
{
    struct ErrorCase
    {
        const char* text;
        const char* error;
    };
    const ErrorCase cases[] = {
        {"soon tap A", "line 1: 'soon' is not a time in seconds"},
        {"# ok\n\n1 tap A\n-1 tap A", "line 4: time '-1' is negative"},
        {"1 tap A\r\n2", "line 2: missing a verb after the time"},
        {"1 jump",
         "line 1: unknown verb 'jump' (expected key-down, key-up, tap, stick, pointer-down, pointer-up, "
         "pointer-move or tap-object)"},
        {"1 Tap A",
         "line 1: unknown verb 'Tap' (expected key-down, key-up, tap, stick, pointer-down, pointer-up, "
         "pointer-move or tap-object)"},
        {"1 key-down", "line 1: 'key-down' takes 1 argument (a key name), got 0"},
        {"1 key-up A B", "line 1: 'key-up' takes 1 argument (a key name), got 2"},
        {"1 tap space", "line 1: unknown key 'space'"},
        {"1 tap None", "line 1: 'None' is not a key that can be pressed"},
        {"1 stick 0.5", "line 1: 'stick' takes 2 arguments (X Y), got 1"},
        {"1 pointer-down 1 2 3", "line 1: 'pointer-down' takes 2 arguments (X Y), got 3"},
        {"1 pointer-move 1 x", "line 1: 'x' is not a number"},
        {"1 pointer-up 1,5 2", "line 1: '1,5' is not a number"},
        {"1 stick nan 0", "line 1: 'nan' is not a number"},
        {"1 stick 1e39 0", "line 1: '1e39' is not a number"},
        {"inf tap A", "line 1: 'inf' is not a time in seconds"},
        {"1.5s tap A", "line 1: '1.5s' is not a time in seconds"},
        {"1 tap-object", "line 1: 'tap-object' needs an object name"},
        {"1 tap-object   # only a comment", "line 1: 'tap-object' needs an object name"},
        {"1 tap A # fine\n2 tap B\n3 tap C D", "line 3: 'tap' takes 1 argument (a key name), got 2"},
    };
    for (const ErrorCase& c : cases)
    {
        ScriptedInputSource source;
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, source, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        // Some cases have good lines ahead of the bad one, such as the last with two valid taps.
        // Zero pending entries shows that nothing is added until the whole text has parsed.
        EXPECT_EQ(source.PendingCount(), 0u) << c.text;
    }
}

TEST(InputScript, LoadsFromAFile)
{
    silk::test::TempDir dir;
    {
        // The inner scope closes the stream, so the text is on disk before it is loaded.
        std::ofstream out(dir / "run.input");
        out << "0 key-down A\n0.5 tap-object Door\n";
    }
    ScriptedInputSource source;
    std::string error;
    ASSERT_TRUE(InputScript::LoadFile(dir / "run.input", source, error)) << error;
    EXPECT_EQ(source.PendingCount(), 2u);

    EXPECT_FALSE(InputScript::LoadFile(dir / "missing.input", source, error));
    EXPECT_NE(error.find("missing.input"), std::string::npos) << error;
    // The failed load must leave the two events of the earlier one in place.
    EXPECT_EQ(source.PendingCount(), 2u);
}

// A script must be a regular file of a sane size: a folder threw out of the loader, a device read until
// memory ran out.
TEST(InputScript, OnlyARegularFileOfSaneSizeIsRead)
{
    silk::test::TempDir dir;
    const std::filesystem::path huge = dir / "huge.txt";
    {
        std::ofstream out(huge);
        out << "0 tap Space\n";
    }
    // Stretches the file to one byte above the limit. Its first line is a valid script line, so
    // the expected refusal has to come from the size.
    std::filesystem::resize_file(huge, InputScript::MAX_FILE_BYTES + 1);
    struct Case
    {
        std::filesystem::path path;
        const char* says;
    };
    // One case for each way to refuse a path: a folder, a device that never ends, an oversized
    // file and a missing one. Each message must give the reason and also the path.
    for (const Case& c : {Case{dir.Path(), "not a regular file"}, Case{"/dev/zero", "not a regular file"},
                          Case{huge, "too large"}, Case{dir / "missing.txt", "cannot open"}})
    {
        ScriptedInputSource source;
        std::string error;
        EXPECT_FALSE(InputScript::LoadFile(c.path, source, error)) << c.path;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
    }
}
