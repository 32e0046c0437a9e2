/*
 * Runs the tweens of one World: the factory methods build a core object, Register puts it in a
 * slot and in the `running` list, and Update moves that list on from the world's tween hook. Slots
 * own the cores and handles name them by slot and generation, while `running` holds plain pointers
 * to top-level tweens. Release ends a tween: its handles go stale at once, but its memory is
 * parked in `graveyard`. Callbacks may add or kill tweens midway, so code that runs them raises
 * `busy` first, and Collect frees memory and closes list gaps once `busy` is back at zero.
 */
#include "engine/tween/TweenManager.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenCore.h"

#include <deque>
#include <exception>

namespace engine
{

using detail::TweenCore;

namespace
{
// Turns a caller's duration into one the cores can count on: finite and not negative. 0.5 stays
// 0.5, while -1, NaN and infinity all become 0.
double Seconds(float value)
{
    return std::isfinite(value) && value > 0.0f ? static_cast<double>(value) : 0.0;
}

/// Whether a tween or any entry inside it passes the test.
template <class Pred> bool AnyEntry(const TweenCore& tween, const Pred& pred)
{
    if (pred(tween)) return true;
    // Recursion reaches sequences nested inside sequences. An entry may hold no tween, so the
    // pointer is tested before it is followed.
    if (const detail::SequenceCore* sequence = tween.AsSequence())
        for (const detail::SequenceCore::Entry& entry : sequence->entries)
            if (entry.tween && AnyEntry(*entry.tween, pred)) return true;
    return false;
}

// Plain function pointers, not std::function: the accessors below capture nothing, and the
// transform is handed in on each call.
template <class T> using TransformGet = T (*)(const Transform&);
template <class T> using TransformSet = void (*)(Transform&, const T&);

// Builds the core shared by the plain transform tweens, leaving registration to the caller. T has
// to be spelled out at the call, because a lambda converts to these function pointer types but T
// cannot be deduced from it.
template <class T>
std::unique_ptr<TweenCore> TransformValue(TweenManager& owner, Transform& transform, TransformGet<T> get,
                                          TransformSet<T> set, const T& end, float duration)
{
    detail::TransformAccess<T> access;
    access.transform = Handle<Transform>(&transform);
    access.get = get;
    access.set = set;
    auto core =
        std::make_unique<detail::ValueCore<T, detail::TransformAccess<T>>>(owner, std::move(access), end);
    core->duration = Seconds(duration);
    // The same transform is also the tween's target. That is what the ByTarget calls match on, and
    // what Update checks before it advances the tween.
    core->target = TweenTarget(&transform);
    return core;
}
} // namespace

TweenManager::TweenManager(World& owner) : world(owner)
{
    // Slot 0 is never handed out, so index 0 can mean "no tween"; Find refuses it.
    slots.resize(1);
    // The hook captures `this`, so it must not outlive the manager; the destructor removes it by
    // this id.
    hookId = world.AddHook(WorldHook::Tweens, [this] { Update(); });
}

TweenManager::~TweenManager()
{
    // Goes first, so that the world cannot call Update on lists that are being torn down.
    world.RemoveHook(hookId);
    // No callbacks now: the objects they would touch are already gone.
    ++busy;
    // `running` only borrows the cores, so its pointers are dropped before `slots` and
    // `graveyard`, which own them.
    running.clear();
    slots.clear();
    graveyard.clear();
}

TweenManager& TweenManager::Of(World& world)
{
    return world.Service<TweenManager>();
}

// ---------------------------------------------------------------------------------------------------------
// Bookkeeping

template <class H> H TweenManager::Register(std::unique_ptr<TweenCore> core)
{
    // Gives the core a slot, lists it as a running top-level tween and returns a handle of type H
    // to it. Each factory method ends here, so both counters start from this point; a tween put
    // into a sequence later is taken back out by Adopt.
    uint32_t index = 0;
    if (!freeSlots.empty())
    {
        // A reused slot keeps the generation that Release raised. If slot 5 was released at
        // generation 3, its next tween is generation 4, and old handles to slot 5 no longer match.
        index = freeSlots.back();
        freeSlots.pop_back();
    }
    else
    {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    // Taken before the move below, after which `core` is null.
    TweenCore& tween = *core;
    tween.slot = index;
    slots[index].tween = std::move(core);
    // Must equal the tween's position in `running`: Unlist uses it to blank the entry without a
    // search, and Collect rewrites it when entries shift.
    tween.runIndex = running.size();
    running.push_back(&tween);
    ++activeCount;
    ++totalCount;
    StampBirth(tween);
    return H(*this, index, slots[index].generation);
}

void TweenManager::StampBirth(TweenCore& tween) const
{
    // A tween made during a frame whose tween phase has not run yet starts its clock in that phase with no
    // time to add; anything later (or between frames) gets the whole of the next frame.
    const Time& time = world.GetTime();
    // Example: in frame 10, before Update has run, lastUpdateFrame is not 10, so bornFrame becomes
    // 10 and that Update adds no time. After Update has begun the two are equal, bornFrame is -1,
    // and frame 11 adds its full delta.
    const bool early = world.Phase() != FramePhase::Idle && lastUpdateFrame != time.FrameCount();
    tween.bornFrame = early ? time.FrameCount() : -1;
}

// Turns a handle's numbers back into a tween, or null when the handle is stale. The generation
// tells a reused slot from the one the handle was made for, and an empty slot gives null as well.
TweenCore* TweenManager::Find(uint32_t slot, uint32_t generation) const
{
    if (slot == 0 || slot >= slots.size()) return nullptr;
    const Slot& s = slots[slot];
    return s.generation == generation ? s.tween.get() : nullptr;
}

// Blanks the tween's entry instead of erasing it, because Update or ForEachTop may be walking
// `running` by position further up the stack. Collect closes the gap later. A second call does
// nothing.
void TweenManager::Unlist(TweenCore& tween)
{
    if (tween.runIndex == TweenCore::NOT_LISTED) return;
    running[tween.runIndex] = nullptr;
    tween.runIndex = TweenCore::NOT_LISTED;
    holes = true;
}

// Ends a tween and, for a sequence, everything inside it. It may run callbacks, and it leaves the
// core in `graveyard`, so callers keep `busy` raised while they still use the reference.
void TweenManager::Release(TweenCore& tween, bool silent)
{
    if (tween.killed) return;
    // Set before any callback can run, so a kill of the same tween from inside its own OnKill
    // returns at the test above.
    tween.killed = true;
    Slot& s = slots[tween.slot];
    // Ownership leaves the slot before the slot is offered for reuse, since a callback further
    // down may register a new tween into it right away.
    std::unique_ptr<TweenCore> owned = std::move(s.tween);
    // Handles read dead from now on; the memory stays until nothing runs inside the tween.
    if (++s.generation == 0) s.generation = 1;
    // From here on `tween.slot` may belong to another tween. Nor may `s` be used after the
    // callbacks below, as a new tween can make `slots` reallocate.
    freeSlots.push_back(tween.slot);
    --totalCount;
    // Tweens in a sequence were unlisted and taken off activeCount by Adopt; doing it again here
    // would make the count drift. totalCount covers them too, so it drops in both cases.
    if (!tween.parent)
    {
        Unlist(tween);
        --activeCount;
    }
    graveyard.push_back(std::move(owned));
    // Silence spreads downwards: if a sequence fails or loses its target, the tweens inside it end
    // without OnKill as well.
    const bool quiet = silent || tween.dead;
    // Entries are released before the sequence fires its own OnKill, so by then handles to them
    // already read dead.
    if (detail::SequenceCore* sequence = tween.AsSequence())
        for (detail::SequenceCore::Entry& entry : sequence->entries)
            if (entry.tween) Release(*entry.tween, quiet);
    if (!quiet) tween.Fire(tween.onKill, "OnKill");
}

// Frees what Release parked and closes the gaps in `running`. It acts only at the outermost level;
// with `busy` raised someone up the stack still holds references or list positions, and that
// caller collects when it is done.
void TweenManager::Collect()
{
    if (busy > 0) return;
    // Keeps a nested Collect, reached from the destructor of a capture, from entering the same
    // loop.
    ++busy;
    // Freeing a tween frees its callbacks, whose captures may kill more tweens: go until none is left.
    while (!graveyard.empty())
    {
        // The swap leaves `graveyard` free to take tweens killed while `dying` is being cleared,
        // so the vector under destruction is never appended to. Both keep their capacity for later
        // rounds.
        dying.swap(graveyard);
        dying.clear();
    }
    // Comes after the freeing, which can itself kill tweens and leave new gaps.
    if (holes)
    {
        // Shifts live entries down in order and corrects their runIndex. [A, null, C] becomes [A,
        // C], with C's runIndex going from 2 to 1.
        size_t write = 0;
        for (size_t read = 0; read < running.size(); ++read)
        {
            TweenCore* tween = running[read];
            if (!tween) continue;
            tween->runIndex = write;
            running[write++] = tween;
        }
        running.resize(write);
        holes = false;
    }
    --busy;
}

// Runs work that may call user code and turns an exception into a logged, silent end of this one
// tween, so the rest of the pass goes on. Callers hold `busy`, which keeps `tween` readable after
// the work has killed it. Returns true only if the work ran to its end.
template <class F> bool TweenManager::Guarded(TweenCore& tween, F&& work)
{
    try
    {
        work();
        return true;
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("A tween failed and was dropped: ") + e.what());
    }
    catch (...)
    {
        Log::Error("A tween failed with an unknown exception and was dropped");
    }
    // The work may have killed the tween before it threw; then there is nothing left to release.
    if (!tween.killed)
    {
        tween.dead = true;
        Release(tween, true);
    }
    return false;
}

// Tells whether the tween sits in a sequence, and logs a warning if so. `what` is a past
// participle that completes the message, such as "killed".
bool TweenManager::NestedRefused(const TweenCore& tween, const char* what) const
{
    if (!tween.parent) return false;
    Log::Warning(std::string("A tween inside a sequence cannot be ") + what +
                 " on its own; use its sequence");
    return true;
}

// Gives each shake its own seed. The multiplier is odd, so under 64-bit wraparound different
// counter values give different seeds. Nothing but the counter goes in, so the same order of shake
// calls from the same counter yields the same seeds.
uint64_t TweenManager::NextSeed()
{
    return 0x5EEDull + 0x9E3779B97F4A7C15ull * ++seedCounter;
}

// ---------------------------------------------------------------------------------------------------------
// The frame

void TweenManager::Update()
{
    const Time& time = world.GetTime();
    // Stored before the early return and before any callback: StampBirth compares against it to
    // tell whether a new tween still has this frame's pass ahead of it.
    lastUpdateFrame = time.FrameCount();
    if (running.empty()) return;
    const double scaled = time.DeltaTime();
    const double real = time.UnscaledDeltaTime();
    ++busy;
    // Tweens made by callbacks during this pass join the list behind `count` and wait for the next frame.
    const size_t count = running.size();
    // Walks by index because a callback may register tweens and make `running` reallocate.
    // Positions below `count` stay valid, since raised `busy` holds off compaction; killed tweens
    // just turn into null.
    for (size_t i = 0; i < count; ++i)
    {
        TweenCore* tween = running[i];
        if (!tween) continue;
        // Tested before the playing check, so a paused tween whose target is gone is dropped too.
        // The release is silent: no OnKill runs for a lost target.
        if (!tween->target.Alive())
        {
            Release(*tween, true);
            continue;
        }
        // A completed tween without autoKill stays listed, so it can be restarted later, and is
        // passed over here.
        if (!tween->playing || tween->complete) continue;
        const double delta = tween->bornFrame == lastUpdateFrame ? 0.0 : (tween->unscaled ? real : scaled);
        // With no time to add, a tween already rendered is skipped, but one not yet rendered goes
        // through once to show its state at the current elapsed time. The negated comparison also
        // catches a NaN delta, which the next line replaces with 0.
        if (!(delta > 0.0) && tween->rendered) continue;
        Advance(*tween, delta > 0.0 ? delta : 0.0);
    }
    --busy;
    Collect();
}

// Moves one tween on and settles what follows. Both GoTo and FireComplete can run callbacks that
// kill the tween or mark it dead, so both flags are read again after each of them.
void TweenManager::Advance(TweenCore& tween, double delta)
{
    Guarded(tween,
            [&]
            {
                tween.elapsed += delta;
                const bool done = tween.GoTo(tween.elapsed);
                if (tween.killed) return;
                if (tween.dead)
                {
                    Release(tween, true);
                    return;
                }
                if (!done) return;
                tween.FireComplete();
                if (tween.killed) return;
                if (tween.dead)
                    Release(tween, true);
                else if (tween.autoKill && tween.complete) // on-complete may have restarted it
                    Release(tween, false);
            });
}

// Jumps to the end and fires completion, but leaves releasing to the caller. A tween that is
// already complete or gone is left alone, so completion is not fired twice.
void TweenManager::GoToEnd(TweenCore& tween)
{
    if (tween.complete || tween.Gone()) return;
    // An endless tween completes at the end of the loop it is in.
    if (tween.loops < 0)
    {
        // With 2 loops done, the tween is in its third, so `loops` becomes 3 and the span ends
        // there. The sum is made in 64 bits and capped, as completedLoops + 1 could overflow an
        // int. The tween stays finite afterwards.
        const int64_t next = tween.completedLoops + 1;
        tween.loops = next > INT32_MAX ? INT32_MAX : static_cast<int>(next);
    }
    const double end = tween.Span();
    tween.elapsed = end;
    const bool done = tween.GoTo(end);
    if (done && !tween.Gone()) tween.FireComplete();
}

// Ends a tween, first taking it to its end if asked, so completion callbacks come before OnKill.
// Returns false only if it was already killed on entry; a tween that dies during its own
// completion still counts.
bool TweenManager::KillCore(TweenCore& tween, bool complete, bool silent)
{
    if (tween.killed) return false;
    ++busy;
    if (complete && !silent) Guarded(tween, [&] { GoToEnd(tween); });
    // The completion may have killed the tween through a callback or an exception, so the flag is
    // read again.
    if (!tween.killed) Release(tween, silent || tween.dead);
    --busy;
    Collect();
    return true;
}

// Like the end of Advance, but reached by request. A tween without autoKill survives and stays
// listed as complete, and so does one restarted by its own completion callback, whatever its
// autoKill.
void TweenManager::CompleteCore(TweenCore& tween)
{
    if (tween.killed) return;
    ++busy;
    Guarded(tween, [&] { GoToEnd(tween); });
    if (!tween.killed)
    {
        if (tween.dead)
            Release(tween, true);
        else if (tween.complete && tween.autoKill)
            Release(tween, false);
    }
    --busy;
    Collect();
}

void TweenManager::RestartCore(TweenCore& tween)
{
    if (tween.killed) return;
    ++busy;
    Guarded(tween,
            [&]
            {
                // Rewind comes first; then clearing `rendered` makes Update draw the start state
                // even in a frame that adds no time, and the new birth stamp applies the same
                // first-frame rule as for a new tween.
                tween.Rewind();
                tween.playing = true;
                tween.rendered = false;
                StampBirth(tween);
                if (tween.dead) Release(tween, true);
            });
    --busy;
    Collect();
}

namespace
{
// The gather lists of ForEachTop by nesting depth (a callback may kill by target again), kept between calls
// so that a kill by target allocates nothing once they have grown. A deque, so a list keeps its place while a
// deeper level is added.
struct GatherLists
{
    std::deque<std::vector<TweenHandle>> levels;
    // How many ForEachTop calls are active on this thread, which is also the index of the next
    // free list.
    size_t depth = 0;
};

GatherLists& Gathers()
{
    // One set per thread, shared by the managers of all worlds used on it, so a nested call into
    // another world's manager takes a deeper level too.
    thread_local GatherLists lists;
    return lists;
}
} // namespace

// Runs `act` on each top-level tween that matches, itself or through an entry inside it, and
// counts those for which `act` returns true. A sequence with two matching entries is therefore
// acted on once, as a whole.
template <class Match, class Act> int TweenManager::ForEachTop(Match&& match, Act&& act)
{
    // Gather first: acting runs callbacks, which may add or kill tweens.
    GatherLists& gathers = Gathers();
    if (gathers.depth == gathers.levels.size()) gathers.levels.emplace_back();
    std::vector<TweenHandle>& found = gathers.levels[gathers.depth];
    // Gives the level back when the function ends. Clearing keeps the capacity, so later calls at
    // this depth can reuse it.
    struct Level
    {
        GatherLists& gathers;
        std::vector<TweenHandle>& found;
        ~Level()
        {
            found.clear();
            --gathers.depth;
        }
    } level{gathers, found};
    ++gathers.depth;
    found.clear();
    for (TweenCore* tween : running)
        if (tween && !tween->killed && AnyEntry(*tween, match))
            found.push_back(TweenHandle(*this, tween->slot, slots[tween->slot].generation));
    int count = 0;
    // Held over the whole loop, so the Collect calls inside KillCore and the others do nothing
    // until the last handle has been handled.
    ++busy;
    // An earlier action may have ended a tween further down the list; its handle then gives no
    // core and it is not counted.
    for (const TweenHandle& handle : found)
        if (TweenCore* tween = handle.Core())
            if (act(*tween)) ++count;
    --busy;
    // Runs while this call's level is still taken, so a capture destructor that kills by target
    // gathers into a list of its own.
    Collect();
    return count;
}

// ---------------------------------------------------------------------------------------------------------
// Values through functions

template <class T>
Tweener<T> TweenManager::To(std::type_identity_t<std::function<T()>> getter,
                            std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                            float duration)
{
    // The type_identity_t in the signature keeps the functions out of template deduction: T comes
    // from `end` alone, and a lambda can be passed without naming T.
    detail::FunctionAccess<T> access{std::move(getter), std::move(setter)};
    auto core =
        std::make_unique<detail::ValueCore<T, detail::FunctionAccess<T>>>(*this, std::move(access), end);
    core->duration = Seconds(duration);
    return Register<Tweener<T>>(std::move(core));
}

template <class T>
Tweener<T> TweenManager::Value(const T& from, const T& to, float duration,
                               std::type_identity_t<std::function<void(const T&)>> onValue)
{
    // There is no getter to read a start from; the start value is supplied through hasFrom and
    // fromValue below.
    detail::FunctionAccess<T> access{nullptr, std::move(onValue)};
    auto core =
        std::make_unique<detail::ValueCore<T, detail::FunctionAccess<T>>>(*this, std::move(access), to);
    core->duration = Seconds(duration);
    core->hasFrom = true;
    core->fromValue = from;
    return Register<Tweener<T>>(std::move(core));
}

// The bodies of To and Value are in this .cpp, so other source files can link only against the
// types instantiated here. A new value type needs its own line below.
#define SILK_TWEEN_VALUE_TYPE(T)                                                                             \
    template Tweener<T> TweenManager::To<T>(std::function<T()>, std::function<void(const T&)>, const T&,     \
                                            float);                                                          \
    template Tweener<T> TweenManager::Value<T>(const T&, const T&, float, std::function<void(const T&)>);

SILK_TWEEN_VALUE_TYPE(float)
SILK_TWEEN_VALUE_TYPE(double)
SILK_TWEEN_VALUE_TYPE(Vector2)
SILK_TWEEN_VALUE_TYPE(Vector3)
SILK_TWEEN_VALUE_TYPE(Vector4)
SILK_TWEEN_VALUE_TYPE(Color)
SILK_TWEEN_VALUE_TYPE(Quaternion)

#undef SILK_TWEEN_VALUE_TYPE

// ---------------------------------------------------------------------------------------------------------
// Transforms

Tweener<Vector3> TweenManager::Move(Transform& transform, const Vector3& end, float duration)
{
    // Reads and writes the world position; LocalMove does the same relative to the parent.
    return Register<Tweener<Vector3>>(TransformValue<Vector3>(
        *this, transform, [](const Transform& t) { return t.Position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }, end, duration));
}

Tweener<float> TweenManager::MoveX(Transform& transform, float end, float duration)
{
    return Register<Tweener<float>>(TransformValue<float>(
        *this, transform, [](const Transform& t) { return t.Position().x; },
        [](Transform& t, const float& v)
        {
            // The setter reads the position afresh on each write and replaces one axis, so y and z
            // keep whatever other tweens or game code have set. MoveX and MoveY can thus run on
            // one transform together. The other single-axis setters work the same way.
            Vector3 p = t.Position();
            p.x = v;
            t.SetPosition(p);
        },
        end, duration));
}

Tweener<float> TweenManager::MoveY(Transform& transform, float end, float duration)
{
    return Register<Tweener<float>>(TransformValue<float>(
        *this, transform, [](const Transform& t) { return t.Position().y; },
        [](Transform& t, const float& v)
        {
            Vector3 p = t.Position();
            p.y = v;
            t.SetPosition(p);
        },
        end, duration));
}

Tweener<float> TweenManager::MoveZ(Transform& transform, float end, float duration)
{
    return Register<Tweener<float>>(TransformValue<float>(
        *this, transform, [](const Transform& t) { return t.Position().z; },
        [](Transform& t, const float& v)
        {
            Vector3 p = t.Position();
            p.z = v;
            t.SetPosition(p);
        },
        end, duration));
}

Tweener<Vector3> TweenManager::LocalMove(Transform& transform, const Vector3& end, float duration)
{
    return Register<Tweener<Vector3>>(TransformValue<Vector3>(
        *this, transform, [](const Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, end, duration));
}

Tweener<float> TweenManager::LocalMoveX(Transform& transform, float end, float duration)
{
    return Register<Tweener<float>>(TransformValue<float>(
        *this, transform, [](const Transform& t) { return t.LocalPosition().x; },
        [](Transform& t, const float& v)
        {
            Vector3 p = t.LocalPosition();
            p.x = v;
            t.SetLocalPosition(p);
        },
        end, duration));
}

Tweener<float> TweenManager::LocalMoveY(Transform& transform, float end, float duration)
{
    return Register<Tweener<float>>(TransformValue<float>(
        *this, transform, [](const Transform& t) { return t.LocalPosition().y; },
        [](Transform& t, const float& v)
        {
            Vector3 p = t.LocalPosition();
            p.y = v;
            t.SetLocalPosition(p);
        },
        end, duration));
}

Tweener<float> TweenManager::LocalMoveZ(Transform& transform, float end, float duration)
{
    return Register<Tweener<float>>(TransformValue<float>(
        *this, transform, [](const Transform& t) { return t.LocalPosition().z; },
        [](Transform& t, const float& v)
        {
            Vector3 p = t.LocalPosition();
            p.z = v;
            t.SetLocalPosition(p);
        },
        end, duration));
}

Tweener<Vector3> TweenManager::Rotate(Transform& transform, const Vector3& euler, float duration,
                                      RotateMode mode)
{
    // The bool picks the space: false for world rotation here, true in LocalRotate. Rotation by
    // Euler angles has its own core, which also takes `mode`, so it does not go through
    // TransformValue.
    auto core = std::make_unique<detail::EulerCore>(*this, transform, false, mode, euler);
    core->duration = Seconds(duration);
    core->target = TweenTarget(&transform);
    return Register<Tweener<Vector3>>(std::move(core));
}

Tweener<Vector3> TweenManager::LocalRotate(Transform& transform, const Vector3& euler, float duration,
                                           RotateMode mode)
{
    auto core = std::make_unique<detail::EulerCore>(*this, transform, true, mode, euler);
    core->duration = Seconds(duration);
    core->target = TweenTarget(&transform);
    return Register<Tweener<Vector3>>(std::move(core));
}

Tweener<Quaternion> TweenManager::RotateQuaternion(Transform& transform, const Quaternion& end,
                                                   float duration)
{
    // Takes the end as a quaternion, so there are no Euler angles and no RotateMode to choose.
    return Register<Tweener<Quaternion>>(TransformValue<Quaternion>(
        *this, transform, [](const Transform& t) { return t.Rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); }, end, duration));
}

Tweener<Quaternion> TweenManager::LocalRotateQuaternion(Transform& transform, const Quaternion& end,
                                                        float duration)
{
    return Register<Tweener<Quaternion>>(TransformValue<Quaternion>(
        *this, transform, [](const Transform& t) { return t.LocalRotation(); },
        [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }, end, duration));
}

Tween TweenManager::LookAt(Transform& transform, const Vector3& point, float duration, const Vector3& up)
{
    // Returns a plain Tween, not a Tweener<T>, because the core has no end value of a type the
    // caller could name.
    auto core = std::make_unique<detail::LookAtCore>(*this, transform, point, up);
    core->duration = Seconds(duration);
    core->target = TweenTarget(&transform);
    return Register<Tween>(std::move(core));
}

Tweener<Vector3> TweenManager::Scale(Transform& transform, const Vector3& end, float duration)
{
    // Scale tweens work on the local scale; there is no world variant.
    return Register<Tweener<Vector3>>(TransformValue<Vector3>(
        *this, transform, [](const Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, end, duration));
}

Tweener<Vector3> TweenManager::Scale(Transform& transform, float end, float duration)
{
    // Uniform form: an end of 2 becomes (2, 2, 2), on all three axes whatever the current
    // proportions.
    return Scale(transform, Vector3{end, end, end}, duration);
}

Tweener<float> TweenManager::ScaleX(Transform& transform, float end, float duration)
{
    return Register<Tweener<float>>(TransformValue<float>(
        *this, transform, [](const Transform& t) { return t.LocalScale().x; },
        [](Transform& t, const float& v)
        {
            Vector3 s = t.LocalScale();
            s.x = v;
            t.SetLocalScale(s);
        },
        end, duration));
}

Tweener<float> TweenManager::ScaleY(Transform& transform, float end, float duration)
{
    return Register<Tweener<float>>(TransformValue<float>(
        *this, transform, [](const Transform& t) { return t.LocalScale().y; },
        [](Transform& t, const float& v)
        {
            Vector3 s = t.LocalScale();
            s.y = v;
            t.SetLocalScale(s);
        },
        end, duration));
}

Tweener<float> TweenManager::ScaleZ(Transform& transform, float end, float duration)
{
    return Register<Tweener<float>>(TransformValue<float>(
        *this, transform, [](const Transform& t) { return t.LocalScale().z; },
        [](Transform& t, const float& v)
        {
            Vector3 s = t.LocalScale();
            s.z = v;
            t.SetLocalScale(s);
        },
        end, duration));
}

namespace
{
// Fills in the duration and target shared by punches and shakes. It takes the core by value and
// returns it as the base pointer that Register expects.
std::unique_ptr<TweenCore> Prepared(std::unique_ptr<detail::OffsetCore> core, Transform& transform,
                                    float duration)
{
    core->duration = Seconds(duration);
    core->target = TweenTarget(&transform);
    return core;
}
} // namespace

Tween TweenManager::PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato,
                                  float elasticity)
{
    // All punches share one core type and differ in the channel; each works on a local channel of
    // the transform.
    return Register<Tween>(
        Prepared(detail::OffsetCore::Punch(*this, transform, detail::OffsetChannel::LocalRotation, punch,
                                           vibrato, elasticity),
                 transform, duration));
}

Tween TweenManager::PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                                  float elasticity)
{
    return Register<Tween>(
        Prepared(detail::OffsetCore::Punch(*this, transform, detail::OffsetChannel::LocalPosition, punch,
                                           vibrato, elasticity),
                 transform, duration));
}

