// The message line over the game: the text fades in, its glow follows, both stay for the asked time and
// fade out, and the line switches itself off; a new message restarts the show.

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/components/EventPopUpText.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{

// Builds a popup line with a text and a glow as children, and moves scaled time along to sample
// the fades.
class EventPopUpTextTest : public ::testing::Test
{
protected:
    EventPopUpTextTest()
    {
        engine::GameObject* line = tw.Create("Popup");
        popup = line->AddComponent<UI::EventPopUpText>();
        text = tw.Add<engine::Text>("Text", line);
        glow = tw.Add<engine::Image>("Glow", line);
        popup->text = engine::Handle<engine::Text>(text);
        popup->glow = engine::Handle<engine::Image>(glow);
        // The line starts off, so ShowText has to switch it on itself.
        line->SetActive(false);
    }
    // Reads the line's own active flag, not its transparency: a message at alpha 0 still counts as
    // shown.
    bool Shown() const { return popup->GetGameObject().ActiveSelf(); }

    silk::test::TestWorld tw;
    UI::EventPopUpText* popup = nullptr;
    engine::Text* text = nullptr;
    engine::Image* glow = nullptr;
};

TEST_F(EventPopUpTextTest, TheMessageFadesInStaysAndFadesOutThenTheLineSwitchesOff)
{
    popup->ShowText("New zone is unlocked", 2.0f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text->GetText(), "New zone is unlocked");
    EXPECT_FLOAT_EQ(text->GetColor().a, 0.0f) << "both start white and transparent";
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(text->GetColor().r, 1.0f);
    tw.AdvanceScaled(0.55);
    EXPECT_NEAR(text->GetColor().a, 1.0f, 1e-4f) << "the text is in after 0.5 s";
    EXPECT_LT(glow->GetColor().a, 1.0f) << "the glow follows 0.3 s later";
    tw.AdvanceScaled(0.3);
    EXPECT_NEAR(glow->GetColor().a, 1.0f, 1e-4f);
    // The sum is 1.4 s, which brings the total to 2.25 s: 0.05 s short of 2.0 + 0.3, the last
    // moment before the text starts to fade.
    tw.AdvanceScaled(2.0 + 0.3 - 0.85 - 0.05);
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(text->GetColor().a, 1.0f, 1e-4f) << "it stays for the asked time";
    tw.AdvanceScaled(0.3);
    EXPECT_TRUE(Shown()) << "fading out";
    EXPECT_LT(text->GetColor().a, 1.0f);
    // Now 2.9 s in, past the end of the glow's later fade.
    tw.AdvanceScaled(0.35);
    EXPECT_FALSE(Shown()) << "off once the glow has faded";
}

TEST_F(EventPopUpTextTest, ANewMessageDuringTheFadeOutRestartsTheShow)
{
    popup->ShowText("first", 1.0f);
    // 1.6 s into a 1 s message lies within the fade-out, so the first show still has a switch-off
    // to come that the second must cancel.
    tw.AdvanceScaled(1.0 + 0.3 + 0.3);
    ASSERT_TRUE(Shown());
    popup->ShowText("second", 1.0f);
    EXPECT_EQ(text->GetText(), "second");
    tw.AdvanceScaled(0.5);
    EXPECT_TRUE(Shown()) << "the first show's fade-out no longer switches the line off";
    EXPECT_NEAR(text->GetColor().a, 1.0f, 1e-4f);
    // With the 0.5 s above, this is 2.3 s after the second ShowText, long enough for its whole
    // show.
    tw.AdvanceScaled(1.0 + 0.3 + 0.5);
    EXPECT_FALSE(Shown());
}

TEST_F(EventPopUpTextTest, WithoutAGlowTheTextsFadeEndsTheShow)
{
    // With the handle empty, the switch-off cannot wait for the glow and has to come from the
    // text. It falls between 1.25 s and 1.45 s for a 0.5 s message.
    popup->glow = {};
    popup->ShowText("no glow", 0.5f);
    tw.AdvanceScaled(0.5 + 0.3 + 0.45);
    EXPECT_TRUE(Shown());
    tw.AdvanceScaled(0.2);
    EXPECT_FALSE(Shown());
}

} // namespace
