// The six interface transitions: how long each show and hide takes on real time while the game is paused,
// which of them refuse a second call, and the poses they move the panel's parts through.

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/transitions/AdRewardTransition.h"
#include "game/ui/transitions/FadeTransition.h"
#include "game/ui/transitions/GateTransition.h"
#include "game/ui/transitions/ScaleTransition.h"
#include "game/ui/transitions/SimpleDialogTransition.h"
#include "game/ui/transitions/TopTransition.h"
#include "tests/game/ui/transitions/PanelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using silk::test::TestWorld;
using UI::Transitions::ITransition;

// The one duration given to the table's transitions. Expected times are written as multiples of
// it, with some frames of tolerance, since a transition can only end on a frame.
constexpr float D = 0.3f;
constexpr double FRAME = TestWorld::FRAME;
// The alpha is below 1, so a background that returns to its own shade can be told from one that
// becomes fully opaque.
const engine::Color SHADE(0.0f, 0.0f, 0.0f, 0.6f);

/// Everything a panel's transition may animate, made under one root per case.
struct Parts
{
    // The pointers own nothing. The other parts are all below the panel's object, so destroying
    // that one ends them together, and the Parts must not be used afterwards.
    engine::RectTransform* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    silk::test::RoutineHost* host = nullptr;
    engine::RectTransform* body = nullptr;
    engine::Image* background = nullptr;
    engine::RectTransform* top = nullptr;
    engine::RectTransform* bottom = nullptr;
    engine::Image* blink = nullptr;
    engine::Transform* move = nullptr;
    engine::Transform* from = nullptr;
    engine::Transform* to = nullptr;
    engine::Transform* rays = nullptr;
    std::vector<engine::Handle<engine::Transform>> icons;
};

class Transitions : public silk::test::PanelFixture
{
protected:
    // Makes a new tree at each call, so that no case inherits a pose, an alpha or an inactive
    // object from the one before.
    Parts Build()
    {
        Parts p;
        p.panel = Panel("Panel");
        engine::GameObject* root = &p.panel->GetGameObject();
        p.group = root->AddComponent<engine::CanvasGroup>();
        // The routines run on the panel's own object, the same one that carries the canvas group.
        p.host = root->AddComponent<silk::test::RoutineHost>();
        p.background = Panel("Background", root)->GetGameObject().AddComponent<engine::Image>();
        p.background->SetColor(SHADE);
        p.body = Element("Body", root, {600.0f, 400.0f}, {0.0f, 100.0f});
        // The two leaves differ in height and each rests at half its own: 480 of 960 and 400 of
        // 800. A transition that used one height for both would miss the positions expected below.
        p.top = Element("Top", root, {1080.0f, 960.0f}, {0.0f, 480.0f});
        p.bottom = Element("Bottom", root, {1080.0f, 800.0f}, {0.0f, -400.0f});
        // A child of the body, so it moves, scales and is hidden with it.
        p.blink = Element("Blink", &p.body->GetGameObject(), {600.0f, 400.0f})
                      ->GetGameObject()
                      .AddComponent<engine::Image>();
        p.move = &Element("Move", root, {300.0f, 300.0f})->GetTransform();
        p.from = &Element("From", root, {1.0f, 1.0f}, {0.0f, -900.0f})->GetTransform();
        p.to = &Element("To", root, {1.0f, 1.0f}, {0.0f, 200.0f})->GetTransform();
        p.rays = &Element("Rays", root, {800.0f, 800.0f})->GetTransform();
        for (const char* name : {"Icon1", "Icon2"})
            p.icons.emplace_back(&Element(name, root, {100.0f, 100.0f})->GetTransform());
        return p;
    }
};

// This and the following makers share one signature, so that the table of cases can hold them as
// plain function pointers. Each passes on only the parts its transition animates.
std::shared_ptr<ITransition> MakeFade(Parts& p)
{
    return std::make_shared<UI::Transitions::FadeTransition>(p.group, D);
}
std::shared_ptr<ITransition> MakeScale(Parts& p)
{
    return std::make_shared<UI::Transitions::ScaleTransition>(p.body, D);
}
std::shared_ptr<ITransition> MakeSimple(Parts& p)
{
    return std::make_shared<UI::Transitions::SimpleDialogTransition>(p.body, p.background, D);
}
std::shared_ptr<ITransition> MakeGate(Parts& p)
{
    return std::make_shared<UI::Transitions::GateTransition>(p.group, p.background, p.top, p.bottom, D);
}
// Building this one already switches the body off, before any Show.
std::shared_ptr<ITransition> MakeTop(Parts& p)
{
    return std::make_shared<UI::Transitions::TopTransition>(p.body, p.panel, p.blink, engine::Color::White,
                                                            D);
}
std::shared_ptr<ITransition> MakeReward(Parts& p)
{
    return std::make_shared<UI::Transitions::AdRewardTransition>(p.move, p.from, p.to, p.background, p.rays,
                                                                 p.icons, p.group, D);
}

