// The mouse of a real X server (moved by xdotool) reaching the game through SDL as finger 0.

#include "engine/input/Input.h"
#include "tests/support/window/WindowTestWorld.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace
{

using silk::test::WindowTestWorld;

std::string CommandOutput(const std::string& command)
{
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

TEST(XServerMouse, ADragOnTheLowerHalfReachesTheGameAsFingerZero)
{
    SILK_NEED_DISPLAY();
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    {
        const char* require = std::getenv("SILK_REQUIRE_DISPLAY");
        if (require && *require) FAIL() << "xdotool is not installed (bash scripts/setup installs it)";
        GTEST_SKIP() << "xdotool is not installed";
    }
    // A small window in the desktop's top-left corner: the other tests' windows are centred, and the drag
    // stays clear of them, so tests running side by side on one display do not take each other's mouse.
    constexpr int WIDTH = 160;
    constexpr int HEIGHT = 300;
    WindowTestWorld tw;
    ASSERT_TRUE(tw.Open(WIDTH, HEIGHT, 0, 0)) << tw.Error();
    std::vector<engine::Touch> seen;
    tw->AddHook(engine::WorldHook::AfterInput,
                [&tw, &seen]
                {
                    if (tw->GetInput().TouchCount() > 0) seen.push_back(tw->GetInput().GetTouch(0));
                });
    tw.WindowFrames(5);
    const std::string id = CommandOutput("xdotool search --sync --name '^" + WindowTestWorld::Title() + "$'");
    ASSERT_FALSE(id.empty()) << "xdotool found no window titled " << WindowTestWorld::Title();
    auto xdotool = [&](const std::string& args)
    {
        ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
        // The server's events reach the window's queue a moment later.
        for (int i = 0; i < 6; ++i)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
            tw.WindowFrame();
        }
    };
    // Window rows count from the top: y 200 of 300 is in the lower half.
    xdotool("mousemove --sync --window " + id + " 30 200");
    xdotool("mousedown 1");
    xdotool("mousemove --sync --window " + id + " 55 220");
    xdotool("mousemove --sync --window " + id + " 80 240");
    xdotool("mouseup 1");

    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen.front().phase, engine::TouchPhase::Began);
    EXPECT_EQ(seen.front().fingerId, 0);
    EXPECT_NEAR(seen.front().position.x, 30.0f, 1.0f);
    EXPECT_NEAR(seen.front().position.y, HEIGHT - 200.0f, 1.0f);
    int moves = 0;
    for (size_t i = 1; i + 1 < seen.size(); ++i)
    {
        EXPECT_NE(seen[i].phase, engine::TouchPhase::Began) << i;
        if (seen[i].phase == engine::TouchPhase::Moved) ++moves;
    }
    EXPECT_GE(moves, 1) << "moves that reach the window between two frames show as one";
    EXPECT_EQ(seen.back().phase, engine::TouchPhase::Ended);
    EXPECT_NEAR(seen.back().position.x, 80.0f, 1.0f);
    EXPECT_NEAR(seen.back().position.y, HEIGHT - 240.0f, 1.0f);
}

} // namespace
