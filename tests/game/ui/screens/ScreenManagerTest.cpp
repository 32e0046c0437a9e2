// The screen registry: one current screen, switching with transitions, and weak references that read as
// none once a screen's object is gone, the current screen included.

#include "tests/game/ui/dialogs/DialogStackFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using silk::test::GameScreen;
using silk::test::OtherScreen;
using silk::test::ThirdScreen;

// Each test starts with game registered as the current screen and other registered but hidden. No
// ThirdScreen exists until a test makes one.
class Screens : public silk::test::DialogStackFixture
{
};

TEST_F(Screens, RegisteringShowsOnlyTheCurrentScreen)
{
    EXPECT_EQ(screens.CurrentScreen(), game);
    EXPECT_TRUE(game->GetGameObject().ActiveSelf());
    EXPECT_FALSE(other->GetGameObject().ActiveSelf());
    EXPECT_EQ(screens.GetScreen<OtherScreen>(), other);
    EXPECT_EQ(screens.GetScreen<ThirdScreen>(), nullptr);

    // A screen registers itself in Start, so a frame has to run before the manager can know it.
    OtherScreen* second = MakeScreen<OtherScreen>("Other2", false);
    tw.Frame();
    EXPECT_EQ(screens.GetScreen<OtherScreen>(), other) << "the first of a class stays";
    EXPECT_FALSE(second->GetGameObject().ActiveSelf());
}