struct TransitionCase
{
    const char* name;
    // The table holds a maker and not a transition because the parts exist only once a test has
    // built them.
    std::shared_ptr<ITransition> (*make)(Parts&);
    /// When onEnd runs after the start, in durations.
    double showDurations;
    double hideDurations;
    /// Whether a second Show or Hide while one runs is refused (its onEnd never runs).
    bool refusesSecondCall;
    /// Whether the hide's onEnd still sees InTransition.
    bool hideEndsInTransition;
};

// The reward's show takes two durations, as it flies in first and fades in after that. Fade and
// reward are the ones to refuse a second call; scale and simple dialog are the ones still in
// transition when their hide reports its end.
const TransitionCase CASES[] = {
    {"fade", MakeFade, 1, 1, true, false},
    {"scale", MakeScale, 1, 1, false, true},
    {"simple dialog", MakeSimple, 1, 1, false, true},
    {"gate", MakeGate, 1, 1, false, false},
    {"top", MakeTop, 1, 1, false, false},
    {"ad reward", MakeReward, 2, 1, true, false},
};

TEST_F(Transitions, EachShowAndHideEndsOnRealTimeWhileTheGameIsPaused)
{
    for (const TransitionCase& c : CASES)
    {
        SCOPED_TRACE(c.name);
        Parts p = Build();
        std::shared_ptr<ITransition> t = c.make(p);
        EXPECT_FALSE(t->InTransition());

        // Read before the start and compared after the show, to prove that only real time has
        // passed.
        const double scaledAtStart = tw->GetTime().FrameTime();
        double start = Now();
        // The start values are the opposite of what is expected, so a callback that never runs
        // fails the checks.
        double shownAfter = -1;
        bool inTransitionAtShowEnd = true;
        p.host->StartRoutine(t->Show(
            [&]
            {
                shownAfter = Now() - start;
                inTransitionAtShowEnd = t->InTransition();
            }));
        // No frame has run yet: the transition counts as running as soon as its routine is
        // started.
        EXPECT_TRUE(t->InTransition());
        // Stops two frames before the expected end, and the next advance goes two frames past it.
        // The end must fall in between, for the reward around 2 x 0.3 = 0.6 s.
        tw.AdvanceReal(c.showDurations * D - 2 * FRAME);
        EXPECT_LT(shownAfter, 0.0) << "ended early";
        EXPECT_TRUE(t->InTransition());
        tw.AdvanceReal(4 * FRAME);
        EXPECT_GE(shownAfter, c.showDurations * D - 1e-6);
        EXPECT_LE(shownAfter, c.showDurations * D + 2.5 * FRAME);
        EXPECT_FALSE(inTransitionAtShowEnd);
        EXPECT_FALSE(t->InTransition());
        EXPECT_EQ(tw->GetTime().FrameTime(), scaledAtStart) << "scaled time stood still";

        start = Now();
        double hiddenAfter = -1;
        bool inTransitionAtHideEnd = false;
        p.host->StartRoutine(t->Hide(
            [&]
            {
                hiddenAfter = Now() - start;
                inTransitionAtHideEnd = t->InTransition();
            }));
        // Here a single advance is enough, since the callback notes its own time and a value still
        // at -1 fails the lower bound.
        tw.AdvanceReal(c.hideDurations * D + 3 * FRAME);
        EXPECT_GE(hiddenAfter, c.hideDurations * D - 1e-6);
        EXPECT_LE(hiddenAfter, c.hideDurations * D + 2.5 * FRAME);
        EXPECT_EQ(inTransitionAtHideEnd, c.hideEndsInTransition);
        EXPECT_FALSE(t->InTransition());

        // The tweens live in the world's manager and not on the panel, so they are ended before
        // the objects they move are destroyed.
        engine::TweenManager::Of(tw.World()).KillAll();
        tw->Destroy(&p.panel->GetGameObject());
        tw.Frame();
    }
}

