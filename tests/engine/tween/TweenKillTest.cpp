/*
 * Tweens, delayed calls and sequences are ended in different ways, and the recorded callbacks show
 * what ran and in which order. The kill matrix crosses the ways of killing with the kinds of
 * subject, with and without completing first. The other tests cover leftover handles, destroyed
 * targets, callbacks that throw or change the tweens, and lookup by id or target. One contrast
 * runs through them: a kill on request runs on-kill, whereas a tween lost to its target's
 * destruction or to a throwing setter goes without it.
 */
#include "TweenFixture.h"

#include <memory>
#include <stdexcept>
#include <string>

using namespace engine;
using silk::test::TestWorld;
using silk::test::TweenTest;

namespace
{

// How the subject is found. Handle is a call on the handle itself; the others go through the
// manager, which returns how many it killed.
enum class KillBy
{
    Handle,
    Target,
    IntId,
    TextId,
    All,
};

enum class Kind
{
    Tween,
    DelayedCall,
    Sequence,
};

struct KillCase
{
    KillBy by;
    Kind kind;
    // Passed on to the kill: true takes the subject to its end first, so its completion callbacks
    // run before on-kill.
    bool complete;
};

const char* Name(KillBy by)
{
    // There is no default, so a compiler that checks enum switches can point out a new value
    // without a case.
    switch (by)
    {
    case KillBy::Handle:
        return "Handle";
    case KillBy::Target:
        return "Target";
    case KillBy::IntId:
        return "IntId";
    case KillBy::TextId:
        return "TextId";
    case KillBy::All:
        return "All";
    }
    return "?";
}

const char* Name(Kind kind)
{
    switch (kind)
    {
    case Kind::Tween:
        return "Tween";
    case Kind::DelayedCall:
        return "DelayedCall";
    case Kind::Sequence:
        return "Sequence";
    }
    return "?";
}

std::string CaseName(const KillCase& c)
{
    // Gives names such as Target_Sequence_Completing, unique for each case as gtest requires.
    // Starting from a std::string makes the + work, since two char pointers cannot be added.
    return std::string(Name(c.by)) + "_" + Name(c.kind) + (c.complete ? "_Completing" : "");
}

void PrintTo(const KillCase& c, std::ostream* os)
{
    *os << CaseName(c);
}

// What the killed subject's callbacks show, by kind and whether the kill completes.
std::vector<std::string> ExpectedCalls(Kind kind, bool complete)
{
    // In a completing kill of a sequence, the child and the appended call finish first, then the
    // sequence itself; only then do the on-kill callbacks run, the child's before the sequence's.
    switch (kind)
    {
    case Kind::Tween:
        return complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
    case Kind::DelayedCall:
        return complete ? std::vector<std::string>{"call", "complete", "kill"}
                        : std::vector<std::string>{"kill"};
    case Kind::Sequence:
        return complete
                   ? std::vector<std::string>{"child.complete", "entry", "complete", "child.kill", "kill"}
                   : std::vector<std::string>{"child.kill", "kill"};
    }
    return {};
}

// Gives the subject the id the case kills by (every kind of handle takes the same options).
template <class H> H WithId(H handle, KillBy by)
{
    // The handle is a copy that refers to the same tween, so the id reaches the subject. The other
    // ways of killing leave it without an id.
    if (by == KillBy::IntId) handle.SetId(1002006);
    if (by == KillBy::TextId) handle.SetId("counter");
    return handle;
}

class Kills : public TweenTest, public ::testing::WithParamInterface<KillCase>
{
};

// Half way through a 1 s subject on `target` (id 1002006 or "counter"), it is killed; a bystander on
// another object with another id runs on unless everything is killed.
TEST_P(Kills, RunOnlyTheCallbacksOfTheirKind)
{
    const KillCase& c = GetParam();
    Transform& target = Make("target");
    Transform& other = Make("other");

    // The base handle can hold the result of each kind, which lets one check cover all three.
    TweenHandle subject;
    switch (c.kind)
    {
    case Kind::Tween:
        subject =
            WithId(tweens.LocalMoveX(target, 4, 1).OnComplete(Note("complete")).OnKill(Note("kill")), c.by);
        break;
    case Kind::DelayedCall:
        // A delayed call moves no object, so it needs SetTarget before KillByTarget can find it.
        subject = WithId(tweens.DelayedCall(1, Note("call"))
                             .SetTarget(&target)
                             .OnComplete(Note("complete"))
                             .OnKill(Note("kill")),
                         c.by);
        break;
    case Kind::Sequence:
    {
        // The sequence gets no target of its own: KillByTarget has to find it through the nested
        // move. The "entry" call sits at 1 s, after the move, so it is still pending when the kill
        // comes half way.
        Sequence sequence = tweens.CreateSequence();
        sequence
            .Append(
                tweens.LocalMoveX(target, 4, 1).OnComplete(Note("child.complete")).OnKill(Note("child.kill")))
            .AppendCallback(Note("entry"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
        subject = WithId(sequence, c.by);
        break;
    }
    }
    // The bystander also lasts 1 s but shares neither target nor id with the subject, so its
    // events show whether a kill reached too far.
    tweens.LocalMoveX(other, 2, 1)
        .SetId(1002008)
        .OnComplete(Note("bystander.complete"))
        .OnKill(Note("bystander.kill"));

    Seconds(0.5);
    ASSERT_TRUE(events.empty());
    int killed = 0;
    switch (c.by)
    {
    case KillBy::Handle:
        subject.Kill(c.complete);
        killed = 1;
        break;
    case KillBy::Target:
        killed = tweens.KillByTarget(&target, c.complete);
        break;
    case KillBy::IntId:
        killed = tweens.KillById(1002006, c.complete);
        break;
    case KillBy::TextId:
        killed = tweens.KillById("counter", c.complete);
        break;
    case KillBy::All:
        killed = tweens.KillAll(c.complete);
        break;
    }
    EXPECT_FALSE(subject.IsActive());
    // KillAll takes the subject and the bystander; a sequence counts as one together with its
    // child.
    EXPECT_EQ(killed, c.by == KillBy::All ? 2 : 1);
    // A delayed call moves nothing, so the position tells something only for the other two kinds.
    // A completing kill puts the target on its end value, 4.
    if (c.kind != Kind::DelayedCall && c.complete)
    {
        EXPECT_EQ(target.LocalPosition().x, 4.0f);
    }
    if (c.kind != Kind::DelayedCall && !c.complete)
    {
        EXPECT_LT(target.LocalPosition().x, 4.0f);
    }
    const float stoppedAt = target.LocalPosition().x;
    // Takes the clock to 1.5 s, past the bystander's own end at 1 s, so its natural events are in
    // the list too.
    Seconds(1.0);
    EXPECT_EQ(target.LocalPosition().x, stoppedAt) << "a killed tween went on moving";

    std::vector<std::string> expected = ExpectedCalls(c.kind, c.complete);
    // With KillAll the bystander is treated like the subject: kill alone, or complete and then
    // kill. Otherwise it ends by itself and reports both.
    if (c.by == KillBy::All) expected.push_back(c.complete ? "bystander.complete" : "bystander.kill");
    if (c.by == KillBy::All && c.complete) expected.push_back("bystander.kill");
    if (c.by != KillBy::All)
    {
        expected.push_back("bystander.complete");
        expected.push_back("bystander.kill");
    }
    EXPECT_EQ(events, expected);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_EQ(tweens.TotalCount(), 0);
}

std::vector<KillCase> AllKillCases()
{
    std::vector<KillCase> cases;
    // Five ways, three kinds and two settings of complete give 30 cases.
    for (KillBy by : {KillBy::Handle, KillBy::Target, KillBy::IntId, KillBy::TextId, KillBy::All})
        for (Kind kind : {Kind::Tween, Kind::DelayedCall, Kind::Sequence})
            for (bool complete : {false, true})
                cases.push_back({by, kind, complete});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Tweens, Kills, ::testing::ValuesIn(AllKillCases()),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return CaseName(info.param); });

// ---- Handles ---------------------------------------------------------------------------------------------

TEST_F(TweenTest, AKilledHandleNeverRefersToALaterTween)
{
    Transform& t = Make("t");
    Tweener<float> first = tweens.LocalMoveX(t, 1, 1);
    first.Kill();
    EXPECT_FALSE(first.IsActive());
    // The next tween takes the freed slot; the old handle must not reach it.
    Tweener<float> second = tweens.LocalMoveY(t, 1, 1).OnKill(Note("second.kill"));
    EXPECT_TRUE(second.IsActive());
    // Each of these calls on the dead handle must do nothing: the second tween still plays and no
    // event is noted.
    first.Kill();
    first.Pause();
    first.OnComplete(Note("wrong"));
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_TRUE(events.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(TweenHandle(), TweenHandle());
    EXPECT_FALSE(TweenHandle().IsActive());
}

TEST(TweenHandles, OutliveTheirWorldSafely)
{
    // Declared outside the block so that it outlives the world made inside it. This is a plain
    // TEST because the fixture's world would last until after the test body.
    TweenHandle handle;
    {
        TestWorld tw;
        Transform& t = tw->CreateGameObject("t")->GetTransform();
        handle = TweenManager::Of(tw.World()).Scale(t, 2.0f, 1.0f);
        tw.Frames(3);
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    handle.Kill(true);
    handle.Restart();
}

// ---- Targets that go away ---------------------------------------------------------------------------------

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedDiesSilently)
{
    GameObject* object = tw->CreateGameObject("doomed");
    // The three are tied to the object in different ways: by tweening its transform, by SetTarget
    // with the object and by SetTarget with its transform.
    auto move = tweens.LocalMoveX(object->GetTransform(), 4, 1)
                    .OnUpdate(Note("update"))
                    .OnComplete(Note("complete"))
                    .OnKill(Note("kill"));
    auto call = tweens.DelayedCall(0.5f, Note("call")).SetTarget(object).OnKill(Note("call.kill"));
    auto value = tweens.To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f)
                     .SetTarget(&object->GetTransform())
                     .OnKill(Note("value.kill"));
    Ticks(4);
    // Drops the updates of the first four frames, so the list holds only what happens after the
    // destroy.
    events.clear();
    tw->Destroy(object);
    Seconds(1.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(tweens.TotalCount(), 0);
}

// A component destroyed in an update (before the tween phase) is not written that frame: its destroy is
// requested, so its tweens die at once.
class SelfDestroyer : public Component
{
    SILK_TYPE(SelfDestroyer)
    bool destroyNow = false;
    void Update() override
    {
        // Destroys the whole object and not just this component, so tweens on its transform die as
        // well.
        if (destroyNow) GetWorld().Destroy(&GetGameObject());
    }
};

TEST_F(TweenTest, ADestroyRequestedEarlierInTheFrameStopsTheTweenInThatFrame)
{
    auto* doomed = tw.Add<SelfDestroyer>("doomed");
    Transform& t = doomed->GetTransform();
    float written = -1.0f;
    tweens.To<float>([] { return 0.0f; }, [&](float v) { written = v; }, 1.0f, 1.0f)
        .SetTarget(doomed)
        .OnKill(Note("kill"));
    tweens.LocalMoveX(t, 4, 1).OnKill(Note("move.kill"));
    Ticks(2);
    // Progress would raise the value in the next frame, so finding it equal afterwards means that
    // the setter was not called again.
    const float before = written;
    doomed->destroyNow = true;
    Ticks(1);
    EXPECT_EQ(written, before);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tweens.TotalCount(), 0);
}

TEST_F(TweenTest, ATweenOnADestroyedComponentDiesButTheObjectsOtherTweensRunOn)
{
    auto* entry = tw.Add<SelfDestroyer>("holder");
    Transform& holder = entry->GetTransform();
    float a = 0.0f;
    tweens.To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f)
        .SetTarget(entry)
        .OnKill(Note("entry.kill"));
    tweens.Scale(holder, 2.0f, 0.5f).OnKill(Note("scale.kill"));
    Ticks(2);
    // Only the component goes. The transform belongs to the object, which stays, so the scale
    // tween keeps its target.
    tw->Destroy(entry);
    Seconds(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"scale.kill"});
    EXPECT_EQ(holder.LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, TweensOnInactiveObjectsKeepRunning)
{
    GameObject* object = tw->CreateGameObject("hidden");
    tweens.Scale(object->GetTransform(), 0.0f, 0.5f).OnComplete(Note("complete"));
    // Inactive is not destroyed: the target still exists, so the tween runs to its end and reports
    // it.
    object->SetActive(false);
    Seconds(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"complete"});
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector3::Zero);
}

