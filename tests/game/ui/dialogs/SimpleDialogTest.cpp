// Pop-up dialogs with a darkened background: their hidden pose at start, their close and background
// buttons, and the menu milestones they record.

#include "game/ui/dialogs/SimpleDialog.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "tests/game/ui/dialogs/DialogStackFixture.h"

#include <gtest/gtest.h>

namespace
{

// Counts its Init calls so a test can tell that registration initialises the dialog once and that
// the later hiding does not repeat it.
class SettingsLikeDialog final : public UI::Dialogs::SimpleDialog
{
    SILK_TYPE(SettingsLikeDialog)

    int inits = 0;
    void Init() override { ++inits; }
};

// Builds the dialog as two siblings under one object: a full background that is both picture and
// button, and a body that holds the close button. Clicking beside the body therefore reaches the
// background button.
class SimpleDialogs : public silk::test::DialogStackFixture
{
protected:
    SimpleDialogs()
    {
        engine::GameObject& object = Panel("SettingsDialog", &dialogsRoot->GetGameObject())->GetGameObject();
        background = Panel("Background", &object)->GetGameObject().AddComponent<engine::Image>();
        // The alpha of 0.7 matters: the dialog starts at alpha 0 and has to remember this value to
        // return to it on opening.
        background->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.7f));
        backgroundButton = background->GetGameObject().AddComponent<engine::Button>();
        body = Element("Body", &object, {600.0f, 400.0f});
        closeButton = ButtonElement("Close", &body->GetGameObject(), {80.0f, 80.0f});
        // The tests look for the menu milestones as lines in the world's log, so this is set
        // before the dialog gets the wrapper.
        analytics.debug = true;

        // The references are filled in after the component is added but before the frame below, so
        // they are in place by the time the start pose is checked.
        dialog = object.AddComponent<SettingsLikeDialog>();
        dialog->animationDuration = D;
        dialog->dialogsManager = &dialogs;
        dialog->dialogRectTransform = body;
        dialog->background = background;
        dialog->closeButton = closeButton;
        dialog->backgroundButton = backgroundButton;
        dialog->analyticsWrapper = &analytics;
        tw.Frame();
    }

    Analytics::AnalyticsWrapper analytics;
    engine::Image* background = nullptr;
    engine::Button* backgroundButton = nullptr;
    engine::RectTransform* body = nullptr;
    engine::Button* closeButton = nullptr;
    SettingsLikeDialog* dialog = nullptr;
};

// The start pose is checked before anything is opened. Opening then has to undo all of it, from
// scale 0 to 1 and from alpha 0 to 0.7.
TEST_F(SimpleDialogs, StartsRegisteredAndHiddenWithItsBodyAndBackgroundOff)
{
    EXPECT_EQ(dialog->inits, 1);
    EXPECT_EQ(dialogs.GetDialog<SettingsLikeDialog>(), dialog);
    EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
    EXPECT_FALSE(body->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(body->LocalScale().x, 0.0f);
    EXPECT_FALSE(background->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(background->Alpha(), 0.0f);

    dialogs.OpenDialog<SettingsLikeDialog>();
    Settle();
    EXPECT_FLOAT_EQ(background->Alpha(), 0.7f) << "darkens to the authored alpha";
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1.0f);
    EXPECT_TRUE(tw.Log().Contains("MenuOpened SettingsDialog"));
}

TEST_F(SimpleDialogs, EitherButtonHidesTheDialogWithoutARegistryAnnouncement)
{
    for (engine::Button* button : {closeButton, backgroundButton})
    {
        SCOPED_TRACE(button == closeButton ? "close button" : "background");
        // The fixture's record keeps growing across openings, so it is emptied for each button;
        // otherwise the second pass would not read exactly "PR".
        pauses.clear();
        int announcements = 0;
        int closes = 0;
        // Both connections end with the loop body, before the counters they capture by reference,
        // so no listener of the first pass counts in the second.
        engine::ScopedConnection announcing =
            dialogs.OnCloseDialog.Add([&](UI::Dialogs::BaseDialog*) { ++announcements; });
        engine::ScopedConnection closing = dialog->OnClose.Add([&](UI::Dialogs::BaseDialog*) { ++closes; });

        dialogs.OpenDialog<SettingsLikeDialog>();
        Settle();
        button->Click();
        Settle();
        EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
        EXPECT_EQ(closes, 1);
        // The dialog's own OnClose fires once while the manager's OnCloseDialog stays silent: a
        // button hides the dialog without going through the manager's announcement.
        EXPECT_EQ(announcements, 0);
        EXPECT_EQ(pauses, "PR");
        EXPECT_TRUE(tw.Log().Contains("MenuClosed SettingsDialog"));
    }
}

TEST_F(SimpleDialogs, DestroyingTheDialogTakesEveryClickListenerOffBothButtons)
{
    // Listeners of others go too, not only the dialog's own (which would die with it anyway).
    backgroundButton->AddListener([] {});
    // The close button has two listeners from the setup alone. The background button has one from
    // the setup and the empty one just added.
    ASSERT_EQ(closeButton->ListenerCount(), 2u);
    ASSERT_EQ(backgroundButton->ListenerCount(), 2u);
    // The counts are read only after a further frame, so that the teardown has run by then.
    tw->Destroy(dialog);
    tw.Frame();
    EXPECT_EQ(closeButton->ListenerCount(), 0u);
    EXPECT_EQ(backgroundButton->ListenerCount(), 0u);
}

} // namespace
