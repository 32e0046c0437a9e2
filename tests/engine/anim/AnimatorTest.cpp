/*
 * Checks the engine's animator: parameters, triggers, transitions, its clock, layers, resets and
 * the loading of controllers. Most cases use AnimatorWorld, whose knight runs a controller parsed
 * from JSON text. A case sets parameters or calls Play or CrossFade, advances frames, then reads
 * the state names, the change history and the captured log. Each test builds its own world, so
 * none depends on the order in which they run. Two parameterised suites run one body over several
 * ways of stopping an animator and over several broken controller texts.
 */
#include "AnimTestSupport.h"
#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using silk::test::AnimatorWorld;
using silk::test::TestWorld;

namespace
{

// IsMove has no authored default and reads false, while Blend takes its 1.5 from the controller.
// No frame is run here: setters show at once, and a frame would let Idle -> Attack use up the
// trigger.
TEST(AnimatorParameters, StartFromTheirDefaultsAndKeepTheirTypes)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    EXPECT_FALSE(a.GetBool("IsMove"));
    EXPECT_EQ(a.GetInteger("PanicType"), 0);
    EXPECT_FLOAT_EQ(a.GetFloat("Blend"), 1.5f);
    EXPECT_FALSE(a.IsTriggerSet("Attack"));

    a.SetBool("IsMove", true);
    a.SetInteger("PanicType", 2);
    a.SetFloat("Blend", -0.25f);
    a.SetTrigger("Attack");
    EXPECT_TRUE(a.GetBool("IsMove"));
    EXPECT_EQ(a.GetInteger("PanicType"), 2);
    EXPECT_FLOAT_EQ(a.GetFloat("Blend"), -0.25f);
    EXPECT_TRUE(a.IsTriggerSet("Attack"));
    a.ResetTrigger("Attack");
    EXPECT_FALSE(a.IsTriggerSet("Attack"));

    // Ids looked up once reach the same parameters.
    const int isMove = Animator::StringToHash("IsMove");
    // The same name has to give the same id each time, as callers may keep the id and use it in
    // place of the name.
    EXPECT_EQ(isMove, Animator::StringToHash("IsMove"));
    EXPECT_NE(isMove, Animator::StringToHash("IsRun"));
    a.SetBool(isMove, false);
    EXPECT_FALSE(a.GetBool("IsMove"));
    EXPECT_TRUE(a.HasParameter(isMove));
    EXPECT_FALSE(a.HasParameter("IsRun"));
}

TEST(AnimatorParameters, WrongTypeOrUnknownNameIsIgnoredWithOneWarning)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    for (int i = 0; i < 3; ++i)
    {
        a.SetInteger("IsMove", 5); // a bool
        a.SetBool("IsRun", true);  // not declared
    }
    // The 5 is dropped, not converted to true.
    EXPECT_FALSE(a.GetBool("IsMove"));
    EXPECT_FALSE(a.GetBool("IsRun"));
    EXPECT_TRUE(w.tw.Log().Contains("parameter 'IsMove' is a Bool, not a Int"));
    EXPECT_TRUE(w.tw.Log().Contains("parameter 'IsRun' does not exist"));
    // Six bad calls were made, three for each name, so two warnings mean one per parameter and not
    // one per call.
    EXPECT_EQ(w.tw.Log().Count(LogLevel::Warning), 2);
}

// An animator with no controller has to take calls and frames without failing: the trigger is not
// stored, there are no layers and the state name is empty.
TEST(AnimatorParameters, WithoutAControllerEverythingReadsEmpty)
{
    TestWorld tw;
    auto* a = tw.Add<Animator>("Loose");
    a->SetTrigger("Attack");
    tw.Frames(2);
    EXPECT_EQ(a->GetCurrentStateName(), "");
    EXPECT_EQ(a->LayerCount(), 0);
    EXPECT_FALSE(a->IsTriggerSet("Attack"));
    EXPECT_TRUE(tw.Log().Contains("has no usable controller"));
}

