// The dialog registry: opening and closing dialogs, the stack of stackable dialogs with the pause and
// resume it asks the event hub for, and the registry's own announcements.

#include "tests/game/ui/dialogs/DialogStackFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using silk::test::DialogStackFixture;

/// One thing done to the dialogs, and what the hub and the stack show once it has played out.
struct StackStep
{
    /// "open X", "close X" (through the registry) or "hide X" (the dialog's own button), X one of A, B, N.
    std::string op;
    /// Every pause (P) and resume (R) asked for so far.
    std::string pauses;
    /// Dialogs on the stack.
    size_t stacked;
    /// OnCloseDialog raises so far.
    int closeAnnouncements;
};

// A run of steps played on the fixture's shared dialogs. The expected pauses and announcements add
// up over the steps of one case and start from nothing in the next. A case has to end with its
// dialogs closed, since the next one uses the same objects.
struct StackCase
{
    // Shown through SCOPED_TRACE and not used as a test name, so it can be a full sentence.
    const char* name;
    /// Whether the game screen (rather than another screen) is current.
    bool overGameScreen;
    std::vector<StackStep> steps;
};

// To read a row, take the second-round case: B opens on an empty stack (P), its own button hides
// it (R), A opens on the empty stack again (P) and is closed (R), giving "PRPR". Announcements end
// at 1, not 2, because the hide did not go through the registry.
const StackCase STACK_CASES[] = {
    {"two stackable dialogs pause once; closing them out of order resumes at the last",
     true,
     {{"open A", "P", 1, 0}, {"open B", "P", 2, 0}, {"close A", "P", 1, 1}, {"close B", "PR", 0, 2}}},
    {"closing in order resumes at the last",
     true,
     {{"open A", "P", 1, 0}, {"open B", "P", 2, 0}, {"close B", "P", 1, 1}, {"close A", "PR", 0, 2}}},
    {"a stackable dialog opened twice is stacked twice and one hide takes both off",
     true,
     {{"open A", "P", 1, 0}, {"open A", "P", 2, 0}, {"close A", "PR", 0, 1}}},
    {"a non-stackable dialog neither pauses nor resumes",
     true,
     {{"open N", "", 0, 0}, {"close N", "", 0, 1}}},
    {"a non-stackable dialog over a stacked one leaves the pause to it",
     true,
     {{"open A", "P", 1, 0}, {"open N", "P", 1, 0}, {"close N", "P", 1, 1}, {"close A", "PR", 0, 2}}},
    {"closing the last stacked dialog over another screen leaves the game paused",
     false,
     {{"open A", "P", 1, 0}, {"open B", "P", 2, 0}, {"close B", "P", 1, 1}, {"close A", "P", 0, 2}}},
    {"a dialog hidden by its own button leaves the stack without a registry announcement",
     true,
     {{"open A", "P", 1, 0}, {"hide A", "PR", 0, 0}}},
    {"the stack empties and fills again: a second round pauses again",
     true,
     {{"open B", "P", 1, 0}, {"hide B", "PR", 0, 0}, {"open A", "PRP", 1, 0}, {"close A", "PRPR", 0, 1}}},
    {"closing a dialog that is not open only announces it",
     true,
     {{"close B", "", 0, 1}, {"hide A", "", 0, 1}}},
};

// Turns the text of a step into calls on the registry or the dialog, so that the cases can be kept
// as a table.
class DialogStack : public DialogStackFixture
{
protected:
    // Letters other than A and B fall through to N. The casts are needed because the dialog
    // classes are unrelated to each other and the conditional operator needs one common pointer
    // type.
    UI::Dialogs::BaseDialog* Named(char name)
    {
        return name == 'A'   ? static_cast<UI::Dialogs::BaseDialog*>(a)
               : name == 'B' ? static_cast<UI::Dialogs::BaseDialog*>(b)
                             : n;
    }

    // The last character picks the dialog and the prefix picks the action; anything that is not
    // "open" or "close" is taken as a hide. The registry's calls are templates on the dialog
    // class, so each letter needs its own line. Settling at the end matters: a show or hide that
    // arrives during a transition is dropped, and the next step would be lost.
    void Do(const std::string& op)
    {
        const char name = op.back();
        if (op.starts_with("open"))
        {
            UI::Dialogs::BaseDialog* opened = nullptr;
            if (name == 'A') opened = dialogs.OpenDialog<DialogA>();
            if (name == 'B') opened = dialogs.OpenDialog<DialogB>();
            if (name == 'N') opened = dialogs.OpenDialog<DialogN>();
            EXPECT_EQ(opened, Named(name));
        }
        else if (op.starts_with("close"))
        {
            if (name == 'A') dialogs.CloseDialog<DialogA>();
            if (name == 'B') dialogs.CloseDialog<DialogB>();
            if (name == 'N') dialogs.CloseDialog<DialogN>();
        }
        else
        {
            Named(name)->HideDialog();
        }
        Settle();
    }
};

