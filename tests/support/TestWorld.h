#pragma once

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/DateClock.h"
#include "tests/support/QuietLog.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace silk::test
{

/// What a test world is made with.
struct TestWorldOptions
{
    /// Content folder; empty for worlds built in code.
    std::filesystem::path contentDir;
    /// Seed of the shared random source.
    uint64_t seed = 12345;
    /// Reject unknown keys in content.
    bool strictContent = true;
};

/// A world for one test: in-memory preferences whose flushes can be counted, a scripted input source, a
/// seeded random source, the console captured, and helpers that step frames, scaled seconds, real seconds
/// and fixed steps. Frames run at 1/60 s unless told otherwise.
class TestWorld
{
public:
    /// Seconds of one test frame.
    static constexpr double FRAME = 1.0 / 60.0;

    explicit TestWorld(TestWorldOptions options = {})
    {
        engine::Random::SeedShared(options.seed);
        auto backend = std::make_unique<engine::MemoryPrefsBackend>();
        prefsBackend = backend.get();
        engine::WorldOptions worldOptions;
        worldOptions.contentDir = options.contentDir;
        worldOptions.prefsBackend = std::move(backend);
        worldOptions.strictContent = options.strictContent;
        worldOptions.dateClock = &dates;
        world = std::make_unique<engine::World>(std::move(worldOptions));
        world->GetInput().SetSource(&input);
    }

    /// The world.
    engine::World& World() { return *world; }
    /// The world's members.
    engine::World* operator->() { return world.get(); }
    /// The scripted input every frame samples.
    engine::ScriptedInputSource& Input() { return input; }
    /// The preferences backend (SaveCount, Saved).
    engine::MemoryPrefsBackend& PrefsBackend() { return *prefsBackend; }
    /// The calendar clock (starts at 2026-01-01 12:00:00 UTC).
    engine::ManualDateClock& Dates() { return dates; }
    /// Every console line so far.
    QuietLog& Log() { return log; }

    /// Runs one frame of dt real seconds.
    void Frame(double dt = FRAME) { world->Step(dt); }
    /// Runs n frames.
    void Frames(int n, double dt = FRAME)
    {
        for (int i = 0; i < n; ++i)
            world->Step(dt);
    }
    /// Runs frames until scaled time has moved on by at least `seconds` (needs a time scale above 0).
    void AdvanceScaled(double seconds, double dt = FRAME)
    {
        const double target = world->GetTime().FrameTime() + seconds - 1e-9;
        for (int guard = 0; world->GetTime().FrameTime() < target && guard < 10000000; ++guard)
            world->Step(dt);
    }
    /// Runs frames until real time has moved on by at least `seconds`.
    void AdvanceReal(double seconds, double dt = FRAME)
    {
        const double target = world->GetTime().UnscaledTime() + seconds - 1e-9;
        for (int guard = 0; world->GetTime().UnscaledTime() < target && guard < 10000000; ++guard)
            world->Step(dt);
    }
    /// Runs frames that each hold exactly one fixed step, n times (needs a time scale above 0).
    void FixedSteps(int n)
    {
        const double scale = world->GetTime().TimeScale();
        for (int i = 0; i < n; ++i)
            world->Step(engine::Time::FIXED_DELTA_TIME / scale);
    }

    /// Makes an active object in the active scene (or under a parent).
    engine::GameObject* Create(const std::string& name, engine::GameObject* parent = nullptr)
    {
        return world->CreateGameObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    /// Makes an object with one component of type T.
    template <class T>
    T* Add(const std::string& name, engine::GameObject* parent = nullptr)
    {
        return Create(name, parent)->template AddComponent<T>();
    }
    /// Loads a scene from JSON text at once, in single mode.
    void LoadSceneText(const std::string& name, const std::string& text)
    {
        world->Scenes().RegisterSceneText(name, text);
        world->Scenes().LoadSceneNow(name);
    }

private:
    QuietLog log;
    engine::ManualDateClock dates;
    engine::ScriptedInputSource input;
    engine::MemoryPrefsBackend* prefsBackend = nullptr;
    std::unique_ptr<engine::World> world;
};

} // namespace silk::test
