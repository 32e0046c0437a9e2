// The press bump of buttons: shrink on press, spring back on release and click, on real time so that it
// works in the pause menus too.

#include "game/ui/components/ButtonBumpOnPress.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using engine::Vector3;

constexpr float EPS = 1e-4f;

class ButtonBumpTest : public silk::test::UiFixture
{
protected:
    ButtonBumpTest()
    {
        image = ImageElement("Play", nullptr, {200, 100}, {100, 0});
        rect = image->GetRectTransform();
        rect->SetLocalScale(Vector3(2, 2, 1));
        bump = image->GetGameObject().AddComponent<ButtonBumpOnPress>();
        bump->SetAnimatedRect(rect);
        // Every bump below runs while the game is paused.
        tw->GetTime().SetTimeScale(0.0f);
        tw.Frame();
    }

    void Press()
    {
        tw.Input().PointerDown(Pixel(100, 0), tw->GetTime().UnscaledTime());
        tw.Frame();
    }
    void Release()
    {
        tw.Input().PointerUp(Pixel(100, 0), tw->GetTime().UnscaledTime());
        tw.Frame();
    }

    engine::Image* image = nullptr;
    engine::RectTransform* rect = nullptr;
    ButtonBumpOnPress* bump = nullptr;
};

TEST_F(ButtonBumpTest, APressShrinksAndAReleaseSpringsBackOnRealTime)
{
    Press();
    tw.AdvanceReal(0.25);
    EXPECT_NEAR(rect->LocalScale().x, 1.6f, EPS);
    EXPECT_NEAR(rect->LocalScale().z, 0.8f, EPS);
    // The click follows the release in the same frame and must not cut the spring back short.
    Release();
    EXPECT_LT(rect->LocalScale().x, 1.99f);
    tw.AdvanceReal(0.25);
    EXPECT_NEAR(rect->LocalScale().x, 2.0f, EPS);
    EXPECT_NEAR(rect->LocalScale().z, 1.0f, EPS);
}

TEST_F(ButtonBumpTest, EveryBumpStartsFromTheScaleOfTheFirstPress)
{
    Press();
    tw.AdvanceReal(0.1);
    Release();
    tw.AdvanceReal(0.05);
    // Pressed again mid-spring: the scale jumps back to the remembered one before shrinking again.
    Press();
    tw.AdvanceReal(0.25);
    EXPECT_NEAR(rect->LocalScale().x, 1.6f, EPS);
    Release();
    tw.AdvanceReal(0.25);
    EXPECT_NEAR(rect->LocalScale().x, 2.0f, EPS);
}

TEST_F(ButtonBumpTest, AKilledSpringBackLeavesTheRememberedScale)
{
    Press();
    tw.AdvanceReal(0.25);
    Release();
    tw.Frame();
    // Destroying the button mid-spring kills the bump: the scale is set back.
    tw->Destroy(bump);
    tw.Frame();
    EXPECT_NEAR(rect->LocalScale().x, 2.0f, EPS);
    tw.AdvanceReal(0.3);
    EXPECT_NEAR(rect->LocalScale().x, 2.0f, EPS);
}

} // namespace