TEST_F(TweenTest, ANestedTweenWhoseTargetIsDestroyedDropsOutOfItsSequence)
{
    GameObject* doomed = tw->CreateGameObject("doomed");
    Transform& kept = Make("kept");
    // Set right after the destroy, so that the setter counts only the writes that come later.
    bool destroyed = false;
    int writesAfterDestroy = 0;
    Sequence sequence = tweens.CreateSequence();
    sequence
        .Append(tweens.LocalMoveX(doomed->GetTransform(), 1, 0.5f)
                    .OnStart(Note("doomed.start"))
                    .OnKill(Note("doomed.kill")))
        .Join(tweens.LocalMoveX(kept, 1, 0.5f))
        .Join(tweens
                  .To<float>([] { return 0.0f; }, [&](float) { writesAfterDestroy += destroyed ? 1 : 0; }, 1,
                             0.5f)
                  .SetTarget(doomed))
        .Append(tweens.LocalMoveY(doomed->GetTransform(), 1, 0.5f).OnStart(Note("doomed.later")))
        .Join(tweens.LocalMoveY(kept, 1, 0.5f).OnStart(Note("kept.later")))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // 8 ticks are 0.125 s, inside the first step. Losing entries does not stop the timeline: the
    // second move of `kept` still starts and the sequence completes, while the doomed entries
    // neither start later nor report a kill.
    Ticks(8);
    tw->Destroy(doomed);
    destroyed = true;
    Seconds(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"doomed.start", "kept.later", "complete", "kill"}));
    EXPECT_EQ(writesAfterDestroy, 0);
    EXPECT_EQ(kept.LocalPosition(), Vector3(1, 1, 0));
}