Tween TweenManager::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                               float elasticity)
{
    return Register<Tween>(
        Prepared(detail::OffsetCore::Punch(*this, transform, detail::OffsetChannel::LocalScale, punch,
                                           vibrato, elasticity),
                 transform, duration));
}

Tween TweenManager::ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut)
{
    // NextSeed is called once for each shake, so two shakes with equal settings still get
    // different seeds.
    return Register<Tween>(
        Prepared(detail::OffsetCore::Shake(*this, transform, detail::OffsetChannel::LocalPosition, strength,
                                           vibrato, randomness, fadeOut, NextSeed()),
                 transform, duration));
}

Tween TweenManager::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                  float randomness, bool fadeOut)
{
    // Uses the same strength on each axis; 0.5 becomes (0.5, 0.5, 0.5).
    return ShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness,
                         fadeOut);
}

Tween TweenManager::ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato,
                               float randomness, bool fadeOut)
{
    return Register<Tween>(
        Prepared(detail::OffsetCore::Shake(*this, transform, detail::OffsetChannel::LocalScale, strength,
                                           vibrato, randomness, fadeOut, NextSeed()),
                 transform, duration));
}

Tween TweenManager::ShakeScale(Transform& transform, float duration, float strength, int vibrato,
                               float randomness, bool fadeOut)
{
    return ShakeScale(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness,
                      fadeOut);
}

