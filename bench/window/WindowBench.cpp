// The cost of one window frame of the Main scene as the number of units drawn grows: the world's frame, the
// drawing of the world and the interface, and the wait for the renderer to finish (Mesa's software
// renderer where there is no GPU). Needs a display: scripts/bench runs it under Xvfb when there is none.

#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/render/MaterialStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/window/WindowFrontEnd.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace
{

struct MainSceneWindow
{
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::WindowFrontEnd> frontEnd;
    std::string error;

    bool Open()
    {
        engine::WorldOptions options;
        options.contentDir = SILK_CONTENT_DIR;
        options.prefsBackend = std::make_unique<engine::MemoryPrefsBackend>();
        world = std::make_unique<engine::World>(std::move(options));
        frontEnd = std::make_unique<engine::WindowFrontEnd>(*world);
        engine::WindowSettings settings; // the size a player's window opens at
        settings.title = "silkhold bench";
        settings.vsync = false;
        if (!frontEnd->Open(settings, error)) return false;
        world->Scenes().LoadSceneNow(world->Scenes().BuildList().front());
        // Past the loading screen: the units go into the game scene once the loading scene has left.
        auto loaded = [this]
        { return world->Scenes().GetSceneByName("Main") && !world->Scenes().GetSceneByName("Loading"); };
        for (int i = 0; i < 900 && !loaded(); ++i)
            Frame();
        if (!loaded())
        {
            error = "the Main scene never took over from the loading scene";
            return false;
        }
        return true;
    }

    // Units as the game's creatures stand: a capsule body and a sphere head, spread over the ground in view.
    void AddUnits(int count)
    {
        engine::Material* body = world->Service<engine::MaterialStore>().Create("Standard");
        body->SetMainColor(engine::Color(0.8f, 0.55f, 0.4f, 1.0f));
        engine::Material* head = world->Service<engine::MaterialStore>().Create("Standard");
        head->SetMainColor(engine::Color(0.95f, 0.8f, 0.65f, 1.0f));
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        for (int i = 0; i < count; ++i)
        {
            engine::GameObject* unit = world->CreateGameObject("Unit");
            const float x = (static_cast<float>(i % side) / side - 0.5f) * 24.0f;
            const float z = (static_cast<float>(i / side) / side - 0.5f) * 24.0f;
            unit->GetTransform().SetPosition({x, 0.6f, z});
            unit->GetTransform().SetLocalScale({0.35f, 0.3f, 0.35f});
            unit->AddComponent<engine::MeshFilter>()->SetMesh("Capsule");
            unit->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(body);
            engine::GameObject* top = world->CreateGameObject("Head", &unit->GetTransform());
            top->GetTransform().SetLocalPosition({0.0f, 1.3f, 0.0f});
            top->GetTransform().SetLocalScale({1.2f, 1.4f, 1.2f});
            top->AddComponent<engine::MeshFilter>()->SetMesh("Sphere");
            top->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(head);
        }
    }

    // Seconds spent in each part of the frames so far.
    double stepSeconds = 0;
    double drawSeconds = 0;
    double presentSeconds = 0;

    void Frame()
    {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        frontEnd->PumpEvents();
        world->Step(1.0 / 60.0);
        const auto stepped = Clock::now();
        frontEnd->Draw();
        glFinish(); // the frame is done only when the renderer has drawn it
        const auto drawn = Clock::now();
        frontEnd->Present();
        const auto presented = Clock::now();
        stepSeconds += std::chrono::duration<double>(stepped - start).count();
        drawSeconds += std::chrono::duration<double>(drawn - stepped).count();
        presentSeconds += std::chrono::duration<double>(presented - drawn).count();
    }
};

void BM_WindowFrameMainScene(benchmark::State& state)
{
    MainSceneWindow scene;
    if (!scene.Open())
    {
        state.SkipWithError(scene.error.c_str());
        return;
    }
    const int units = static_cast<int>(state.range(0));
    scene.AddUnits(units);
    for (int i = 0; i < 30; ++i)
        scene.Frame();
    scene.stepSeconds = scene.drawSeconds = scene.presentSeconds = 0;
    for (auto _ : state)
        scene.Frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["stepMs"] = scene.stepSeconds * 1000.0 / frames;
    state.counters["drawMs"] = scene.drawSeconds * 1000.0 / frames;
    state.counters["presentMs"] = scene.presentSeconds * 1000.0 / frames;
    state.counters["units"] = units;
    state.counters["instances"] = scene.frontEnd->WorldStats().instances;
    state.counters["drawCalls"] = scene.frontEnd->WorldStats().drawCalls;
    int width = 0;
    int height = 0;
    scene.frontEnd->Window().DrawableSize(width, height);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + " " + scene.frontEnd->Window().GlVersion());
}
BENCHMARK(BM_WindowFrameMainScene)->Arg(0)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
