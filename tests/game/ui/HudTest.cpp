// The game screen's stick, heal potion and experience bar.

#include "engine/input/Touch.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/ui/hud/CustomJoystick.h"
#include "game/ui/hud/Potion.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "tests/game/ui/UiTestFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

class HudTest : public silk::test::UiTestFixture
{
protected:
    // Screen and stick share one manager, since the stick steers only while the game screen is
    // current. The closing frame lets both start before any input comes.
    HudTest()
    {
        engine::RectTransform* screenRect = Element("GameScreen", nullptr, {1080, 1920});
        screen = screenRect->GetGameObject().AddComponent<UI::Screens::GameScreen>();
        screen->screenManager = &screens;
        engine::RectTransform* stickRect = Element("Joystick", &screenRect->GetGameObject(), {360, 360});
        joystick = stickRect->GetGameObject().AddComponent<CustomJoystick>();
        joystick->screenManager = &screens;
        tw.Frame();
    }
    // The first call puts the pointer down and later ones move it until Release, so a test can
    // write a drag as a row of presses.
    void Press(float x, float y)
    {
        if (pressed)
            tw.Input().PointerMove({x, y}, tw->GetTime().UnscaledTime());
        else
            tw.Input().PointerDown({x, y}, tw->GetTime().UnscaledTime());
        pressed = true;
    }
    void Release()
    {
        tw.Input().PointerUp({0, 0}, tw->GetTime().UnscaledTime());
        pressed = false;
    }
    bool pressed = false;

    UI::Screens::ScreenManager screens;
    UI::Screens::GameScreen* screen = nullptr;
    CustomJoystick* joystick = nullptr;
};

TEST_F(HudTest, TheStickInBothModes)
{
    // The screen is 1080 pixels wide: 300 reference units are 300 * 1080 / 1536 pixels.
    const float px = 300.0f * 1080.0f / 1536.0f;
    // originMoves is how far the touch origin follows the finger, in pixels: none for the static
    // mode.
    struct Case
    {
        CustomJoystick::TouchPointMode mode;
        float originMoves;
    };
    // One pixel step is 1080 / 1536 of a unit. The finger goes 300 units, 120 beyond the reach of
    // 180, so the dynamic origin moves 120 * 0.703125 = 84.375 pixels, from 400 to 484.375.
    for (const Case& c : {Case{CustomJoystick::TouchPointMode::Static, 0.0f},
                          Case{CustomJoystick::TouchPointMode::Dynamic, (300.0f - 180.0f) * 1080.0f / 1536.0f}})
    {
        joystick->touchPointModeMode = c.mode;
        // The first touch only sets the origin. It counts as touched but gives no input until the
        // finger moves away from it.
        Press(400, 600);
        tw.Frame();
        ASSERT_TRUE(joystick->IsTouched());
        EXPECT_FALSE(joystick->HasInput()) << "no offset yet";
        Press(400 + px, 600);
        tw.Frame();
        EXPECT_TRUE(joystick->HasInput());
        EXPECT_NEAR(joystick->DirectionMagnitude(), 1.0f, 1e-4f);
        EXPECT_NEAR(joystick->DirectionXZ().x, 1.0f, 1e-4f);
        EXPECT_NEAR(joystick->TouchPosition().x, 400.0f + c.originMoves, 0.01f)
            << "the overshoot moves the origin in pixels";
        // Both modes use the same stick, so the touch has to end here, or the next case would
        // continue the drag instead of setting a new origin.
        Release();
        tw.Frame();
        EXPECT_FALSE(joystick->IsTouched());
        EXPECT_FALSE(joystick->HasInput());
    }
}