TEST(AnimatorTriggers, ATriggerFiresOneTransitionOnceAndIsUsedUp)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    EXPECT_EQ(w.State(), "Idle");
    a.SetTrigger("Attack");
    a.SetTrigger("Attack"); // setting twice is still one attack
    w.tw.Frame();
    EXPECT_EQ(w.State(), "Attack");
    EXPECT_FALSE(a.IsTriggerSet("Attack"));
    const int64_t changes = a.StateChangeCount();

    w.tw.AdvanceScaled(0.6); // the attack clip is 0.5 s long and leaves on its own
    EXPECT_EQ(w.State(), "Idle");
    // The one added change is the return to Idle. Attack leaves at exit time 1, the end of its
    // clip, so 0.6 s is enough with 0.1 s to spare.
    EXPECT_EQ(a.StateChangeCount(), changes + 1);
    w.tw.Frames(30);
    EXPECT_EQ(w.State(), "Idle"); // no second attack
}

// Death has no transition of its own, and the one without a source state tests only the Death
// trigger. The Attack trigger is therefore never tested and must not be cleared just because
// frames pass.
TEST(AnimatorTriggers, ATriggerNoTransitionTestsStaysSetUntilOneDoes)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    a.SetTrigger("Death");
    w.tw.Frame();
    ASSERT_EQ(w.State(), "Death");
    a.SetTrigger("Attack"); // nothing leaves Death on an attack
    w.tw.Frames(10);
    EXPECT_EQ(w.State(), "Death");
    EXPECT_TRUE(a.IsTriggerSet("Attack"));
}

// The attacker is added after the animator on the same object, yet its trigger has to count in
// that frame. Transitions must therefore be evaluated after the Update of the frame's other
// components.
TEST(AnimatorTriggers, TriggerSetInAnUpdateIsSeenInTheSameFrame)
{
    struct Attacker : Component
    {
        Animator* animator = nullptr;
        void Update() override { animator->SetTrigger("Attack"); }
    };
    AnimatorWorld w;
    auto* attacker = w.knight->AddComponent<Attacker>();
    attacker->animator = w.animator;
    w.tw.Frame();
    EXPECT_EQ(w.State(), "Attack");
    attacker->SetEnabled(false);
}

TEST(AnimatorStates, BoolsMoveBetweenStatesAndAnyStateDoesNotRestartItself)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    a.SetBool("IsMove", true);
    w.tw.Frame();
    EXPECT_EQ(w.State(), "Walk");
    a.SetBool("IsMove", false);
    w.tw.Frame();
    EXPECT_EQ(w.State(), "Idle");

    a.SetTrigger("Death");
    w.tw.Frame();
    EXPECT_EQ(w.State(), "Death");
    // The Death transition names no source state, so it could also apply while Death plays. The
    // count must stand still for five frames, or the state would have been entered again.
    const int64_t changes = a.StateChangeCount();
    w.tw.Frames(5);
    EXPECT_EQ(a.StateChangeCount(), changes);
}

TEST(AnimatorStates, ACrossFadeKeepsTheSourceCurrentUntilItEnds)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    a.SetBool("IsMove", true);
    w.tw.Frame();
    a.SetTrigger("Attack"); // Walk -> Attack fades over 0.1 s
    w.tw.Frame();
    EXPECT_EQ(w.State(), "Walk");
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_EQ(a.GetNextStateName(), "Attack");
    EXPECT_TRUE(a.GetNextAnimatorStateInfo().IsName("Attack"));
    // Just past the 0.1 s fade, so the target has become the current state and there is no next
    // state left to report.
    w.tw.AdvanceScaled(0.11);
    EXPECT_EQ(w.State(), "Attack");
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_FALSE(a.GetNextAnimatorStateInfo().valid);
    ASSERT_FALSE(a.History().empty());
    EXPECT_EQ(a.History().back().kind, AnimatorChangeKind::Transition);
    // The history keeps the length of the fade, not only the two states.
    EXPECT_FLOAT_EQ(a.History().back().duration, 0.1f);
}

TEST(AnimatorStates, ExitTimeOnALoopWaitsForTheNextPassOfTheExitPoint)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    w.tw.AdvanceScaled(0.6); // past the exit point 0.5 of the first loop, flag not yet set
    a.SetBool("Fidget", true);
    w.tw.AdvanceScaled(0.8); // normalised time about 1.4: the next exit point is 1.5
    EXPECT_EQ(w.State(), "Idle");
    w.tw.AdvanceScaled(0.2);
    EXPECT_EQ(w.State(), "Look");
}