TEST_F(DialogStack, PausesAndResumesAsTheStackFillsAndEmpties)
{
    for (const StackCase& c : STACK_CASES)
    {
        SCOPED_TRACE(c.name);
        // The record belongs to the fixture and would otherwise still hold the letters of the
        // previous case.
        pauses.clear();
        if (!c.overGameScreen)
        {
            ASSERT_EQ(screens.ChangeScreen<silk::test::OtherScreen>(), other);
            Settle();
        }
        int announcements = 0;
        // Lives for one pass of the loop, so the counter of an earlier case is disconnected before
        // the next case starts.
        engine::ScopedConnection counting =
            dialogs.OnCloseDialog.Add([&](UI::Dialogs::BaseDialog*) { ++announcements; });

        for (const StackStep& step : c.steps)
        {
            SCOPED_TRACE(step.op);
            Do(step.op);
            EXPECT_EQ(pauses, step.pauses);
            EXPECT_EQ(dialogs.Stack().size(), step.stacked);
            EXPECT_EQ(announcements, step.closeAnnouncements);
        }
        EXPECT_FALSE(a->GetGameObject().ActiveSelf());
        EXPECT_FALSE(b->GetGameObject().ActiveSelf());
        EXPECT_FALSE(n->GetGameObject().ActiveSelf());
        // A subscription left over here would still be attached when the next case opens the same
        // dialog.
        EXPECT_EQ(a->OnClose.SubscriberCount(), 0u) << "every open's subscription went with its close";

        // Brings the game screen back, which the following cases take as their starting point.
        if (!c.overGameScreen)
        {
            ASSERT_EQ(screens.ChangeScreen<silk::test::GameScreen>(), game);
            Settle();
        }
    }
}

// Three signals in a fixed order: the registry announces within the CloseDialog call, the end
// action runs once the dialog is hidden, and the dialog's own OnClose comes last.
TEST_F(DialogStack, CloseDialogAnnouncesAtTheCallWhileOnCloseWaitsForTheHide)
{
    dialogs.OpenDialog<DialogA>();
    Settle();
    std::vector<std::string> order;
    engine::ScopedConnection announced = dialogs.OnCloseDialog.Add(
        [&](UI::Dialogs::BaseDialog* d) { order.push_back(d == a ? "announced A" : "?"); });
    engine::ScopedConnection closed =
        a->OnClose.Add([&](UI::Dialogs::BaseDialog* d) { order.push_back(d == a ? "closed A" : "?"); });

    // The end action records whether the object is still active, so a plain "end" in the list
    // proves that it ran after the dialog was switched off.
    dialogs.CloseDialog(a, [&]
                        { order.push_back(a->GetGameObject().ActiveSelf() ? "end while shown" : "end"); });
    EXPECT_EQ(order, (std::vector<std::string>{"announced A"}));
    EXPECT_TRUE(a->GetGameObject().ActiveSelf()) << "still hiding";
    Settle();
    EXPECT_EQ(order, (std::vector<std::string>{"announced A", "end", "closed A"}));
}

TEST_F(DialogStack, AnOpenedDialogComesToTheTopAndIsAnnouncedOnceItsShowIsOver)
{
    std::vector<UI::Dialogs::BaseDialog*> opened;
    engine::ScopedConnection connection =
        dialogs.OnOpenDialog.Add([&](UI::Dialogs::BaseDialog* d) { opened.push_back(d); });
    // A, B and N were made in that order under one parent, so they start at 0, 1 and 2, and 2 is
    // the topmost place.
    ASSERT_EQ(a->GetTransform().GetSiblingIndex(), 0);

    EXPECT_EQ(dialogs.OpenDialog<DialogA>(), a);
    EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 2) << "drawn over its siblings";
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
    // Stops two frames short of the transition's end. The three frames added below then pass it by
    // one, so the announcement is pinned to the end of the show.
    tw.AdvanceReal(D - 2 * silk::test::TestWorld::FRAME);
    EXPECT_TRUE(opened.empty());
    tw.AdvanceReal(3 * silk::test::TestWorld::FRAME);
    EXPECT_EQ(opened, (std::vector<UI::Dialogs::BaseDialog*>{a}));

    // Read after A has moved to the top, which leaves the order B, N, A and puts N at 1.
    const int place = n->GetTransform().GetSiblingIndex();
    EXPECT_EQ(dialogs.OpenDialog<DialogN>(), n);
    EXPECT_EQ(n->GetTransform().GetSiblingIndex(), place) << "a non-stackable dialog keeps its place";
    EXPECT_EQ(a->GetTransform().GetSiblingIndex(), 2);
}

