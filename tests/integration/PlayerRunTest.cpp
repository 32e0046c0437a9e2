// The game run headless with a script that pushes the stick: the player's spider walks in the stick's
// direction turned for the camera, at a speed its drag bounds, on the ground, and the dump shows it.

#include "app/App.h"
#include "engine/json/Json.h"
#include "tests/support/QuietLog.h"
#include "tests/support/StateDump.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using silk::test::Component;
using silk::test::FindObject;

class PlayerRunTest : public ::testing::Test
{
protected:
    engine::Json Run(const std::string& script, int seconds)
    {
        {
            std::ofstream out(dir / "stick.txt");
            out << script;
        }
        // Seeded, so that the world's humans come the same way each run and none walks into the spider's reach.
        std::vector<std::string> args = {"silkhold", "--headless", "--seconds", std::to_string(seconds), "--seed", "7",
                                         "--data-dir", (dir / "data").string(), "--script",
                                         (dir / "stick.txt").string(), "--dump-state", (dir / "dump.json").string()};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        std::stringstream captured;
        std::streambuf* old = std::cerr.rdbuf(captured.rdbuf());
        const int code = silk::app::Main(static_cast<int>(argv.size()), argv.data());
        std::cerr.rdbuf(old);
        EXPECT_EQ(code, 0) << captured.str();
        engine::Json json;
        std::string error;
        EXPECT_TRUE(engine::ReadJsonFile(dir / "dump.json", json, &error)) << error;
        return json;
    }

    silk::test::QuietLog log;
    silk::test::TempDir dir;
};

TEST_F(PlayerRunTest, PushingTheStickWalksThePlayerThatWay)
{
    // The spider stands at (0, 0, -12) inside the door; the stick is pushed up (away from the camera) for
    // three seconds once the spider is up, then let go.
    const engine::Json state = Run("9 stick 0 1\n12 stick 0 0\n", 14);
    const engine::Json* player = FindObject(state["scenes"], "Player");
    ASSERT_NE(player, nullptr);
    const engine::Json* spider = Component(*player, "Player");
    ASSERT_NE(spider, nullptr);
    EXPECT_EQ((*spider)["fields"]["currentState"], "IdleState") << "the stick was let go";

    // The spider walks out of the respawn door to the door's start point before the stick moves it.
    const engine::Json* door = FindObject(state["scenes"], "Door");
    const engine::Json* start = FindObject(state["scenes"], "StartPoint");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(start, nullptr);
    const float startX = (*door)["position"][0].get<float>() + (*start)["position"][0].get<float>();
    const float startZ = (*door)["position"][2].get<float>() + (*start)["position"][2].get<float>();
    const float x = (*player)["position"][0].get<float>() - startX;
    const float y = (*player)["position"][1].get<float>();
    const float z = (*player)["position"][2].get<float>() - startZ;
    EXPECT_FLOAT_EQ(y, 0.0f) << "on the ground";
    const float distance = std::hypot(x, z);
    // Up on the stick is +z; the camera fix turns it 30 degrees about the vertical, toward +x.
    EXPECT_NEAR(std::atan2(x, z) * 180.0f / 3.14159265f, 30.0f, 1.0f);
    // Three seconds at most at the top speed Speed / (mass x drag) = 100 / 13.
    EXPECT_GT(distance, 2.0f * 100.0f / 13.0f);
    EXPECT_LE(distance, 3.05f * 100.0f / 13.0f);

    const engine::Json* legs = Component(*player, "IKLegsAnimator");
    ASSERT_NE(legs, nullptr);
    EXPECT_GT((*legs)["fields"]["steps"].get<int>(), 8) << "the feet stepped while it walked";
    const engine::Json* skins = Component(*player, "SkinController");
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ((*skins)["fields"]["currentSkin"], "0/1");
}

} // namespace