TEST(AnimatorStates, StateInfoCountsTimeOverLength)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    w.tw.AdvanceScaled(0.5);
    const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    // Half a second over a length of 1 s gives 0.5. The tolerance allows one frame at 60 frames
    // per second plus some rounding.
    EXPECT_NEAR(info.normalizedTime, 0.5f, 1.0f / 60.0f + 1e-4f);
}

TEST(AnimatorStates, PlayAndCrossFadeAreRecordedAndUnknownStatesWarn)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    a.Play("Death");
    EXPECT_EQ(w.State(), "Death"); // at once
    a.CrossFade("Idle", 0.25f);
    EXPECT_EQ(w.State(), "Death");
    EXPECT_EQ(a.GetNextStateName(), "Idle");
    a.Play("Panic"); // found on the upper layer
    // Play was given no layer, so it has to look past the base layer to find this state.
    EXPECT_EQ(w.State(1), "Panic");
    a.Play("Nowhere");

    const auto& h = a.History();
    // Three calls found their state. The unknown name adds no entry and leaves only a log line.
    ASSERT_EQ(h.size(), 3u);
    EXPECT_EQ(h[0].kind, AnimatorChangeKind::Play);
    EXPECT_EQ(a.StateName(0, h[0].toState), "Death");
    EXPECT_EQ(h[1].kind, AnimatorChangeKind::CrossFade);
    EXPECT_EQ(a.StateName(0, h[1].fromState), "Death");
    EXPECT_FLOAT_EQ(h[1].duration, 0.25f);
    EXPECT_EQ(h[2].layer, 1);
    EXPECT_TRUE(w.tw.Log().Contains("no state with id"));
}

// Fifty plays alternate Walk and Idle, ending with Idle at i = 49. The history drops its oldest
// entries at its limit while the change counter goes on to 50. The test needs a HISTORY_LIMIT of
// 50 or less to hold.
TEST(AnimatorStates, HistoryKeepsOnlyTheLatestChanges)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    for (int i = 0; i < 50; ++i)
        a.Play(i % 2 ? "Idle" : "Walk");
    EXPECT_EQ(a.History().size(), Animator::HISTORY_LIMIT);
    EXPECT_EQ(a.StateChangeCount(), 50);
    EXPECT_EQ(a.StateName(0, a.History().back().toState), "Idle");
}

// At time scale 0 neither the normalised time nor the transitions advance, so the trigger has to
// wait, still set, instead of being lost.
TEST(AnimatorClock, StandsStillAtTimeScaleZeroAndRunsOnUnscaledTimeWhenAsked)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    w.tw.AdvanceScaled(0.25);
    const float before = a.GetCurrentAnimatorStateInfo().normalizedTime;
    w.tw->GetTime().SetTimeScale(0.0f);
    a.SetTrigger("Attack");
    w.tw.Frames(30);
    EXPECT_EQ(w.State(), "Idle");
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, before);
    EXPECT_TRUE(a.IsTriggerSet("Attack"));

    a.SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    // The time scale is still 0, so this one frame shows that unscaled time alone lets the waiting
    // trigger through.
    w.tw.Frame();
    EXPECT_EQ(w.State(), "Attack");
    a.SetUpdateMode(AnimatorUpdateMode::Normal);
    w.tw->GetTime().SetTimeScale(1.0f);
    w.tw.Frame();
    // Going back to scaled time must not restart or skip the state; one more frame is far short of
    // the 0.5 s clip.
    EXPECT_EQ(w.State(), "Attack");
}

TEST(AnimatorClock, SpeedScalesEveryLayer)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    a.SetSpeed(2.0f);
    a.SetTrigger("Attack");
    w.tw.Frame();
    ASSERT_EQ(w.State(), "Attack");
    // At speed 2 the clip needs only 0.25 s, so 0.3 s is past its end; at speed 1 the state would
    // still be Attack.
    w.tw.AdvanceScaled(0.3); // a 0.5 s clip at double speed
    EXPECT_EQ(w.State(), "Idle");
    // A speed that is not a number is stored as 0, which keeps it out of the time sums.
    a.SetSpeed(std::nanf(""));
    EXPECT_EQ(a.Speed(), 0.0f);
}