TEST_F(DialogStack, AShowOrHideDuringTheTransitionIsDroppedWithItsEndAction)
{
    int shown = 0;
    int closes = 0;
    engine::ScopedConnection closing = a->OnClose.Add([&](UI::Dialogs::BaseDialog*) { ++closes; });
    a->HideDialog();
    Settle();
    EXPECT_EQ(closes, 0) << "an inactive dialog does not hide";

    // No frame runs between these three calls, so the second show and the hide both meet the first
    // show's transition. If the second end action were kept, shown would be 2. The closes counter
    // serves both OnClose and the hide's end action, so its 0 covers both.
    a->ShowDialog([&] { ++shown; });
    a->ShowDialog([&] { ++shown; });
    a->Hide([&] { ++closes; });
    Settle();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(a->GetGameObject().ActiveSelf());
}

TEST_F(DialogStack, OneDialogPerClassAndUnknownClassesDoNothing)
{
    EXPECT_EQ(a->inits, 1);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf()) << "registering hides a dialog";

    // The second dialog of a class is initialised, but the registry keeps the first, and since
    // registering is what hides a dialog, this one stays active.
    DialogA* second = MakeDialog<DialogA>("A2", true);
    tw.Frame();
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(dialogs.GetDialog<DialogA>(), a);
    EXPECT_TRUE(second->GetGameObject().ActiveSelf()) << "the ignored one is left as it is";

    using Unknown = silk::test::PopUpDialog<9>;
    int announcements = 0;
    engine::ScopedConnection counting =
        dialogs.OnCloseDialog.Add([&](UI::Dialogs::BaseDialog*) { ++announcements; });
    EXPECT_EQ(dialogs.OpenDialog<Unknown>(), nullptr);
    EXPECT_EQ(dialogs.GetDialog<Unknown>(), nullptr);
    dialogs.CloseDialog<Unknown>();
    // Differs from a registered dialog that is not open, for which a close is still announced.
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(pauses, "");

    EXPECT_EQ(dialogs.GetDialog<DialogB>(), b);
    EXPECT_FALSE(b->GetGameObject().ActiveSelf()) << "fetching neither shows nor stacks";
    EXPECT_TRUE(dialogs.Stack().empty());
}

TEST_F(DialogStack, ADestroyedDialogReadsAsNoneLeavesTheStackAndItsClassCanRegisterAgain)
{
    dialogs.OpenDialog<DialogA>();
    Settle();
    EXPECT_EQ(pauses, "P");
    tw->Destroy(&a->GetGameObject());
    tw.Frame();
    EXPECT_EQ(dialogs.GetDialog<DialogA>(), nullptr);
    EXPECT_TRUE(dialogs.Stack().empty());

    DialogA* fresh = MakeDialog<DialogA>("A", true);
    tw.Frame();
    EXPECT_EQ(dialogs.GetDialog<DialogA>(), fresh);
    dialogs.OpenDialog<DialogA>();
    Settle();
    dialogs.CloseDialog<DialogA>();
    Settle();
    // The destroyed dialog left the stack without asking for a resume, so the record was still
    // "P". The new dialog opens on an empty stack and adds a second P, and its close adds the R.
    EXPECT_EQ(pauses, "PPR");
}

// Done while A is open: neither a close announcement nor a resume follows, so the pause already
// asked for stays in force.
TEST_F(DialogStack, ClearingForgetsTheDialogsAndTheStackSilently)
{
    dialogs.OpenDialog<DialogA>();
    Settle();
    int announcements = 0;
    engine::ScopedConnection counting =
        dialogs.OnCloseDialog.Add([&](UI::Dialogs::BaseDialog*) { ++announcements; });
    dialogs.ClearDialogs();
    EXPECT_TRUE(dialogs.Stack().empty());
    EXPECT_EQ(dialogs.GetDialog<DialogA>(), nullptr);
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(pauses, "P");
}

} // namespace