Tween TweenManager::ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato,
                                  float randomness, bool fadeOut)
{
    return Register<Tween>(
        Prepared(detail::OffsetCore::Shake(*this, transform, detail::OffsetChannel::LocalRotation, strength,
                                           vibrato, randomness, fadeOut, NextSeed()),
                 transform, duration));
}

Tween TweenManager::Jump(Transform& transform, const Vector3& end, float power, int jumps, float duration)
{
    // The bool picks the space, as in Rotate: false for world positions, true in LocalJump.
    auto core = std::make_unique<detail::JumpCore>(*this, transform, false, end, power, jumps);
    core->duration = Seconds(duration);
    core->target = TweenTarget(&transform);
    return Register<Tween>(std::move(core));
}

Tween TweenManager::LocalJump(Transform& transform, const Vector3& end, float power, int jumps,
                              float duration)
{
    auto core = std::make_unique<detail::JumpCore>(*this, transform, true, end, power, jumps);
    core->duration = Seconds(duration);
    core->target = TweenTarget(&transform);
    return Register<Tween>(std::move(core));
}

// ---------------------------------------------------------------------------------------------------------
// Calls and sequences

Tween TweenManager::DelayedCall(float delay, std::function<void()> call, bool unscaled)
{
    // The delay is simply the tween's duration, so the call can be paused, killed or completed
    // like other tweens. Nothing runs here, not even for a delay of 0. No target is set, so the
    // tween is not tied to the life of a transform.
    auto core = std::make_unique<detail::CallCore>(*this, std::move(call));
    core->duration = Seconds(delay);
    core->ease = Ease::Linear;
    core->unscaled = unscaled;
    return Register<Tween>(std::move(core));
}