TEST(AnimatorLayers, WeightsStartAuthoredAndClamp)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    ASSERT_EQ(a.LayerCount(), 2);
    EXPECT_EQ(a.GetLayerIndex("Upper"), 1);
    EXPECT_EQ(a.GetLayerName(1), "Upper");
    // The base layer names no weight and gets 1; the upper layer is authored with 0.
    EXPECT_FLOAT_EQ(a.GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.0f);
    a.SetLayerWeight(1, 0.5f);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.5f);
    a.SetLayerWeight(1, 3.0f);
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 1.0f);
    // NaN fails every comparison, so a plain clamp between 0 and 1 could let it through; the
    // expected result is 0.
    a.SetLayerWeight(1, std::nanf(""));
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.0f);
    // The knight has two layers, so index 7 must only be logged.
    a.SetLayerWeight(7, 1.0f);
    EXPECT_TRUE(w.tw.Log().Contains("no layer 7"));
}

// PanicType 2 meets "Greater than 0" and 0 meets "Equals 0", so the upper layer goes to Panic and
// back. The base layer has no condition on this parameter and has to stay in Idle.
TEST(AnimatorLayers, EachLayerRunsItsOwnStateOnIntConditions)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    a.SetInteger("PanicType", 2);
    w.tw.Frame();
    EXPECT_EQ(w.State(1), "Panic");
    EXPECT_EQ(w.State(0), "Idle");
    a.SetInteger("PanicType", 0);
    w.tw.Frame();
    EXPECT_EQ(w.State(1), "Calm");
}

// The pooled knight: whatever it played in one life, the next starts from the defaults.
struct ResetCase
{
    const char* name;
    // Plain function pointers, so the lambdas given for them cannot capture; they get the object
    // and the animator as arguments.
    void (*stop)(GameObject& knight, Animator& animator);
    void (*restart)(GameObject& knight, Animator& animator);
    // Whether the animator already reads Idle between stop and restart. False means it still shows
    // its last state until it is restarted.
    bool resetWhileStopped;
};

// googletest finds this by argument lookup and prints the case's name where it would otherwise
// dump the struct's bytes.
void PrintTo(const ResetCase& c, std::ostream* os)
{
    *os << c.name;
}

class AnimatorReset : public ::testing::TestWithParam<ResetCase>
{
};

// Leaves something behind in each kind of state: a bool, an int, a layer weight, a playing Death
// and an unused trigger. After the restart all of it has to be back at the controller's defaults.
TEST_P(AnimatorReset, NextLifeStartsFromTheDefaults)
{
    const ResetCase& c = GetParam();
    AnimatorWorld w;
    Animator& a = *w.animator;
    a.SetBool("IsMove", true);
    a.SetInteger("PanicType", 1);
    a.SetLayerWeight(1, 0.5f);
    a.SetTrigger("Death");
    w.tw.Frame();
    // IsMove is set as well, so Idle -> Walk also applied in that frame; Death still has to be
    // where it ends.
    ASSERT_EQ(w.State(), "Death");
    // Set once Death is playing, so no transition uses it up and it is still pending when the
    // animator stops.
    a.SetTrigger("Attack");

    c.stop(*w.knight, a);
    w.tw.Frames(3);
    EXPECT_EQ(w.State() == "Idle", c.resetWhileStopped) << "while stopped: " << w.State();
    c.restart(*w.knight, a);
    // Read before any frame has run: the reset belongs to the restart itself, not to the next
    // update.
    EXPECT_EQ(w.State(), "Idle");
    EXPECT_EQ(w.State(1), "Calm");
    EXPECT_FALSE(a.GetBool("IsMove"));
    EXPECT_EQ(a.GetInteger("PanicType"), 0);
    EXPECT_FALSE(a.IsTriggerSet("Attack"));
    EXPECT_FLOAT_EQ(a.GetLayerWeight(1), 0.0f);
    // One more frame shows that no leftover parameter moves the fresh animator out of Idle.
    w.tw.Frame();
    EXPECT_EQ(w.State(), "Idle");
}

