// The interface's alpha fades: they switch the faded object on, start from the given alpha at once, run on
// scaled or real time, and can switch the object off once faded.

#include "game/core/util/TweenExtensions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace
{

using Extensions::TweenExtensions;

// One fade to run. The object carries both an Image and a CanvasGroup in each case; `canvasGroup`
// picks which of them is faded and read back.
struct FadeCase
{
    const char* name;
    bool canvasGroup;
    bool unscaled;
    bool turnOffInEnd;
};

const FadeCase CASES[] = {
    {"image on real time, switched off", false, true, true},
    {"image on real time, left on", false, true, false},
    {"image on scaled time", false, false, false},
    {"canvas group on real time, switched off", true, true, true},
    {"canvas group on scaled time, switched off", true, false, true},
};

class TweenAlpha : public silk::test::UiFixture
{
};

TEST_F(TweenAlpha, FadesFromTheStartAlphaOnTheAskedClockAndSwitchesOffWhenAsked)
{
    for (const FadeCase& c : CASES)
    {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = tw.Create("Faded", Root());
        object->AddComponent<engine::RectTransform>();
        engine::Image* image = object->AddComponent<engine::Image>();
        image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 0.9f));
        engine::CanvasGroup* group = object->AddComponent<engine::CanvasGroup>();
        // Starts switched off, so the ActiveSelf() check after the call proves that the fade
        // itself switched the object on.
        object->SetActive(false);
        auto alpha = [&] { return c.canvasGroup ? group->Alpha() : image->Alpha(); };

        // A stopped game clock tells the two clocks apart: real-time fades move on, scaled ones
        // must hold at 1.
        tw->GetTime().SetTimeScale(0.0f);
        if (c.canvasGroup)
            TweenExtensions::TweenAlpha(*group, 1.0f, 0.0f, 0.5f, engine::Ease::Linear, c.turnOffInEnd,
                                        c.unscaled);
        else
            TweenExtensions::TweenAlpha(*image, 1.0f, 0.0f, 0.5f, engine::Ease::Linear, c.turnOffInEnd,
                                        c.unscaled);
        EXPECT_TRUE(object->ActiveSelf());
        EXPECT_FLOAT_EQ(alpha(), 1.0f);

        tw.AdvanceReal(0.25);
        // Half of the 0.5 s linear fade has run in real time, so 1 -> 0 stands at 0.5; the
        // tolerance allows for whole-frame steps.
        EXPECT_NEAR(alpha(), c.unscaled ? 0.5f : 1.0f, 0.04f);
        tw->GetTime().SetTimeScale(1.0f);
        // The scaled fade only starts moving here, so the step must exceed the full 0.5 s; the
        // real-time one has 0.25 s left.
        tw.AdvanceReal(0.6);
        EXPECT_FLOAT_EQ(alpha(), 0.0f);
        EXPECT_EQ(object->ActiveSelf(), !c.turnOffInEnd);
        EXPECT_FLOAT_EQ(image->GetColor().b, 0.6f) << "only the alpha changes";

        tw->Destroy(object);
        tw.Frame();
    }
}

TEST_F(TweenAlpha, AFadedImageThatGoesAwayEndsItsFadeQuietly)
{
    engine::Image* image = ImageElement("Faded", Root(), {10.0f, 10.0f});
    // With the switch-off asked for, finishing the fade would touch the object, which is destroyed
    // after one frame. The 1.5 s step runs past the 1 s end to show that nothing is left running.
    TweenExtensions::TweenAlpha(*image, 0.0f, 1.0f, 1.0f, engine::Ease::OutSine, true, true);
    tw.Frame();
    tw->Destroy(&image->GetGameObject());
    tw.AdvanceReal(1.5);
    EXPECT_EQ(engine::TweenManager::Of(tw.World()).ActiveCount(), 0);
}

TEST_F(TweenAlpha, SetAlphaKeepsTheColour)
{
    engine::Image* image = ImageElement("Tinted", Root(), {10.0f, 10.0f});
    image->SetColor(engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    TweenExtensions::SetAlpha(*image, 0.25f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.1f);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.2f);
    EXPECT_FLOAT_EQ(image->GetColor().b, 0.3f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
}

} // namespace