// ---- Failures and callbacks that change the tweens --------------------------------------------------------

TEST_F(TweenTest, ACallbackThatThrowsEndsOnlyThatCall)
{
    float value = 0.0f;
    int updates = 0;
    tweens.To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f)
        .OnUpdate(
            [&]
            {
                ++updates;
                throw std::runtime_error("boom");
            })
        .OnComplete([] { throw std::runtime_error("bang"); })
        .OnKill(Note("kill"));
    Seconds(0.5);
    // 0.25 s is 16 ticks, with one throw in each, and none of them ends the tween.
    EXPECT_EQ(updates, 16) << "the tween kept running";
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"kill"}) << "on-kill still ran after on-complete threw";
    EXPECT_TRUE(tw.Log().Contains("boom"));
    EXPECT_TRUE(tw.Log().Contains("bang"));
}

TEST_F(TweenTest, ASetterThatThrowsDropsItsTweenAndTheOthersRunOn)
{
    Transform& t = Make("t");
    tweens.To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 0.5f)
        .OnKill(Note("broken.kill"));
    tweens.LocalMoveX(t, 1, 0.5f).OnComplete(Note("other.complete"));
    Seconds(1.0);
    EXPECT_EQ(events, std::vector<std::string>{"other.complete"});
    EXPECT_TRUE(tw.Log().Contains("setter broke", LogLevel::Error));
    // One error over 64 frames shows that the setter was not tried again after it threw.
    EXPECT_EQ(tw.Log().Count(LogLevel::Error), 1);
    EXPECT_EQ(t.LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensWhileTheyRun)
{
    Transform& a = Make("a");
    Transform& b = Make("b");
    Transform& c = Make("c");
    TweenHandle later;
    Tweener<float> self;
    // a's first update kills b (later in the list) and makes 200 more; c kills itself half way.
    tweens.LocalMoveX(a, 1, 0.5f)
        .OnStart(
            [&]
            {
                tweens.KillByTarget(&b);
                // These are made while the manager is in the middle of a frame, so adding tweens
                // must not disturb those still to be updated.
                for (int i = 0; i < 200; ++i)
                    tweens.DelayedCall(0.1f, [] {});
            })
        .OnComplete(
            [&]
            {
                events.push_back("a.complete");
                later = tweens.LocalMoveX(a, 2, 0.25f).OnComplete(Note("chained.complete"));
            });
    tweens.LocalMoveX(b, 1, 0.5f).OnUpdate(Note("b.update")).OnKill(Note("b.kill"));
    // Assigned first, because the update callback reaches its own tween through `self`.
    self = tweens.LocalMoveX(c, 1, 0.5f);
    self.OnUpdate(
            [&]
            {
                if (c.LocalPosition().x > 0.5f) self.Kill();
            })
        .OnComplete(Note("c.complete"))
        .OnKill(Note("c.kill"));
    Ticks(1);
    // Besides the 200 new calls, a and c are left. b is killed before its first update, so
    // "b.update" never appears.
    EXPECT_EQ(tweens.ActiveCount(), 2 + 200);
    Seconds(0.5);
    // 33 ticks have run by now: a ended at tick 32, and the move that its completion callback made
    // is still under way.
    EXPECT_TRUE(later.IsActive());
    Seconds(0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"b.kill", "c.kill", "a.complete", "chained.complete"}));
    EXPECT_EQ(a.LocalPosition().x, 2.0f);
    EXPECT_LT(c.LocalPosition().x, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllFromInsideACallbackEndsEverything)
{
    for (int i = 0; i < 5; ++i)
        tweens.DelayedCall(0.5f, Note("late")).OnKill(Note("kill"));
    // The call at 0.25 s ends the five that are due at 0.5 s: they report on-kill, but "late" is
    // never noted.
    tweens.DelayedCall(0.25f, [&] { tweens.KillAll(); });
    Seconds(1.0);
    EXPECT_EQ(events, std::vector<std::string>(5, "kill"));
    EXPECT_EQ(tweens.TotalCount(), 0);
}