// Deactivating the object resets the animator right away. Disabling only the component freezes it
// in Death, and the reset comes when it is enabled again. In the third case the component is
// already disabled when its object is deactivated, so the state also stays frozen until both are
// back on.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorReset,
    ::testing::Values(ResetCase{"Deactivated", [](GameObject& k, Animator&) { k.SetActive(false); },
                                [](GameObject& k, Animator&) { k.SetActive(true); }, true},
                      ResetCase{"ComponentDisabledStaysFrozen",
                                [](GameObject&, Animator& a) { a.SetEnabled(false); },
                                [](GameObject&, Animator& a) { a.SetEnabled(true); }, false},
                      ResetCase{"DisabledThenPooled",
                                [](GameObject& k, Animator& a)
                                {
                                    a.SetEnabled(false);
                                    k.SetActive(false);
                                },
                                [](GameObject& k, Animator& a)
                                {
                                    k.SetActive(true);
                                    a.SetEnabled(true);
                                },
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// With the flag set, the same stop and restart must keep both the state and the parameters. No
// frame runs after the restart, so Walk is the kept state and not one reached again through
// IsMove.
TEST(AnimatorReset, KeepStateOnDisableHoldsEverything)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    a.SetKeepStateOnDisable(true);
    a.SetBool("IsMove", true);
    w.tw.Frame();
    w.knight->SetActive(false);
    w.knight->SetActive(true);
    EXPECT_EQ(w.State(), "Walk");
    EXPECT_TRUE(a.GetBool("IsMove"));
}

// The new controller names no default state, so its first state, Sit, is used. The history and
// layers of the old controller have to go too, since their state indexes mean nothing in the new
// one.
TEST(AnimatorController, AssigningAnotherControllerStartsOverFromItsDefaults)
{
    AnimatorWorld w;
    Animator& a = *w.animator;
    a.Play("Death");
    auto* other = dynamic_cast<AnimatorController*>(w.tw->Assets().AddFromText("Data/Anim/Cage", R"({
        "type": "AnimatorController", "fields": {
        "parameters": [{"name": "PanicTrigger", "type": "Trigger"}],
        "layers": [{"name": "Base", "states": [{"name": "Sit"}, {"name": "Shake"}],
                    "transitions": [{"from": "Sit", "to": "Shake",
                                     "conditions": [{"parameter": "PanicTrigger", "mode": "If"}]}]}]}})"));
    a.SetController(other);
    EXPECT_EQ(w.State(), "Sit");
    EXPECT_TRUE(a.History().empty());
    EXPECT_EQ(a.LayerCount(), 1);
    a.SetTrigger("PanicTrigger");
    w.tw.Frame();
    EXPECT_EQ(w.State(), "Shake");
}

TEST(AnimatorController, ContentNamesItsControllerAndCopiesStartFresh)
{
    AnimatorWorld w;
    w.tw.LoadSceneText("Field", R"({"objects": [
        {"name": "Guard", "components": [{"type": "Animator", "fields": {"controller": "Data/Anim/Knight",
                                                                          "speed": 0.5}}]}]})");
    GameObject* guard = w.tw->Find("Guard");
    ASSERT_NE(guard, nullptr);
    auto* a = guard->GetComponent<Animator>();
    ASSERT_NE(a, nullptr);
    // The path in the scene has to resolve to the shared asset, so both lookups give the same
    // pointer.
    EXPECT_EQ(a->Controller(), w.tw->Assets().Load<AnimatorController>("Data/Anim/Knight"));
    EXPECT_FLOAT_EQ(a->Speed(), 0.5f);
    EXPECT_EQ(a->GetCurrentStateName(), "Idle");
    a->Play("Death");

    // Copied while the source is in Death: the copy shares the controller but starts in Idle, and
    // the source is left as it was.
    GameObject* copy = w.tw->Instantiate(*guard);
    auto* b = copy->GetComponent<Animator>();
    EXPECT_EQ(b->Controller(), a->Controller());
    EXPECT_EQ(b->GetCurrentStateName(), "Idle");
    EXPECT_EQ(a->GetCurrentStateName(), "Death");
}

// A fault in a controller file names the field and says what is wrong.
struct FaultCase
{
    // The `layers` text is placed inside a fixed controller that declares a bool "Go" and a
    // trigger "Hit". The `path` must match exactly, while `message` need only occur within the
    // error's text.
    const char* name;
    const char* layers;
    const char* path;
    const char* message;
};

void PrintTo(const FaultCase& c, std::ostream* os)
{
    *os << c.name;
}

class ControllerFaults : public ::testing::TestWithParam<FaultCase>
{
};

