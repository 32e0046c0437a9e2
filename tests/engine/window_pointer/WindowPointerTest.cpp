// Mouse events put on SDL's queue reaching the game through a real window: a held left button is finger 0,
// and the wheel scrolls the view under the pointer. They run alone (see tests/CMakeLists.txt): a window
// shown by a test beside them takes the keyboard focus, and with it the held button.

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/window/WindowInputSource.h"
#include "tests/support/window/WindowTestWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace
{

using silk::test::WindowTestWorld;

constexpr engine::Color BLUE{0.15f, 0.25f, 0.9f, 1.0f};

// A 360 x 640 window.
class WindowPointerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SILK_NEED_DISPLAY();
        ASSERT_TRUE(tw.Open()) << tw.Error();
        tw.WindowFrame();
    }

    WindowTestWorld tw;
};

TEST_F(WindowPointerTest, AMouseDragOnTheLowerHalfIsFingerZeroFromPressToRelease)
{
    std::vector<engine::Touch> seen;
    tw->AddHook(engine::WorldHook::AfterInput,
                [this, &seen]
                {
                    if (tw->GetInput().TouchCount() > 0) seen.push_back(tw->GetInput().GetTouch(0));
                });
    auto push = [this](Uint32 type, int x, int y) { ASSERT_TRUE(tw.PushMouse(type, x, y)) << tw.Error(); };
    // Window rows count from the top: y 500 of 640 is in the lower half.
    push(SDL_MOUSEMOTION, 180, 500);
    push(SDL_MOUSEBUTTONDOWN, 180, 500);
    tw.WindowFrame();
    for (int step = 1; step <= 4; ++step)
    {
        push(SDL_MOUSEMOTION, 180 + step * 15, 500 - step * 10);
        tw.WindowFrame();
    }
    push(SDL_MOUSEBUTTONUP, 240, 460);
    tw.WindowFrames(2);

    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.front().phase, engine::TouchPhase::Began);
    EXPECT_FLOAT_EQ(seen.front().position.x, 180.0f);
    EXPECT_FLOAT_EQ(seen.front().position.y, 640.0f - 500.0f);
    for (size_t i = 1; i + 1 < seen.size(); ++i)
    {
        EXPECT_EQ(seen[i].phase, engine::TouchPhase::Moved) << i;
        EXPECT_EQ(seen[i].fingerId, 0);
        EXPECT_FLOAT_EQ(seen[i].deltaPosition.x, 15.0f);
        EXPECT_FLOAT_EQ(seen[i].deltaPosition.y, 10.0f);
    }
    EXPECT_EQ(seen.back().phase, engine::TouchPhase::Ended);
    EXPECT_FLOAT_EQ(seen.back().position.x, 240.0f);
    EXPECT_FLOAT_EQ(seen.back().position.y, 640.0f - 460.0f);
}

TEST_F(WindowPointerTest, TheWheelScrollsTheScrollViewUnderThePointer)
{
    engine::Canvas* canvas = tw.PixelCanvas();
    engine::RectTransform* view = tw.Element("View", canvas->GetGameObject(), {200, 200}, {0, 0});
    view->GetGameObject().AddComponent<engine::Image>()->SetColor(BLUE);
    view->GetGameObject().AddComponent<engine::Mask>();
    auto* scroll = view->GetGameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform* content = tw.Element("Content", view->GetGameObject(), {0, 800}, {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    tw.WindowFrame();
    ASSERT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 180;
    motion.motion.y = 320;
    SDL_PushEvent(&motion);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2; // towards the player: further down the list
    SDL_PushEvent(&wheel);
    tw.WindowFrame();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(),
                1.0f - 2 * engine::WindowInputSource::WHEEL_STEP / 600.0f, 1e-3f);

    // Outside the view the wheel scrolls nothing.
    motion.motion.y = 20;
    SDL_PushEvent(&motion);
    SDL_PushEvent(&wheel);
    tw.WindowFrame();
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(),
                1.0f - 2 * engine::WindowInputSource::WHEEL_STEP / 600.0f, 1e-3f);
}

} // namespace
