// The console: lines reach the sinks as written, a line made of parts is joined only when someone hears it,
// and a console without sinks writes its lines without allocating.

#include "engine/log/Log.h"
#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace
{

/// Keeps stderr quiet for a test and gives it back.
struct StderrOff
{
    StderrOff() { Log::SetPrintToStderr(false); }
    ~StderrOff() { Log::SetPrintToStderr(true); }
};

TEST(Log, APartedLineReachesTheSinksJoinedAndInOrder)
{
    StderrOff quiet;
    LogCapture capture;
    Log::WriteParts(LogLevel::Warning, {"[", "PlayerStateMachine", "] ", "New state: ", "IdleState"});
    Log::WriteParts(LogLevel::Log, {});
    Log::WriteParts(LogLevel::Log, {"a long line that needs a heap block of its own to be held: ", "one"});
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "[PlayerStateMachine] New state: IdleState");
    EXPECT_EQ(capture.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.Lines()[1].text, "");
    EXPECT_EQ(capture.Lines()[2].text, "a long line that needs a heap block of its own to be held: one");
}

TEST(Log, ALineIsHeardOnlyWhenWritingIsOnAndSomethingReadsIt)
{
    StderrOff quiet;
    EXPECT_FALSE(Log::Heard()) << "no stderr and no sink";
    {
        LogCapture capture;
        EXPECT_TRUE(Log::Heard());
        Log::SetEnabled(false);
        EXPECT_FALSE(Log::Heard());
        Log::WriteParts(LogLevel::Error, {"dropped"});
        Log::Write(LogLevel::Error, "dropped too");
        Log::SetEnabled(true);
        EXPECT_TRUE(capture.Lines().empty());
    }
    Log::SetPrintToStderr(true);
    EXPECT_TRUE(Log::Heard());
}

TEST(Log, ASinkThatWritesWhileAPartedLineIsBeingWrittenGetsBothLinesWhole)
{
    StderrOff quiet;
    LogCapture capture;
    bool inner = false;
    const int echo = Log::AddSink(
        [&inner](const LogLine& line)
        {
            if (inner || line.text != "outer line") return;
            inner = true;
            Log::WriteParts(LogLevel::Log, {"inner ", "line"});
        });
    Log::WriteParts(LogLevel::Log, {"outer ", "line"});
    Log::RemoveSink(echo);
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "outer line");
    EXPECT_EQ(capture.Lines()[1].text, "inner line");
}

TEST(Log, WritingWithoutSinksAllocatesNothingOnceThePartsBufferHasGrown)
{
    StderrOff quiet;
    // Printed to stderr, as the game's console is; the parts buffer grows at the first long line.
    Log::SetPrintToStderr(true);
    const std::string longName(40, 'x');
    Log::WriteParts(LogLevel::Log, {"[StateMachine] ", "New state: ", longName});
    const long allocations = silk::test::AllocationsDuring(
        [&]
        {
            for (int i = 0; i < 10; ++i)
            {
                Log::Write(LogLevel::Log, "a plain line long enough not to fit in a string's own room");
                Log::WriteParts(LogLevel::Log, {"[StateMachine] ", "New state: ", longName});
            }
        });
    EXPECT_EQ(allocations, 0);
}

} // namespace
