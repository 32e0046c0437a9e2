/*
 * Feeds hand-built SDL events to a window input source and checks what the engine's input reports
 * after each sample. A helper fills in an SDL_Event, the fixture's Send passes it to the source
 * with a pixel scale and the screen height, and Sample moves time on by a frame and reads the
 * source. Events sent between two samples share a frame unless the source holds some back.
 * Expected positions are pixels counted from the bottom, while events carry rows counted from the
 * top.
 */
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/window/WindowInputSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace
{

using engine::KeyCode;
using engine::TouchPhase;

constexpr int SCREEN_HEIGHT = 640;

SDL_Event Button(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Key(bool down, SDL_Keycode key, bool repeat = false)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The world's input reading the window's source, one sample a frame.
struct Fixture
{
    // Declared before the input that is given its address, so it is built first and destroyed
    // last.
    engine::WindowInputSource source;
    engine::Input input;
    double time = 0;

    Fixture() { input.SetSource(&source); }
    void Send(const SDL_Event& e, float pixelsPerPoint = 1.0f) { source.HandleEvent(e, pixelsPerPoint, SCREEN_HEIGHT); }
    void Sample()
    {
        // Time advances before the read, so the first sample is at 1/60 s, past the 0.0 stamp that
        // the scripted entries carry.
        time += 1.0 / 60.0;
        input.Sample(time);
    }
};

TEST(WindowInputSource, LeftButtonIsFingerZeroFromPressThroughDragToRelease)
{
    Fixture f;
    f.Send(Motion(100, 500));
    f.Sample();
    EXPECT_EQ(f.input.TouchCount(), 0);

    f.Send(Button(true, 100, 500));
    f.Sample();
    ASSERT_EQ(f.input.TouchCount(), 1);
    EXPECT_EQ(f.input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Began);
    // Window rows run top-down; the engine's screen points bottom-up.
    EXPECT_FLOAT_EQ(f.input.GetTouch(0).position.x, 100.0f);
    EXPECT_FLOAT_EQ(f.input.GetTouch(0).position.y, SCREEN_HEIGHT - 500.0f);
    EXPECT_TRUE(f.input.GetMouseButtonDown(0));

    f.Send(Motion(130, 460));
    f.Sample();
    ASSERT_EQ(f.input.TouchCount(), 1);
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Moved);
    // The drag from (100, 500) to (130, 460) goes up the window, so y grows from 640 - 500 = 140
    // to 640 - 460 = 180, a delta of +40.
    EXPECT_FLOAT_EQ(f.input.GetTouch(0).deltaPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(f.input.GetTouch(0).deltaPosition.y, 40.0f);

    f.Sample();
    ASSERT_EQ(f.input.TouchCount(), 1);
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Stationary);

    // The release is away from the last motion, and the ended touch reports the release's own
    // position.
    f.Send(Button(false, 140, 450));
    f.Sample();
    ASSERT_EQ(f.input.TouchCount(), 1);
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FLOAT_EQ(f.input.GetTouch(0).position.x, 140.0f);
    EXPECT_TRUE(f.input.GetMouseButtonUp(0));

    f.Sample();
    EXPECT_EQ(f.input.TouchCount(), 0);
    EXPECT_FALSE(f.input.GetMouseButton(0));
}

TEST(WindowInputSource, AClickBetweenTwoFramesIsSeenDownThenUpAndWhatCameAfterWaitsItsTurn)
{
    Fixture f;
    // All four events are sent before the first sample. Sample one takes the press alone, sample
    // two the release and the key press, sample three the key release.
    f.Send(Button(true, 10, 10));
    f.Send(Button(false, 10, 10));
    f.Send(Key(true, SDLK_ESCAPE));
    f.Send(Key(false, SDLK_ESCAPE));
    f.Sample();
    ASSERT_EQ(f.input.TouchCount(), 1);
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(f.input.GetKey(KeyCode::Escape)) << "the back key came after the release";
    f.Sample();
    ASSERT_EQ(f.input.TouchCount(), 1);
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(f.input.GetKeyDown(KeyCode::Escape));
    f.Sample();
    EXPECT_EQ(f.input.TouchCount(), 0);
    EXPECT_TRUE(f.input.GetKeyUp(KeyCode::Escape));
    f.Sample();
    EXPECT_FALSE(f.input.GetKey(KeyCode::Escape));
}

TEST(WindowInputSource, DenseDisplaysScaleMousePointsToPixels)
{
    Fixture f;
    // Scaling comes before the flip: row 100 at 2 pixels per point is pixel row 200, and 640 - 200
    // = 440.
    f.Send(Button(true, 50, 100), 2.0f);
    f.Sample();
    ASSERT_EQ(f.input.TouchCount(), 1);
    EXPECT_FLOAT_EQ(f.input.GetTouch(0).position.x, 100.0f);
    EXPECT_FLOAT_EQ(f.input.GetTouch(0).position.y, SCREEN_HEIGHT - 200.0f);
}

TEST(WindowInputSource, KeysMapToTheGamesCodesAndRepeatsAreNotNewPresses)
{
    const std::pair<SDL_Keycode, KeyCode> keys[] = {
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_m, KeyCode::M},
        {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},            {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},      {SDLK_KP_0, KeyCode::Keypad0},   {SDLK_SPACE, KeyCode::Space},
        {SDLK_F12, KeyCode::F12},       {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const auto& [sdl, code] : keys)
        EXPECT_EQ(engine::KeyCodeFromSdl(sdl), code) << SDL_GetKeyName(sdl);

    Fixture f;
    f.Send(Key(true, SDLK_m));
    f.Sample();
    EXPECT_TRUE(f.input.GetKeyDown(KeyCode::M));
    f.Send(Key(true, SDLK_m, true));
    f.Sample();
    EXPECT_TRUE(f.input.GetKey(KeyCode::M));
    EXPECT_FALSE(f.input.GetKeyDown(KeyCode::M));
    // No key-up event was sent for M, so the release seen next comes from ReleaseAll alone.
    f.source.ReleaseAll();
    f.Sample();
    EXPECT_TRUE(f.input.GetKeyUp(KeyCode::M));
}

TEST(WindowInputSource, AScriptUnderneathAddsItsKeysAndStickAndKeepsItsPointerWhileTheMouseIsUp)
{
    // Built before the fixture, so it outlives the source that is given its address.
    engine::ScriptedInputSource script;
    script.PressKey(KeyCode::N, 0.0);
    script.SetStick({0.5f, -0.5f}, 0.0);
    script.PointerDown({300.0f, 200.0f}, 0.0);
    Fixture f;
    f.source.SetUnderlying(&script);
    f.Send(Key(true, SDLK_m));
    f.Sample();
    EXPECT_TRUE(f.input.GetKey(KeyCode::N));
    EXPECT_TRUE(f.input.GetKey(KeyCode::M));
    EXPECT_FLOAT_EQ(f.input.StickAxis().x, 0.5f);
    EXPECT_TRUE(f.input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(f.input.MousePosition().x, 300.0f);

    // A real press takes the pointer over from the scripted one still down at x 300. The touch
    // count is only bounded from below, which leaves room for a further touch from the script.
    f.Send(Button(true, 20, 40));
    f.Sample();
    EXPECT_FLOAT_EQ(f.input.MousePosition().x, 20.0f);
    ASSERT_GE(f.input.TouchCount(), 1);
    EXPECT_EQ(f.input.GetTouch(0).fingerId, 0);
}

} // namespace