TEST_F(Transitions, ASecondCallWhileOneRunsIsRefusedOnlyByTheFadeAndTheReward)
{
    for (const TransitionCase& c : CASES)
    {
        for (bool show : {true, false})
        {
            SCOPED_TRACE(std::string(c.name) + (show ? " show" : " hide"));
            Parts p = Build();
            std::shared_ptr<ITransition> t = c.make(p);
            int firstEnds = 0;
            int secondEnds = 0;
            // A hide needs a shown panel. Three durations, 0.9 s, are more than the longest show
            // in the table, the reward's 0.6 s.
            if (!show)
            {
                p.host->StartRoutine(t->Show(nullptr));
                tw.AdvanceReal(3 * D);
            }
            // Both calls come without a frame in between, so the second one surely meets the first
            // still running.
            p.host->StartRoutine(show ? t->Show([&] { ++firstEnds; }) : t->Hide([&] { ++firstEnds; }));
            p.host->StartRoutine(show ? t->Show([&] { ++secondEnds; }) : t->Hide([&] { ++secondEnds; }));
            tw.AdvanceReal(3 * D);
            EXPECT_EQ(firstEnds, 1);
            // Without a refusal both callbacks run, so the first one ends once in either case and
            // only the second tells the kinds apart.
            EXPECT_EQ(secondEnds, c.refusesSecondCall ? 0 : 1);

            engine::TweenManager::Of(tw.World()).KillAll();
            tw->Destroy(&p.panel->GetGameObject());
            tw.Frame();
        }
    }
}

TEST_F(Transitions, TheFadeLetsThePanelBeTouchedOnlyWhenFullyShown)
{
    Parts p = Build();
    UI::Transitions::FadeTransition fade(p.group, D);
    // Switched off beforehand, so that the true expected at the end must come from the fade.
    p.group->SetInteractable(false);
    p.host->StartRoutine(fade.Show(nullptr));
    EXPECT_FLOAT_EQ(p.group->Alpha(), 0.0f);
    // The bounds are wide because the fade moves in whole frames and may stop a little off the
    // middle.
    tw.AdvanceReal(D / 2);
    EXPECT_GT(p.group->Alpha(), 0.3f);
    EXPECT_LT(p.group->Alpha(), 0.7f);
    EXPECT_FALSE(p.group->Interactable());
    tw.AdvanceReal(D);
    EXPECT_FLOAT_EQ(p.group->Alpha(), 1.0f);
    EXPECT_TRUE(p.group->Interactable());
    EXPECT_TRUE(p.group->BlocksRaycasts());

    // Hiding takes the touches away at the start, while the panel is still visible, so nothing can
    // be pressed during the fade.
    p.host->StartRoutine(fade.Hide(nullptr));
    EXPECT_FALSE(p.group->Interactable());
    EXPECT_FALSE(p.group->BlocksRaycasts());
    tw.AdvanceReal(D + 2 * FRAME);
    EXPECT_FLOAT_EQ(p.group->Alpha(), 0.0f);
}

TEST_F(Transitions, AZeroLengthFadeEndsAtItsTargetWithoutDividingByZero)
{
    Parts p = Build();
    UI::Transitions::FadeTransition fade(p.group, 0.0f);
    bool ended = false;
    p.host->StartRoutine(fade.Hide([&] { ended = true; }));
    // Even a fade of no length does not end within the start: the alpha is still 1 here and
    // reaches 0 in the frames that follow.
    EXPECT_FLOAT_EQ(p.group->Alpha(), 1.0f);
    tw.Frames(2);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(p.group->Alpha(), 0.0f);
}