// ---- Ids and queries
// ----------------------------------------------------------------------------------------

// The army counters' ids keep rising (1002006 + 2k); killing one counter's pop leaves the next one's.
TEST_F(TweenTest, KillByIdTakesOnlyThatId)
{
    Transform& t = Make("counter");
    for (int k = 0; k < 3; ++k)
        tweens.Scale(t, 1.2f, 0.5f)
            .SetId(1002006 + 2 * k)
            .OnKill(Note("kill " + std::to_string(1002006 + 2 * k)));
    // Text ids and integer ids are kept apart even when the digits agree, so killing 1002008
    // leaves this tween alone.
    tweens.Scale(t, 1.2f, 0.5f).SetId("1002008").OnKill(Note("text"));
    EXPECT_EQ(tweens.KillById(1002008), 1);
    EXPECT_EQ(tweens.KillById(1002008), 0);
    EXPECT_EQ(events, std::vector<std::string>{"kill 1002008"});
    EXPECT_TRUE(tweens.IsTweening(1002006));
    EXPECT_TRUE(tweens.IsTweening(1002010));
    EXPECT_TRUE(tweens.IsTweening("1002008"));
    EXPECT_FALSE(tweens.IsTweening(1002008));
}

TEST_F(TweenTest, AnIdOnANestedTweenFindsItsSequence)
{
    Transform& t = Make("t");
    Sequence pop = tweens.CreateSequence();
    pop.Append(tweens.Scale(t, 1.2f, 0.1f).SetId(1002001))
        .Append(tweens.Scale(t, 1.0f, 0.1f))
        .OnKill(Note("kill"));
    EXPECT_TRUE(tweens.IsTweening(1002001));
    // The whole sequence ends although only its first step has the id, and it counts as one.
    EXPECT_EQ(tweens.KillById(1002001), 1);
    EXPECT_EQ(events, std::vector<std::string>{"kill"});
    EXPECT_FALSE(pop.IsActive());
}