TEST_F(HudTest, TheVirtualStickSteersAndNothingSteersOffTheGameScreen)
{
    // The stick's y becomes z in the world's ground plane, so 0.8 is expected there.
    tw.Input().SetStick({0.6f, 0.8f}, tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_TRUE(joystick->HasInput());
    EXPECT_NEAR(joystick->DirectionXZ().z, 0.8f, 1e-5f);
    // (1, 1) has length 1.414 and is shortened to 1; otherwise diagonals would be faster than
    // straight lines.
    tw.Input().SetStick({1.0f, 1.0f}, tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_NEAR(joystick->DirectionMagnitude(), 1.0f, 1e-5f) << "a full diagonal is one deflection";
    tw.Input().SetStick({0, 0}, tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_FALSE(joystick->IsTouched());

    screen->GetGameObject().SetActive(false);
    screens.ClearScreens();
    tw.Input().SetStick({1, 0}, tw->GetTime().UnscaledTime());
    tw.Frame();
    EXPECT_EQ(screens.CurrentScreen(), screen);
}

TEST_F(HudTest, AStickDirectionThatIsNotANumberOrHugeSteersAtMostAFullDeflection)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The device's axes are read each as a number from -1 to 1, one that is not a number as 0.
    struct Case
    {
        engine::Vector2 axis;
        bool input;
        float x;
        float z;
    };
    // Axes are limited one by one before the length is taken: (3e38, 3e38) becomes (1, 1) and then
    // 0.7071 each, whereas squaring the raw values would overflow a float. A bad axis does not
    // spoil the other, as (nan, 0.5) still steers 0.5.
    for (const Case& c : {Case{{nan, nan}, false, 0.0f, 0.0f}, Case{{nan, 0.5f}, true, 0.0f, 0.5f},
                          Case{{inf, 0.0f}, true, 1.0f, 0.0f}, Case{{-1e30f, 0.0f}, true, -1.0f, 0.0f},
                          Case{{3e38f, 3e38f}, true, 0.70710678f, 0.70710678f}})
    {
        tw.Input().SetStick(c.axis, tw->GetTime().UnscaledTime());
        tw.Frame();
        EXPECT_EQ(joystick->HasInput(), c.input) << c.axis.x << ", " << c.axis.y;
        EXPECT_NEAR(joystick->DirectionXZ().x, c.x, 1e-5f) << c.axis.x << ", " << c.axis.y;
        EXPECT_NEAR(joystick->DirectionXZ().z, c.z, 1e-5f) << c.axis.x << ", " << c.axis.y;
        EXPECT_LE(joystick->DirectionMagnitude(), 1.0f + 1e-5f);
        // Centres the stick so that no case inherits the direction of the one before.
        tw.Input().SetStick({0, 0}, tw->GetTime().UnscaledTime());
        tw.Frame();
    }
}

TEST_F(HudTest, APotionCountsDownPulsesAndIsReadyAtOnceAfterAPickup)
{
    engine::GameObject* object = tw.Create("Potion", Root());
    // Off until the cooldown and the filler are set, so the potion first becomes active fully
    // wired.
    object->SetActive(false);
    auto* potion = object->AddComponent<UI::Potions::Potion>();
    potion->cooldown = 2.0f;
    engine::GameObject* fill = tw.Create("Filler", object);
    potion->filler = fill->AddComponent<engine::Image>();
    object->SetActive(true);
    EXPECT_FALSE(potion->IsAvailable()) << "no potion";

    potion->UpdateCount(1, false);
    EXPECT_TRUE(potion->IsAvailable()) << "a count from 0 is usable at once";
    EXPECT_FLOAT_EQ(potion->filler->FillAmount(), 1.0f);
    // The last potion is used up and a new one picked up: the count rises from 0 again. It is the
    // next use, with one in stock, whose 2 s cooldown is measured below.
    potion->UpdateCount(0, false);
    potion->OnPotionUsed();
    potion->UpdateCount(1, true);
    potion->OnPotionUsed();
    EXPECT_FALSE(potion->IsAvailable()) << "cooling down";
    tw.AdvanceScaled(1.0);
    EXPECT_NEAR(potion->filler->FillAmount(), 0.5f, 0.02f);
    // Sixty frames pass with scaled time stopped, and the fill must stay at half. The 1.1 s after
    // it then bring the total to 2.1 s, just past the cooldown.
    tw->GetTime().SetTimeScale(0.0f);
    tw.Frames(60);
    EXPECT_NEAR(potion->filler->FillAmount(), 0.5f, 0.02f) << "the cooldown stops while paused";
    tw->GetTime().SetTimeScale(1.0f);
    tw.AdvanceScaled(1.1);
    EXPECT_TRUE(potion->IsAvailable());

    potion->AnimateBounce();
    EXPECT_TRUE(potion->IsBouncing());
    tw.AdvanceScaled(0.3);
    EXPECT_GT(potion->GetTransform().LocalScale().x, 1.1f);
    // Stopping in mid-bounce puts the scale back to 1 in the same call; a potion left enlarged
    // would stay so.
    potion->StopBounce(false);
    EXPECT_FALSE(potion->IsBouncing());
    EXPECT_FLOAT_EQ(potion->GetTransform().LocalScale().x, 1.0f);

    // This one has neither a cooldown nor a filler, so it must manage without an image, and a
    // timer of length 0 must count as finished.
    auto* instant = tw.Create("Instant", Root())->AddComponent<UI::Potions::Potion>();
    instant->UpdateCount(3, false);
    instant->OnPotionUsed();
    tw.Frame();
    EXPECT_TRUE(instant->IsAvailable()) << "no cooldown: ready again";
    EXPECT_FLOAT_EQ(instant->CooldownTimer().Duration(), 0.0f);
}

} // namespace
