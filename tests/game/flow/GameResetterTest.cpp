/*
 * Runs one reset from start to finish in a world built from scene text. Objects kept across scene
 * loads are set up first, the reset scene is loaded over them, and handles taken beforehand tell
 * which of them were destroyed. The two frames are checked separately: after the first the reset
 * scene is in and the keeper still lives, and after the second the clearing and the move to the
 * loading scene are both done.
 */
#include "game/flow/GameResetter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

using silk::test::TestWorld;

TEST(GameResetter, ClearsEveryActiveRootButItselfAndTheMainCameraThenLoadsTheLoadingScene)
{
    TestWorld tw;
    tw->Scenes().SetBuildList({"Loading", "Game", "ResetScene"});
    tw->Scenes().RegisterSceneText("Loading", R"({"objects": [{"name": "Splash"}]})");
    tw->Scenes().RegisterSceneText("ResetScene", R"({"objects": [{"name": "Resetter", "components": [
        {"type": "GameResetter"}]}, {"name": "Main Camera"}]})");
    tw.LoadSceneText("Game", R"({"objects": [{"name": "Keeper"}, {"name": "Main Camera"}, {"name": "Sleeper",
        "active": false}, {"name": "Level"}]})");
    for (const char* name : {"Keeper", "Main Camera"})
        tw->DontDestroyOnLoad(tw->Find(name));
    engine::GameObject* sleeper = nullptr;
    // The walk goes on after the match, so for other names the lambda hands back the pointer it
    // already has.
    tw->ForEachObject([&](engine::GameObject& o) { sleeper = o.Name() == "Sleeper" ? &o : sleeper; });
    tw->DontDestroyOnLoad(sleeper);
    // Handles and not raw pointers, because the test asks after the destruction whether each
    // object still lives.
    const engine::Handle<engine::GameObject> keeper(tw->Find("Keeper"));
    const engine::Handle<engine::GameObject> camera(tw->Find("Main Camera"));
    const engine::Handle<engine::GameObject> asleep(sleeper);

    tw->Scenes().LoadScene("ResetScene");
    tw.Frame();
    ASSERT_NE(tw->Scenes().GetSceneByName("ResetScene"), nullptr);
    EXPECT_TRUE(keeper.Get()) << "kept objects live until the resetter starts";

    tw.Frame();
    EXPECT_FALSE(keeper.Get());
    EXPECT_TRUE(camera.Get()) << "the camera object named \"Main Camera\" survives";
    EXPECT_TRUE(asleep.Get()) << "only active roots are cleared";
    EXPECT_EQ(tw->Scenes().GetSceneByName("ResetScene"), nullptr);
    ASSERT_NE(tw->Scenes().GetSceneByName("Loading"), nullptr);
    EXPECT_NE(tw->Find("Splash"), nullptr);
}

} // namespace