TEST_F(TweenTest, IsTweeningSeesLiveAndPlayingTweens)
{
    Transform& t = Make("t");
    Transform& idle = Make("idle");
    EXPECT_FALSE(tweens.IsTweening(&t));
    auto scale = tweens.Scale(t, 2.0f, 0.5f);
    EXPECT_TRUE(tweens.IsTweening(&t));
    EXPECT_FALSE(tweens.IsTweening(&idle));
    // An empty target matches nothing, rather than everything.
    EXPECT_FALSE(tweens.IsTweening(TweenTarget()));
    scale.Pause();
    // A paused tween still counts, unless the second argument asks for playing ones only.
    EXPECT_TRUE(tweens.IsTweening(&t));
    EXPECT_FALSE(tweens.IsTweening(&t, true));
    EXPECT_EQ(tweens.PlayByTarget(&t), 1);
    // The tween was paused before a frame had run, so the full 0.5 s is still ahead of it and
    // brings it to its end.
    Seconds(0.5);
    EXPECT_FALSE(tweens.IsTweening(&t));
}

TEST_F(TweenTest, AKeyTargetNamesThingsThatAreNotObjects)
{
    Color material = Color::White;
    Color other = Color::White;
    // The address serves as the identity: killing by &material must leave the tween keyed by
    // &other, which goes on to reach red.
    tweens.To<Color>([&] { return material; }, [&](const Color& c) { material = c; }, Color::Red, 1.0f)
        .SetTarget(TweenTarget::Key(&material))
        .OnKill(Note("material.kill"));
    tweens.To<Color>([&] { return other; }, [&](const Color& c) { other = c; }, Color::Red, 0.5f)
        .SetTarget(TweenTarget::Key(&other));
    Seconds(0.25);
    EXPECT_TRUE(tweens.IsTweening(TweenTarget::Key(&material)));
    EXPECT_EQ(tweens.KillByTarget(TweenTarget::Key(&material)), 1);
    Seconds(0.5);
    EXPECT_EQ(events, std::vector<std::string>{"material.kill"});
    EXPECT_EQ(other, Color::Red);
    EXPECT_NE(material, Color::Red);
}

} // namespace
