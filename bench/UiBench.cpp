// A pointer event (down and up, so a click) through a canvas of 1,000 buttons, and a frame of that canvas
// with no pointer.

#include "bench/BenchWorld.h"
#include "engine/input/IInputSource.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace
{

using silk::bench::MakeWorld;

// One finger that goes down and up on alternate frames.
class TappingFinger : public engine::IInputSource
{
public:
    bool tapping = false;
    engine::Vector2 at;
    bool down = false;
    void Fill(engine::InputFrame& frame, double) override
    {
        frame.touches.clear();
        if (!tapping)
            return;
        // Flipped before the phase is chosen, so the first tapping frame sends Began and the next
        // Ended; one click therefore takes two frames.
        down = !down;
        engine::Touch touch;
        touch.fingerId = 0;
        touch.position = at;
        touch.phase = down ? engine::TouchPhase::Began : engine::TouchPhase::Ended;
        frame.touches.push_back(touch);
    }
};

// Each listener keeps a reference to clicks, so the caller's counter must outlive the returned
// world; both benchmarks declare it first for that reason.
std::unique_ptr<engine::World> CanvasOfButtons(int count, int& clicks)
{
    auto world = MakeWorld();
    engine::Screen::Of(*world).SetSize(1080, 1920);
    engine::GameObject* canvas = world->CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    for (int i = 0; i < count; ++i)
    {
        engine::GameObject* object = world->CreateGameObject("b" + std::to_string(i), &canvas->GetTransform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({34, 34}); // touching, so the finger always lands on one
        // Rows of 30 at a 34-unit pitch, equal to the button size. With 1,000 buttons x runs from
        // -500 to 486 and y from -560 to 562; button 999 is column 9, row 33, at (-194, 562).
        rect->SetAnchoredPosition({static_cast<float>(i % 30) * 34 - 500, static_cast<float>(i / 30) * 34 - 560});
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>()->AddListener([&clicks] { ++clicks; });
    }
    // One untimed step, so the work of the canvas's first frame stays out of the measured loop.
    world->Step(1.0 / 60);
    return world;
}

void BM_PointerEventThroughCanvas(benchmark::State& state)
{
    int clicks = 0;
    auto world = CanvasOfButtons(static_cast<int>(state.range(0)), clicks);
    TappingFinger finger;
    finger.tapping = true;
    // The middle of the 1080 by 1920 screen.
    finger.at = {540, 960};
    world->GetInput().SetSource(&finger);
    for (auto _ : state)
        world->Step(1.0 / 60);
    // A total over the run, not a rate: about half the iterations when the taps land, and zero if
    // they miss the buttons.
    state.counters["clicks"] = clicks;
}
BENCHMARK(BM_PointerEventThroughCanvas)->Arg(1000);

void BM_IdleCanvasFrame(benchmark::State& state)
{
    int clicks = 0;
    auto world = CanvasOfButtons(static_cast<int>(state.range(0)), clicks);
    for (auto _ : state)
        world->Step(1.0 / 60);
}
BENCHMARK(BM_IdleCanvasFrame)->Arg(1000);

} // namespace