TEST_F(Transitions, ThePopUpGrowsToItsAuthoredScaleOverItsDarkenedBackgroundAndHidesBoth)
{
    Parts p = Build();
    // Set before the transition is built, and not to 1, so that growing to the authored scale can
    // be told from growing to full size.
    p.body->SetLocalScale({0.8f, 0.8f, 1.0f});
    UI::Transitions::SimpleDialogTransition popUp(p.body, p.background, D);
    // Both are switched off after the building, to show that Show itself switches them on.
    p.body->GetGameObject().SetActive(false);
    p.background->GetGameObject().SetActive(false);

    p.host->StartRoutine(popUp.Show(nullptr));
    EXPECT_TRUE(p.body->GetGameObject().ActiveSelf());
    EXPECT_TRUE(p.background->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(p.body->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(p.background->Alpha(), 0.0f);
    tw.AdvanceReal(D + FRAME);
    EXPECT_FLOAT_EQ(p.body->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(p.body->LocalScale().z, 1.0f);
    EXPECT_FLOAT_EQ(p.background->Alpha(), SHADE.a);

    p.host->StartRoutine(popUp.Hide(nullptr));
    tw.AdvanceReal(D + FRAME);
    EXPECT_FALSE(p.body->GetGameObject().ActiveSelf());
    EXPECT_FALSE(p.background->GetGameObject().ActiveSelf());
    // The hidden body is left at scale 0, so its authored 0.8 can no longer be read from it.
    EXPECT_FLOAT_EQ(p.body->LocalScale().x, 0.0f);
}

TEST_F(Transitions, TheGateLeavesStart1280UnitsBeyondHalfTheirHeightOnA1920Canvas)
{
    Parts p = Build();
    // The distances below depend on this height: 1280 is two thirds of 1920.
    ASSERT_FLOAT_EQ(p.panel->Size().y, 1920.0f);
    UI::Transitions::GateTransition gate(p.group, p.background, p.top, p.bottom, D);
    EXPECT_EQ(gate.HalfHeight(), 1280);

    // A leftover alpha, which Show has to bring back to 1 at once, as the gate moves its leaves
    // and does not fade the group.
    p.group->SetAlpha(0.4f);
    p.host->StartRoutine(gate.Show(nullptr));
    EXPECT_FLOAT_EQ(p.group->Alpha(), 1.0f);
    EXPECT_FALSE(p.group->Interactable());
    // Each leaf starts out by half its own height plus 1280: the top at 480 + 1280 = 1760, the
    // bottom at -(400 + 1280) = -1680. The hide ends at the same two positions.
    EXPECT_FLOAT_EQ(p.top->AnchoredPosition().y, 960.0f * 0.5f + 1280.0f);
    EXPECT_FLOAT_EQ(p.bottom->AnchoredPosition().y, -(800.0f * 0.5f + 1280.0f));
    EXPECT_FLOAT_EQ(p.background->Alpha(), 0.0f);

    tw.AdvanceReal(D + FRAME);
    EXPECT_FLOAT_EQ(p.top->AnchoredPosition().y, 480.0f);
    EXPECT_FLOAT_EQ(p.bottom->AnchoredPosition().y, -400.0f);
    EXPECT_FLOAT_EQ(p.background->Alpha(), SHADE.a);
    EXPECT_TRUE(p.group->Interactable());
    EXPECT_TRUE(p.group->BlocksRaycasts());

    p.host->StartRoutine(gate.Hide(nullptr));
    EXPECT_FALSE(p.group->Interactable());
    tw.AdvanceReal(D + FRAME);
    EXPECT_FLOAT_EQ(p.top->AnchoredPosition().y, 1760.0f);
    EXPECT_FLOAT_EQ(p.bottom->AnchoredPosition().y, -1680.0f);
    EXPECT_FLOAT_EQ(p.background->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(p.group->Alpha(), 1.0f);
}

TEST_F(Transitions, TheQuestDropCountsAsShownAfterItsDurationWhileThePanelGlidesOnTo2_5DPlus0_15)
{
    Parts p = Build();
    // Noted before the transition is built, as this is where the glide must end.
    const engine::Vector2 rest = p.body->AnchoredPosition();
    UI::Transitions::TopTransition top(p.body, p.panel, p.blink, engine::Color::White, D);
    EXPECT_FALSE(p.body->GetGameObject().ActiveSelf()) << "hidden as soon as it is built";

    const double start = Now();
    double shownAfter = -1;
    p.host->StartRoutine(top.Show([&] { shownAfter = Now() - start; }));
    EXPECT_TRUE(p.body->GetGameObject().ActiveSelf());
    // The panel is 1920 high, so half of it is 960 and the start lies two thirds of that below, at
    // -640.
    EXPECT_FLOAT_EQ(p.body->AnchoredPosition().y, -2.0f / 3.0f * 960.0f);
    EXPECT_FLOAT_EQ(p.body->LocalScale().x, 2.0f);
    // With D at 0.3 this is 0.75 + 0.15 = 0.9 s, three times as long as the show counts.
    EXPECT_NEAR(top.ShowSequence().FullDuration(), 2.5 * D + 0.15, 1e-5);

    tw.AdvanceReal(D + FRAME);
    // The callback comes after D although the sequence runs on, so the panel reads as shown for
    // the remaining 0.6 s while it is still moving.
    EXPECT_NEAR(shownAfter, D, 1.5 * FRAME);
    EXPECT_FALSE(top.InTransition());
    EXPECT_TRUE(top.ShowSequence().IsActive());
    EXPECT_FLOAT_EQ(p.body->AnchoredPosition().y, -640.0f) << "still waiting below the centre";
    // The scale falls from 2 to 1.2 within the first duration and reaches 1 only with the end of
    // the sequence.
    EXPECT_NEAR(p.body->LocalScale().x, 1.2f, 1e-4);

    // Subtracts the time already passed, so this stops two frames before the end however the
    // earlier advance was rounded. The three frames that follow carry it over.
    tw.AdvanceReal(2.5 * D + 0.15 - (Now() - start) - 2 * FRAME);
    EXPECT_TRUE(top.ShowSequence().IsActive());
    EXPECT_GT(p.body->LocalScale().x, 1.0f);
    tw.AdvanceReal(3 * FRAME);
    EXPECT_FALSE(top.ShowSequence().IsActive());
    EXPECT_FLOAT_EQ(p.body->AnchoredPosition().y, rest.y);
    EXPECT_FLOAT_EQ(p.body->LocalScale().x, 1.0f);
    EXPECT_EQ(p.blink->GetColor().r, 0.0f) << "the blink faded to black";

    p.host->StartRoutine(top.Hide(nullptr));
    tw.AdvanceReal(D + FRAME);
    EXPECT_FALSE(p.body->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(p.body->AnchoredPosition().y, 200.0f) << "half its own height";
}

TEST_F(Transitions, TheRewardFliesInThenFadesInAndKeepsItsRaysTurningUntilHidden)
{
    Parts p = Build();
    // Changed from the shade before the transition is built, so the 0.5 expected after the flight
    // is the background's own alpha and not a fixed one.
    p.background->SetAlpha(0.5f);
    UI::Transitions::AdRewardTransition reward(p.move, p.from, p.to, p.background, p.rays, p.icons, p.group,
                                               D);
    p.group->SetAlpha(0.0f);

    double shownAt = -1;
    p.host->StartRoutine(reward.Show([&] { shownAt = Now(); }));
    // The start alone puts the moved part on its starting point and shrinks the icons to nothing,
    // before any frame is drawn.
    EXPECT_FLOAT_EQ(p.move->Position().y, p.from->Position().y);
    EXPECT_FLOAT_EQ(p.icons[0]->LocalScale().x, 0.0f);
    tw.AdvanceReal(D + FRAME);
    EXPECT_NEAR(p.move->Position().y, p.to->Position().y, 1e-3);
    EXPECT_FLOAT_EQ(p.background->Alpha(), 0.5f);
    EXPECT_LT(p.group->Alpha(), 0.2f) << "the panel fades in only in the second stage";
    // Fails only if the panel is fully visible and open to touches at the same time, which must
    // not happen before the second stage ends.
    EXPECT_FALSE(p.group->Interactable() && p.group->BlocksRaycasts() && p.group->Alpha() > 0.99f);
    tw.AdvanceReal(D + FRAME);
    EXPECT_FLOAT_EQ(p.group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(p.icons[1]->LocalScale().x, 1.0f);
    EXPECT_TRUE(p.group->Interactable());

    // 7.5 of the 30 durations of a turn make a quarter, about 90 degrees, so the angle stays far
    // from wrapping round at 360.
    tw.AdvanceReal(7.5 * D);
    // A full turn every 30 durations, from the end of the show on.
    EXPECT_NEAR(p.rays->LocalEulerAngles().z, 360.0 * (Now() - shownAt) / (30.0 * D), 0.5);
    // The check above would also hold for rays that had hardly turned if little time had passed;
    // this one makes sure that they went nearly a quarter round.
    EXPECT_GT(p.rays->LocalEulerAngles().z, 85.0f);

    p.host->StartRoutine(reward.Hide(nullptr));
    EXPECT_FALSE(p.group->Interactable());
    EXPECT_FLOAT_EQ(p.move->Position().y, p.to->Position().y);
    // Taken right after the hide has started, so any turning during it would show in the
    // comparison below.
    const float raysAngle = p.rays->LocalEulerAngles().z;
    tw.AdvanceReal(D + FRAME);
    EXPECT_FLOAT_EQ(p.rays->LocalEulerAngles().z, raysAngle) << "the rays stop";
    EXPECT_FALSE(p.move->GetGameObject().ActiveSelf());
    // The panel's own object is switched off too, although it hosts the hide's routine.
    EXPECT_FALSE(p.panel->GetGameObject().ActiveSelf());
    EXPECT_FALSE(p.background->GetGameObject().ActiveSelf());
}

} // namespace