Sequence TweenManager::CreateSequence()
{
    return Register<Sequence>(std::make_unique<detail::SequenceCore>(*this));
}

// Moves a running top-level tween into a sequence, or logs why not and returns false with nothing
// changed. On success the tween keeps its slot and generation, so the caller's handle still finds
// it.
bool TweenManager::Adopt(detail::SequenceCore& sequence, const TweenHandle& handle, const char* how)
{
    TweenCore* child = handle.Core();
    const char* problem = nullptr;
    // The order matters: the null test has to come before the checks that read from `child`.
    if (!sequence.Editable())
        problem = "the sequence has already started";
    else if (!child)
        problem = "the tween is gone";
    else if (child == &sequence)
        problem = "a sequence cannot hold itself";
    else if (&child->manager != this)
        problem = "the tween belongs to another world";
    else if (child->parent)
        problem = "the tween is already in a sequence";
    else if (child->started)
        problem = "the tween has already started";
    if (problem)
    {
        Log::Warning(std::string("Sequence.") + how + " refused: " + problem);
        return false;
    }
    // An endless child would never let its sequence reach an end, so a negative count is replaced
    // by 1.
    if (child->loops < 0)
    {
        Log::Warning(std::string("Sequence.") + how + ": endless loops inside a sequence play once");
        child->loops = 1;
    }
    if (child->speedBased)
    {
        Log::Warning(std::string("Sequence.") + how +
                     ": a speed-based tween inside a sequence takes its speed as seconds");
        child->speedBased = false;
    }
    // From now on the sequence drives the tween instead of Update, so it leaves the list and the
    // active count but stays in totalCount. Release relies on `parent` to know that this part is
    // already done.
    Unlist(*child);
    --activeCount;
    child->parent = &sequence;
    // The tween may have been listed for a while, so its clock and render state are reset before
    // the sequence takes over.
    child->elapsed = 0;
    child->rendered = false;
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Control

int TweenManager::Kill(const TweenHandle& tween, bool complete)
{
    TweenCore* core = tween.Core();
    // A tween inside a sequence cannot be killed alone; that logs a warning and counts as 0, as
    // does a stale handle.
    if (!core || NestedRefused(*core, "killed")) return 0;
    return KillCore(*core, complete, false) ? 1 : 0;
}

int TweenManager::KillByTarget(const TweenTarget& target, bool complete)
{
    // An unset target ends here, so it is never compared with tweens that have no target either,
    // such as delayed calls.
    if (!target.IsSet()) return 0;
    // A match on an entry inside a sequence kills the whole sequence, since ForEachTop acts on
    // top-level tweens.
    return ForEachTop([&](const TweenCore& t) { return t.target == target; },
                      [&](TweenCore& t) { return KillCore(t, complete, false); });
}

int TweenManager::KillById(int id, bool complete)
{
    // The flag is tested along with the value, so tweens that were never given an id do not match
    // a number left in the field. Text ids have a flag of their own, and the two kinds never match
    // each other.
    return ForEachTop([&](const TweenCore& t) { return t.hasIntId && t.intId == id; },
                      [&](TweenCore& t) { return KillCore(t, complete, false); });
}

int TweenManager::KillById(std::string_view id, bool complete)
{
    return ForEachTop([&](const TweenCore& t) { return t.hasTextId && t.textId == id; },
                      [&](TweenCore& t) { return KillCore(t, complete, false); });
}

int TweenManager::KillAll(bool complete)
{
    return ForEachTop([](const TweenCore&) { return true; },
                      [&](TweenCore& t) { return KillCore(t, complete, false); });
}

int TweenManager::CompleteById(int id)
{
    return ForEachTop([&](const TweenCore& t) { return t.hasIntId && t.intId == id; },
                      [&](TweenCore& t)
                      {
                          // Each match counts, even one that was already complete and for which
                          // CompleteCore changes nothing.
                          CompleteCore(t);
                          return true;
                      });
}

int TweenManager::CompleteByTarget(const TweenTarget& target)
{
    if (!target.IsSet()) return 0;
    return ForEachTop([&](const TweenCore& t) { return t.target == target; },
                      [&](TweenCore& t)
                      {
                          CompleteCore(t);
                          return true;
                      });
}

int TweenManager::PauseById(int id)
{
    // `exchange` returns the old state, so only tweens that were playing count. With three matches
    // of which one is already paused, the result is 2.
    return ForEachTop([&](const TweenCore& t) { return t.hasIntId && t.intId == id; },
                      [](TweenCore& t) { return std::exchange(t.playing, false); });
}

int TweenManager::PlayById(int id)
{
    // The mirror of pausing: the old state is negated, so only tweens that were not playing count.
    return ForEachTop([&](const TweenCore& t) { return t.hasIntId && t.intId == id; },
                      [](TweenCore& t) { return !std::exchange(t.playing, true); });
}

int TweenManager::RestartById(int id)
{
    return ForEachTop([&](const TweenCore& t) { return t.hasIntId && t.intId == id; },
                      [&](TweenCore& t)
                      {
                          RestartCore(t);
                          return true;
                      });
}

int TweenManager::PauseByTarget(const TweenTarget& target)
{
    if (!target.IsSet()) return 0;
    return ForEachTop([&](const TweenCore& t) { return t.target == target; },
                      [](TweenCore& t) { return std::exchange(t.playing, false); });
}

int TweenManager::PlayByTarget(const TweenTarget& target)
{
    if (!target.IsSet()) return 0;
    return ForEachTop([&](const TweenCore& t) { return t.target == target; },
                      [](TweenCore& t) { return !std::exchange(t.playing, true); });
}

int TweenManager::PauseAll()
{
    return ForEachTop([](const TweenCore&) { return true; },
                      [](TweenCore& t) { return std::exchange(t.playing, false); });
}

int TweenManager::PlayAll()
{
    return ForEachTop([](const TweenCore&) { return true; },
                      [](TweenCore& t) { return !std::exchange(t.playing, true); });
}

// Looks inside sequences for the target, but judges play state on the top-level tween, so an entry
// counts as playing whenever its sequence does. Without playingOnly, paused tweens and completed
// ones that are still listed count too.
bool TweenManager::IsTweening(const TweenTarget& target, bool playingOnly) const
{
    if (!target.IsSet()) return false;
    // Nothing here runs callbacks, so the list is walked directly with no gathering. It may hold
    // nulls while a pass is under way, hence the pointer test.
    for (const TweenCore* tween : running)
        if (tween && !tween->killed && (!playingOnly || (tween->playing && !tween->complete)) &&
            AnyEntry(*tween, [&](const TweenCore& t) { return t.target == target; }))
            return true;
    return false;
}

bool TweenManager::IsTweening(int id, bool playingOnly) const
{
    for (const TweenCore* tween : running)
        if (tween && !tween->killed && (!playingOnly || (tween->playing && !tween->complete)) &&
            AnyEntry(*tween, [&](const TweenCore& t) { return t.hasIntId && t.intId == id; }))
            return true;
    return false;
}

bool TweenManager::IsTweening(std::string_view id, bool playingOnly) const
{
    for (const TweenCore* tween : running)
        if (tween && !tween->killed && (!playingOnly || (tween->playing && !tween->complete)) &&
            AnyEntry(*tween, [&](const TweenCore& t) { return t.hasTextId && t.textId == id; }))
            return true;
    return false;
}

} // namespace engine
