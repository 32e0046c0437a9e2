// The event pop-up text's fades and the HUD widget's pop in and out.

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/components/EventPopUpText.h"
#include "game/ui/components/GameScreenWidget.h"
#include "tests/engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Checks two time-driven interface pieces by stepping scaled time and reading alpha, scale and
// active state. The pop-up fixture wires a text and a glow to an inactive pop-up, and ShowText
// then runs the whole sequence up to switching the object off. The widget fixture builds a button
// with a canvas group, whose alpha and touch flags must change in step with the scale pop.
class PopUpTextTest : public silk::test::UiFixture
{
protected:
    PopUpTextTest()
    {
        popup = tw.Add<UI::EventPopUpText>("PopUp", Root());
        popup->GetGameObject().AddComponent<engine::RectTransform>();
        popup->glow = ImageElement("Glow", &popup->GetGameObject(), {600, 200});
        popup->text = Element("Text", &popup->GetGameObject(), {600, 100})->GetGameObject().AddComponent<engine::Text>();
        popup->GetGameObject().SetActive(false);
        tw.Frame();
    }

    float TextAlpha() { return popup->text->Alpha(); }
    float GlowAlpha() { return popup->glow->Alpha(); }

    UI::EventPopUpText* popup = nullptr;
};

TEST_F(PopUpTextTest, TheMessageFadesInWithItsGlowStaysAndGoes)
{
    popup->ShowText("New zone is unlocked", 2.0f);
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->text->GetText(), "New zone is unlocked");
    EXPECT_FLOAT_EQ(TextAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(GlowAlpha(), 0.0f);
    // At 0.25 s the text is already fading in while the glow is still inside its 0.3 s delay.
    tw.AdvanceScaled(0.25);
    EXPECT_GT(TextAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(GlowAlpha(), 0.0f) << "the glow follows 0.3 s later";
    // The clock now stands at 0.95 s, by which time both fades are complete.
    tw.AdvanceScaled(0.7);
    EXPECT_NEAR(TextAlpha(), 1.0f, 1e-4);
    EXPECT_NEAR(GlowAlpha(), 1.0f, 1e-4);
    EXPECT_EQ(popup->text->GetColor().r, 1.0f) << "white";
    tw.AdvanceScaled(1.5); // 2.45 s: still shown (the fade-out starts at 2.3 s)
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    // At 2.95 s the fade-out that began at 2.3 s is over, and the object has switched itself off
    // without a further call.
    tw.AdvanceScaled(0.5);
    EXPECT_FALSE(popup->GetGameObject().ActiveSelf()) << "off once the glow has faded out";
    EXPECT_NEAR(GlowAlpha(), 0.0f, 1e-4);
}

TEST_F(PopUpTextTest, ANewMessageIsNotSwitchedOffByTheOldOnesEnd)
{
    popup->ShowText("first", 1.0f);
    tw.AdvanceScaled(1.0);
    popup->ShowText("second", 3.0f);
    // The clock reaches 2.5 s, but the second message is only 1.5 s into its 3 s. A leftover
    // switch-off from the first would have hidden it by now.
    tw.AdvanceScaled(1.5); // past the first message's end
    EXPECT_TRUE(popup->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->text->GetText(), "second");
    EXPECT_NEAR(TextAlpha(), 1.0f, 1e-4);
}

class WidgetTest : public silk::test::UiFixture
{
protected:
    // Builds the widget and runs one frame with its fields filled in, because the start state,
    // hidden or popping in, depends on isVisibleOnStart. The group is kept in the fixture for the
    // checks.
    UI::Widget::GameScreenWidget* Make(bool visibleOnStart)
    {
        engine::Button* button = ButtonElement("Widget", Root(), {200, 200});
        engine::GameObject& object = button->GetGameObject();
        group = object.AddComponent<engine::CanvasGroup>();
        auto* widget = object.AddComponent<UI::Widget::GameScreenWidget>();
        widget->rootTransform = &object.GetTransform();
        widget->button = button;
        widget->canvasGroup = group;
        widget->isVisibleOnStart = visibleOnStart;
        tw.Frame();
        return widget;
    }

    engine::CanvasGroup* group = nullptr;
};

TEST_F(WidgetTest, AHiddenWidgetPopsInAndIsTouchableOnlyAtTheEnd)
{
    UI::Widget::GameScreenWidget* widget = Make(false);
    // A hidden widget stays an active object; the group's zero alpha and cleared touch flags are
    // what hide it.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());

    widget->ToggleVisibility();
    EXPECT_TRUE(widget->IsVisible());
    // Alpha jumps to one at once, so the visible pop comes from the scale growing from 0 to 1 over
    // 0.25 s.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(group->Interactable()) << "not during the pop";
    EXPECT_EQ(widget->GetTransform().LocalScale().x, 0.0f);
    tw.AdvanceScaled(0.25);
    EXPECT_NEAR(widget->GetTransform().LocalScale().x, 1.0f, 1e-4);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());

    widget->ToggleVisibility();
    // IsVisible changes as soon as the toggle is called, while the scale needs the 0.25 s to
    // shrink.
    EXPECT_FALSE(widget->IsVisible());
    tw.AdvanceScaled(0.25);
    EXPECT_NEAR(widget->GetTransform().LocalScale().x, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(group->Interactable());
}

TEST_F(WidgetTest, AWidgetVisibleOnStartPopsInByItself)
{
    // No toggle is called here: the frame inside Make starts the pop.
    UI::Widget::GameScreenWidget* widget = Make(true);
    EXPECT_TRUE(widget->IsVisible());
    tw.AdvanceScaled(0.25);
    EXPECT_TRUE(group->Interactable());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

} // namespace