// Builds the whole controller text around the case's layers, loads it and checks the error that
// comes back.
TEST_P(ControllerFaults, LoadFailsNamingTheField)
{
    const FaultCase& c = GetParam();
    TestWorld tw;
    const std::string text = std::string(R"({"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Go", "type": "Bool"}, {"name": "Hit", "type": "Trigger"}],
        "layers": )") + c.layers +
                             "}}";
    try
    {
        tw->Assets().AddFromText("Data/Anim/Broken", text);
        // Reached only if the text was accepted, which would otherwise let the test pass without
        // checking anything.
        FAIL() << "expected a content error";
    }
    catch (const ContentError& e)
    {
        EXPECT_EQ(e.Path(), c.path);
        EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
}

// Each case breaks one thing and is valid elsewhere, so the reported path can point at one place
// only. Indexes in the paths count from 0: for two states with the same name, the second,
// `states[1]`, is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, ControllerFaults,
    ::testing::Values(
        FaultCase{"UnknownTarget",
                  R"([{"name": "B", "states": [{"name": "A"}],
                       "transitions": [{"from": "A", "to": "Z", "conditions": [{"parameter": "Go", "mode": "If"}]}]}])",
                  "fields.layers[0].transitions[0].to", "no state 'Z'"},
        FaultCase{"UnknownParameter",
                  R"([{"name": "B", "states": [{"name": "A"}],
                       "transitions": [{"to": "A", "conditions": [{"parameter": "Run", "mode": "If"}]}]}])",
                  "fields.layers[0].transitions[0].conditions[0].parameter", "no parameter 'Run'"},
        FaultCase{"ModeDoesNotFitType",
                  R"([{"name": "B", "states": [{"name": "A"}],
                       "transitions": [{"to": "A", "conditions": [{"parameter": "Hit", "mode": "IfNot"}]}]}])",
                  "fields.layers[0].transitions[0].conditions[0].mode", "Trigger parameter cannot be tested"},
        FaultCase{
            "NoConditionNoExitTime",
            R"([{"name": "B", "states": [{"name": "A"}, {"name": "C"}], "transitions": [{"from": "A", "to": "C"}]}])",
            "fields.layers[0].transitions[0]", "needs a condition or an exit time"},
        FaultCase{"DuplicateState", R"([{"name": "B", "states": [{"name": "A"}, {"name": "A"}]}])",
                  "fields.layers[0].states[1].name", "appears twice"},
        FaultCase{"UnknownDefault", R"([{"name": "B", "defaultState": "Q", "states": [{"name": "A"}]}])",
                  "fields.layers[0].defaultState", "no state 'Q'"},
        FaultCase{"NoStates", R"([{"name": "B"}])", "fields.layers[0].states", "has no states"},
        FaultCase{"WeightOutOfRange", R"([{"name": "B", "defaultWeight": 2, "states": [{"name": "A"}]}])",
                  "fields.layers[0].defaultWeight", "between 0 and 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Near misses such as "Boolean" for "Bool" have to stop the load instead of falling back to a
// default.
TEST(AnimatorController, UnknownTypeAndModeNamesAreRejected)
{
    TestWorld tw;
    EXPECT_THROW(tw->Assets().AddFromText("Data/Anim/A", R"({"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Go", "type": "Boolean"}]}})"),
                 ContentError);
    EXPECT_THROW(tw->Assets().AddFromText("Data/Anim/B", R"({"type": "AnimatorController", "fields": {
        "parameters": [{"name": "Go", "type": "Bool"}],
        "layers": [{"name": "L", "states": [{"name": "S"}],
                    "transitions": [{"to": "S", "conditions": [{"parameter": "Go", "mode": "Yes"}]}]}]}})"),
                 ContentError);
}

// A controller assembled in code does not go through the loading of a text, so its layer without
// states is only noticed once an animator uses it. Over three frames that has to give a single
// error and an animator with no state.
TEST(AnimatorController, ABrokenControllerMadeInCodeIsReportedOnceAndIgnored)
{
    TestWorld tw;
    auto* controller = dynamic_cast<AnimatorController*>(
        tw->Assets().Add("Data/Anim/Code", std::make_unique<AnimatorController>()));
    controller->layers.push_back(AnimatorLayer{"Base", 1.0f, "", {}, {}});
    auto* a = tw.Add<Animator>("Coded");
    a->SetController(controller);
    tw.Frames(3);
    EXPECT_EQ(a->GetCurrentStateName(), "");
    EXPECT_TRUE(tw.Log().Contains("is unusable"));
    EXPECT_EQ(tw.Log().Count(LogLevel::Error), 1);
}

} // namespace