TEST_F(Screens, ChangingHidesTheCurrentScreenAnnouncesItAndShowsTheNewOne)
{
    std::vector<UI::Screens::BaseScreen*> left;
    engine::ScopedConnection connection =
        screens.OnScreenChange.Add([&](UI::Screens::BaseScreen* s) { left.push_back(s); });
    OtherScreen* shownWith = nullptr;
    int shows = 0;

    EXPECT_EQ(screens.ChangeScreen<OtherScreen>(
                  [&](OtherScreen* s)
                  {
                      shownWith = s;
                      ++shows;
                  }),
              other);
    EXPECT_EQ(screens.CurrentScreen(), other);
    // The announcement carries the screen being left, not the one being shown. It comes within the
    // call, while the callback waits for the end of the new screen's fade.
    EXPECT_EQ(left, (std::vector<UI::Screens::BaseScreen*>{game}));
    EXPECT_TRUE(game->GetGameObject().ActiveSelf()) << "still fading out";
    EXPECT_TRUE(other->GetGameObject().ActiveSelf());
    EXPECT_EQ(shows, 0);
    Settle();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(shownWith, other);
    EXPECT_FALSE(game->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(other->canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(pauses, "") << "switching screens neither pauses nor resumes";
}

TEST_F(Screens, TheShowEndGetsNoneWhenAnotherScreenBecameCurrentMeanwhile)
{
    ThirdScreen* third = MakeScreen<ThirdScreen>("Third", false);
    tw.Frame();
    bool called = false;
    // Starts out as a real screen, so the null expected below can only have been written by the
    // callback.
    OtherScreen* shownWith = other;
    screens.ChangeScreen<OtherScreen>(
        [&](OtherScreen* s)
        {
            called = true;
            shownWith = s;
        });
    // Registering as current does not check transitions.
    screens.RegisterScreen(third, true);
    // The other screen's fade runs on to its end and its callback still comes, but with null, as
    // third is the current screen by then.
    Settle();
    EXPECT_TRUE(called);
    EXPECT_EQ(shownWith, nullptr);
}

// One reason for a refusal: arrange brings the screens into that state. The cases reach the
// fixture through their captured this and leave the parameter unread.
struct RefusedChange
{
    const char* name;
    std::function<void(silk::test::DialogStackFixture&)> arrange;
};

TEST_F(Screens, AChangeIsRefusedWithoutATargetACurrentScreenOrWhileTheCurrentOneMoves)
{
    // The cases share one world, so their order matters. The second makes other the current screen
    // and the loop lets it settle; the third then destroys that one, while game still exists as a
    // target.
    const RefusedChange cases[] = {
        {"the class has no screen", [](auto&) {}},
        {"the current screen is still fading in",
         [this](auto&)
         {
             screens.ChangeScreen<OtherScreen>();
             tw.Frame();
         }},
        {"the current screen is gone",
         [this](auto&)
         {
             tw->Destroy(&screens.CurrentScreen()->GetGameObject());
             tw.Frame();
         }},
    };
    for (const RefusedChange& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        // Taken after the arranging, so it is null in the last case, and the refused change must
        // leave it null.
        UI::Screens::BaseScreen* before = screens.CurrentScreen();
        int announced = 0;
        engine::ScopedConnection connection =
            screens.OnScreenChange.Add([&](UI::Screens::BaseScreen*) { ++announced; });
        bool called = false;
        // Only the first case asks for a class without a screen. The others ask for the registered
        // game screen, so there the refusal comes from the state of the current screen.
        if (std::string(c.name) == "the class has no screen")
            EXPECT_EQ(screens.ChangeScreen<ThirdScreen>([&](ThirdScreen*) { called = true; }), nullptr);
        else
            EXPECT_EQ(screens.ChangeScreen<GameScreen>([&](GameScreen*) { called = true; }), nullptr);
        Settle();
        EXPECT_EQ(screens.CurrentScreen(), before);
        EXPECT_EQ(announced, 0);
        EXPECT_FALSE(called);
    }
}

TEST_F(Screens, AShowDuringTheTransitionOnlySwitchesThePanelOn)
{
    int shown = 0;
    int hidden = 0;
    // Only the first call starts a transition. The second Show and the Hide arrive while it runs,
    // and their callbacks are dropped, not queued.
    other->Show([&] { ++shown; });
    other->Show([&] { ++shown; });
    other->Hide([&] { ++hidden; });
    Settle();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);

    // The same holds for hiding: the second call's callback is dropped. The later call finds the
    // screen inactive and does nothing, so the count stays at 1.
    other->Hide([&] { ++hidden; });
    other->Hide([&] { ++hidden; });
    Settle();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(other->GetGameObject().ActiveSelf());
    other->Hide([&] { ++hidden; });
    Settle();
    EXPECT_EQ(hidden, 1) << "an inactive screen does not hide";
}

TEST_F(Screens, ACurrentScreenKeptAcrossAClearReadsAsNoneOnceItsObjectIsGone)
{
    // The clear forgets which screen belongs to which class, yet the current screen stays
    // readable.
    screens.ClearScreens();
    EXPECT_EQ(screens.CurrentScreen(), game) << "the clear keeps the current screen";
    EXPECT_EQ(screens.GetScreen<GameScreen>(), nullptr);

    // The next scene: the old screens go, new ones register.
    tw->Destroy(&game->GetGameObject());
    tw->Destroy(&other->GetGameObject());
    tw.Frame();
    // The manager does not keep a screen alive: once the object is gone the reference reads as
    // null, and without a current screen a change is refused.
    EXPECT_EQ(screens.CurrentScreen(), nullptr);
    EXPECT_EQ(screens.ChangeScreen<OtherScreen>(), nullptr);

    // Without a clear, a class whose screen is gone takes the new one.
    GameScreen* fresh = MakeScreen<GameScreen>("GameScreen", true);
    // The frame runs Start, which makes fresh the current screen; without one the change at the
    // end would be refused.
    tw.Frame();
    OtherScreen* freshOther = MakeScreen<OtherScreen>("OtherScreen", false);
    tw->Destroy(&freshOther->GetGameObject());
    tw.Frame();
    OtherScreen* newest = MakeScreen<OtherScreen>("OtherScreen", false);
    tw.Frame();
    EXPECT_EQ(screens.CurrentScreen(), fresh);
    EXPECT_EQ(screens.GetScreen<OtherScreen>(), newest);
    EXPECT_EQ(screens.ChangeScreen<OtherScreen>(), newest);
}

TEST_F(Screens, ClosingTheLastDialogAfterTheGameScreenIsGoneLeavesTheGamePaused)
{
    dialogs.OpenDialog<DialogA>();
    Settle();
    // The game screen goes while the dialog is still open, so at the close there is no current
    // screen.
    tw->Destroy(&game->GetGameObject());
    tw.Frame();
    dialogs.CloseDialog<DialogA>();
    Settle();
    // Only the pause from opening the dialog is recorded. Closing the last dialog resumes the game
    // only over the game screen, and that is gone.
    EXPECT_EQ(pauses, "P");
}

} // namespace
