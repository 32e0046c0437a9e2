#pragma once

#include "engine/host/HostService.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/saves/SaveDataObjectPrefs.h"
#include "game/flow/GameManager.h"
#include "game/flow/GlobalManager.h"
#include "game/flow/LoadingScreen.h"
#include "game/services/sdk/DesktopHost.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace silk::test
{

/// A world on the game's own content (the scenes "Loading", "Main", "ResetScene" and their assets) with the
/// desktop host stand-in, for tests of the start-up road. Frames run at 1/60 s; the calendar clock moves on
/// with every frame so that real-time rules (ad pacing) see time pass as in play.
class StartupFixture : public ::testing::Test
{
protected:
    StartupFixture() : tw(TestWorldOptions{SILK_CONTENT_DIR}) {}

    /// Replaces the desktop host's settings (call before the first frame).
    void UseHost(Oru::DesktopHostConfig config)
    {
        engine::HostService::Of(tw.World()).Install(std::make_unique<Oru::DesktopHost>(std::move(config)));
    }
    /// Stores a save document text as a previous run would have left it.
    void StoreSaves(const std::string& text)
    {
        tw->Prefs().SetString(Saves::SaveDataObjectPrefs::PREFS_KEY, text);
    }

    /// Loads the first scene of the build, as the app does.
    void Boot() { tw->Scenes().LoadSceneNow(tw->Scenes().BuildList().front()); }
    /// One frame, the calendar clock moving on with real time.
    void Frame(double dt = TestWorld::FRAME)
    {
        tw.Dates().Advance(dt);
        tw.Frame(dt);
    }
    /// Frames until the condition holds (at most `limit` frames); false when it never did.
    template <class F> bool FramesUntil(F&& condition, int limit = 100000)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    /// Frames covering this many seconds of real time.
    void Seconds(double seconds)
    {
        const double target = tw->GetTime().UnscaledTime() + seconds - 1e-9;
        while (tw->GetTime().UnscaledTime() < target)
            Frame();
    }
    /// Boots and plays until the game manager has restored the game.
    void BootToGame()
    {
        Boot();
        ASSERT_TRUE(FramesUntil([] { return GameRestored(); })) << "the game never finished restoring";
    }

    /// Whether the whole restore has run, the nest's and the quest line's included (from then on a save
    /// writes).
    static bool GameRestored()
    {
        const GameManager* game = GameManager::Instance();
        return game && game->RestoreCompleted();
    }

    /// Whether a scene of that name is loaded.
    bool SceneLoaded(const std::string& name) { return tw->Scenes().GetSceneByName(name) != nullptr; }
    /// The stored save document text ("" when none).
    std::string StoredSaves() { return tw->Prefs().GetString(Saves::SaveDataObjectPrefs::PREFS_KEY); }
    /// How many host calls of a method carried this first argument.
    int HostCalls(const std::string& method, const std::string& firstArgument)
    {
        int count = 0;
        for (const engine::HostCallRecord& call : engine::HostService::Of(tw.World()).Calls())
            if (call.method == method && !call.args.empty() && call.args.front().AsText() == firstArgument)
                ++count;
        return count;
    }

    TestWorld tw;
};

} // namespace silk::test
