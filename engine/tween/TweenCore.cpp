/*
 * Moves tweens along their clocks, writes the resulting values to their targets and runs callbacks
 * on the way. GoTo captures the start values once the delay is over, then turns the position into
 * a loop point, directs and eases it, and hands it to the kind's Apply, whose false return marks
 * the tween dead. Seek and Rewind take the same Apply path without callbacks. A sequence overrides
 * these three and drives its children through them, giving each child a local time held within its
 * entry's span. A true result from GoTo leaves the completion to the caller, which runs
 * FireComplete. Tween storage comes from free lists by size, shared between threads under one
 * mutex.
 */
#include "engine/tween/TweenCore.h"

#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <array>
#include <exception>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SILK_POISON(memory, size) ASAN_POISON_MEMORY_REGION(memory, size)
#define SILK_UNPOISON(memory, size) ASAN_UNPOISON_MEMORY_REGION(memory, size)
#else
// Without the address checker the arguments are still evaluated and cast to void, so they raise no
// unused warnings.
#define SILK_POISON(memory, size) ((void)(memory), (void)(size))
#define SILK_UNPOISON(memory, size) ((void)(memory), (void)(size))
#endif

namespace engine::detail
{

// ---------------------------------------------------------------------------------------------------------
// Storage

namespace
{

// Sizes are rounded up to a multiple of the grain; larger tweens than the last class (none so far) go to the
// general heap.
constexpr std::size_t STORAGE_GRAIN = 64;
// With 64-byte grains the largest listed block is 32 * 64 = 2048 bytes.
constexpr std::size_t STORAGE_CLASSES = 32;

// The link lives inside the freed block itself, so keeping a block on a list needs no extra
// memory.
struct FreeBlock
{
    FreeBlock* next;
};

struct FreeStorage
{
    std::mutex mutex; // worlds on other threads (the window tests') make tweens too
    // Index n holds blocks of (n + 1) grains; a null head means the list is empty.
    std::array<FreeBlock*, STORAGE_CLASSES> lists{};
};

FreeStorage& Storage()
{
    // Never destroyed: a tween owned by a static may die after every other static is gone.
    static FreeStorage* storage = new FreeStorage();
    return *storage;
}

// Rounds up to whole grains: 1 and 64 bytes give 1, 65 gives 2, and 0 gives 0, which callers send
// to the general heap.
std::size_t StorageClass(std::size_t size)
{
    return (size + STORAGE_GRAIN - 1) / STORAGE_GRAIN;
}

} // namespace

// Takes the head of the matching list, or a new heap block when that list is empty.
void* TweenCore::operator new(std::size_t size)
{
    const std::size_t grains = StorageClass(size);
    // This test must stay identical to the one in operator delete, or a block would go back to a
    // different place from where it came.
    if (grains == 0 || grains > STORAGE_CLASSES) return ::operator new(size);
    FreeStorage& storage = Storage();
    {
        std::lock_guard<std::mutex> lock(storage.mutex);
        FreeBlock*& list = storage.lists[grains - 1];
        if (FreeBlock* block = list)
        {
            // The payload was poisoned when the block was freed, so it has to be opened before a
            // constructor writes into it.
            SILK_UNPOISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock),
                          grains * STORAGE_GRAIN - sizeof(FreeBlock));
            list = block->next;
            return block;
        }
    }
    // Allocates the full rounded size, not `size`, because a later tween of the same class may be
    // larger than this one. The lock is already released here.
    return ::operator new(grains* STORAGE_GRAIN);
}

// The virtual destructor makes `size` that of the most derived type even when deleting through a
// TweenCore pointer, so the block returns to the class it was taken from. Listed blocks are kept
// for reuse and not handed back to the heap.
void TweenCore::operator delete(void* memory, std::size_t size) noexcept
{
    if (!memory) return;
    const std::size_t grains = StorageClass(size);
    if (grains == 0 || grains > STORAGE_CLASSES)
    {
        ::operator delete(memory);
        return;
    }
    FreeStorage& storage = Storage();
    std::lock_guard<std::mutex> lock(storage.mutex);
    FreeBlock*& list = storage.lists[grains - 1];
    auto* block = static_cast<FreeBlock*>(memory);
    // Pushed at the head, so the block freed last is the first to be reused.
    block->next = list;
    list = block;
    // A tween read after its death trips the address checker as it would on the general heap; the link is
    // left readable for the leak checker, which follows it to the rest of the list.
    SILK_POISON(reinterpret_cast<char*>(block) + sizeof(FreeBlock),
                grains * STORAGE_GRAIN - sizeof(FreeBlock));
}

// The slot is touched again after the callback returns, so the tween that owns `call` must stay
// allocated while it runs, even if the callback kills it.
void FireCallback(std::function<void()>& call, const char* name)
{
    if (!call) return;
    // Run a moved-out copy: the callback may replace or clear its own slot (or kill its tween) while it runs.
    std::function<void()> running;
    // The swap leaves the slot empty, which is how the last line can tell whether the callback
    // installed a replacement.
    running.swap(call);
    try
    {
        running();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("A tween's ") + name + " callback failed: " + e.what());
    }
    catch (...)
    {
        Log::Error(std::string("A tween's ") + name + " callback failed with an unknown exception");
    }
    // An empty slot gets the callback back so it can fire again next time, also after an
    // exception; a replacement set during the run is kept.
    if (!call) call.swap(running);
}

// ---------------------------------------------------------------------------------------------------------
// Timing shared by every kind

LoopPoint TweenCore::Locate(double position) const
{
    LoopPoint point;
    const double p = std::max(0.0, position - delay);
    // Written as a negation so that a NaN duration also lands here, along with zero and negative
    // ones, and the division below is never reached with them. Such a tween is done at once, even
    // when it loops for ever.
    if (!(duration > 0))
    {
        point.done = true;
        point.loop = loops < 0 ? 0 : loops - 1;
        point.local = 1.0f;
        point.completed = loops < 0 ? 1 : loops;
        return point;
    }
    if (loops >= 0 && p >= duration * loops)
    {
        point.done = true;
        // The end belongs to the last loop rather than to a new one, so Direct sees the right yoyo
        // direction and incremental offset.
        point.loop = loops - 1;
        point.local = 1.0f;
        point.completed = loops;
        return point;
    }
    const double q = p / duration;
    const double whole = std::floor(q);
    // Endless loops of a tiny tween can count past what an integer holds; the count saturates.
    constexpr double MAX_LOOP = 4.0e18;
    point.loop = whole >= MAX_LOOP ? static_cast<int64_t>(MAX_LOOP) : static_cast<int64_t>(whole);
    point.local = std::clamp(static_cast<float>(q - whole), 0.0f, 1.0f);
    point.completed = point.loop;
    return point;
}

// Odd yoyo loops run backwards: a two-loop yoyo ends with loop 1 and local 1, which becomes
// progress 0, the start value. Incremental loops keep their progress and add one whole change for
// each earlier loop.
void TweenCore::Direct(const LoopPoint& point, float& progress, int64_t& offset) const
{
    progress = point.local;
    offset = 0;
    if (loopType == LoopType::Yoyo && point.loop % 2 == 1)
        progress = 1.0f - progress;
    else if (loopType == LoopType::Incremental)
        offset = point.loop;
}

// Does not store the position: the caller sets `elapsed`. Each callback may kill the tween, hence
// the Gone check after every Fire.
bool TweenCore::GoTo(double position)
{
    rendered = true;
    // In its delay a tween writes nothing (after a restart it already shows its start values).
    if (position < delay) return false;
    if (!started)
    {
        // Set before Capture and OnStart, and kept by Rewind, so start values are read once and
        // later loops reuse them.
        started = true;
        if (!Capture())
        {
            dead = true;
            return false;
        }
        if (speedBased)
        {
            // Until now `duration` held the speed. Distance needs the captured start and end, so
            // the conversion must follow Capture and come before Locate: distance 6 at speed 2
            // becomes 3 seconds. A zero speed or a distance that is not finite gives an instant
            // tween.
            const double speed = duration;
            const double distance = Distance();
            duration = speed > 0 && std::isfinite(distance) ? distance / speed : 0.0;
        }
        Fire(onStart, "OnStart");
        if (Gone()) return false;
    }
    const LoopPoint point = Locate(position);
    float progress = 0;
    int64_t offset = 0;
    Direct(point, progress, offset);
    if (!Apply(EaseValue(ease, progress, overshoot), progress, offset))
    {
        dead = true;
        return false;
    }
    Fire(onUpdate, "OnUpdate");
    if (Gone()) return false;
    // A long step that passes several loops fires OnStepComplete once, not once per loop.
    if (point.completed > completedLoops)
    {
        completedLoops = point.completed;
        Fire(onStepComplete, "OnStepComplete");
        if (Gone()) return false;
    }
    if (point.done)
    {
        complete = true;
        return true;
    }
    return false;
}

// An unstarted tween only takes the new clock, since it has no start values to write.
void TweenCore::Seek(double position)
{
    elapsed = position;
    if (!started || Gone()) return;
    const LoopPoint point = Locate(position);
    float progress = 0;
    int64_t offset = 0;
    Direct(point, progress, offset);
    if (!Apply(EaseValue(ease, progress, overshoot), progress, offset)) dead = true;
    // Both may go down as well as up: moving back clears `complete`, which lets a sequence play
    // this child again on its next forward pass.
    completedLoops = point.completed;
    complete = point.done;
}

void TweenCore::Rewind()
{
    elapsed = 0;
    complete = false;
    completedLoops = 0;
    if (!started || Gone()) return;
    // Progress 0 with offset 0 makes Apply write the exact start value, whatever the ease.
    if (!Apply(0.0f, 0.0f, 0)) dead = true;
}

// The kind's own work may kill the tween, as a delayed call's function can, and then OnComplete is
// skipped.
void TweenCore::FireComplete()
{
    Finished();
    if (Gone()) return;
    Fire(onComplete, "OnComplete");
}

// ---------------------------------------------------------------------------------------------------------
// Euler rotation

EulerCore::EulerCore(TweenManager& owner, Transform& t, bool isLocal, RotateMode rotateMode,
                     const Vector3& euler)
    : TypedCore<Vector3>(owner), transform(&t), local(isLocal), mode(rotateMode)
{
    given = euler;
}

// Keeps the turn both as angles and as rotations: Apply uses the angles in between and the
// rotations at the two ends.
bool EulerCore::Capture()
{
    Transform* t = LiveTransform(transform);
    if (!t) return false;
    if (hasFrom)
    {
        start = fromValue;
        startRotation = Quaternion::Euler(fromValue);
    }
    else
    {
        startRotation = local ? t->LocalRotation() : t->Rotation();
        start = startRotation.EulerAngles();
    }
    end = relative ? start + given : given;
    delta = end - start;
    // The plain difference from 350 to 10 is -340 degrees. Fast mode takes DeltaAngle for each
    // axis instead; relative turns keep the full angle asked for.
    if (mode == RotateMode::Fast && !relative)
        delta = {Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y),
                 Mathf::DeltaAngle(start.z, end.z)};
    endRotation = Quaternion::Euler(end);
    return true;
}

bool EulerCore::Apply(float eased, float progress, int64_t offset)
{
    // The stored rotations are written at the ends, so neither the ease nor the angle arithmetic
    // can leave a small error there. Incremental loops skip this: offset 2 with eased 0.5 gives
    // 2.5 deltas from the start.
    if (offset == 0 && progress >= 1.0f) return Set(endRotation);
    if (offset == 0 && progress <= 0.0f) return Set(startRotation);
    return Set(Quaternion::Euler(start + delta * (static_cast<float>(offset) + eased)));
}

bool EulerCore::Write(const Vector3& euler)
{
    return Set(Quaternion::Euler(euler));
}

bool EulerCore::Set(const Quaternion& rotation) const
{
    Transform* t = LiveTransform(transform);
    if (!t) return false;
    if (local)
        t->SetLocalRotation(rotation);
    else
        t->SetRotation(rotation);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Look-at

LookAtCore::LookAtCore(TweenManager& owner, Transform& t, const Vector3& lookPoint, const Vector3& upAxis)
    : TweenCore(owner), transform(&t), point(lookPoint), up(upAxis)
{
}

// The direction is taken once, from the position at the start, so moving the transform during the
// tween does not change where it turns.
bool LookAtCore::Capture()
{
    Transform* t = LiveTransform(transform);
    if (!t) return false;
    start = t->Rotation();
    const Vector3 direction = point - t->Position();
    // Looking at its own position has no direction: the rotation stays.
    end = direction.SqrMagnitude() > Vector3::EQUALITY_SQR_EPSILON ? Quaternion::LookRotation(direction, up)
                                                                   : start;
    return true;
}

bool LookAtCore::Apply(float eased, float progress, int64_t offset)
{
    Transform* t = LiveTransform(transform);
    if (!t) return false;
    if (offset == 0 && progress >= 1.0f)
        t->SetRotation(end);
    else if (offset == 0 && progress <= 0.0f)
        t->SetRotation(start);
    else
        t->SetRotation(Quaternion::SlerpUnclamped(start, end, static_cast<float>(offset) + eased));
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Shake and punch

namespace
{
// The output depends only on `state`, which moves on with each call, so the same seed repeats the
// same shake.
uint64_t NextRandom(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float RandomSigned(uint64_t& state)
{
    // 24 random bits into [-1, 1).
    return static_cast<float>(NextRandom(state) >> 40) * (2.0f / 16777216.0f) - 1.0f;
}

// Draws points in a cube and keeps those inside the unit sphere, so directions do not crowd
// towards the corners. Very short vectors are refused because normalizing them is imprecise. The
// attempt limit bounds the loop, with a fixed direction as the fallback.
Vector3 RandomDirection(uint64_t& state)
{
    for (int attempt = 0; attempt < 16; ++attempt)
    {
        // Braces evaluate their elements left to right, so x, y and z take their random numbers in
        // a fixed order.
        const Vector3 v{RandomSigned(state), RandomSigned(state), RandomSigned(state)};
        const float sqr = v.SqrMagnitude();
        if (sqr > 0.0001f && sqr <= 1.0f) return v.Normalized();
    }
    return Vector3::Right;
}
} // namespace

OffsetCore::OffsetCore(TweenManager& owner, Transform& t, OffsetChannel offsetChannel)
    : TweenCore(owner), transform(&t), channel(offsetChannel)
{
}

std::unique_ptr<OffsetCore> OffsetCore::Punch(TweenManager& owner, Transform& t, OffsetChannel channel,
                                              const Vector3& amount, int vibrato, float elasticity)
{
    auto core = std::make_unique<OffsetCore>(owner, t, channel);
    core->amount = amount;
    core->vibrato = std::max(vibrato, 1);
    // std::clamp would pass a NaN through, so values that are not finite are replaced first.
    core->elasticity = std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
    return core;
}

std::unique_ptr<OffsetCore> OffsetCore::Shake(TweenManager& owner, Transform& t, OffsetChannel channel,
                                              const Vector3& strength, int vibrato, float randomness,
                                              bool fadeOut, uint64_t seed)
{
    auto core = std::make_unique<OffsetCore>(owner, t, channel);
    core->shake = true;
    core->amount = strength;
    core->vibrato = std::max(vibrato, 1);
    core->randomness = std::isfinite(randomness) ? std::clamp(randomness, 0.0f, 180.0f) : 90.0f;
    core->fadeOut = fadeOut;
    core->seed = seed;
    return core;
}

// Rotation offsets use `startRotation` and the other channels `startVector`. A punch needs nothing
// more, as OffsetAt computes it from a formula.
bool OffsetCore::Capture()
{
    Transform* t = LiveTransform(transform);
    if (!t) return false;
    startVector = channel == OffsetChannel::LocalScale ? t->LocalScale() : t->LocalPosition();
    startRotation = t->LocalRotation();
    if (!shake) return true;
    // The shake path: `vibrato` points a second, each turned from the last by up to `randomness` degrees
    // away from straight back, shrinking towards the end when it fades out, and ending at the start.
    double wanted = static_cast<double>(vibrato) * duration;
    if (!(wanted >= 2.0)) wanted = 2.0;
    const int count = static_cast<int>(std::min(std::round(wanted), 1000.0));
    points.assign(static_cast<size_t>(count) + 1, Vector3{});
    uint64_t state = seed;
    Vector3 direction = RandomDirection(state);
    // The first and last points are left at their default value; only those between get an offset.
    for (int k = 1; k < count; ++k)
    {
        const Vector3 random = RandomDirection(state);
        // The first point keeps the direction drawn before the loop. Later ones blend straight
        // back with a random direction: randomness 0 only flips, 90 weighs both equally, and 180
        // is fully random.
        if (k > 1)
        {
            const Vector3 turned =
                Vector3::LerpUnclamped(-direction, random, randomness / 180.0f).Normalized();
            // Opposite vectors can cancel out in the blend and leave no direction, so the random
            // one is used instead.
            direction = turned.SqrMagnitude() > 0.0f ? turned : random;
        }
        // With 5 segments the fade runs 0.8, 0.6, 0.4, 0.2 for points 1 to 4.
        const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(count) : 1.0f;
        points[static_cast<size_t>(k)] = Vector3::Scale(direction, amount) * fade;
    }
    return true;
}

Vector3 OffsetCore::OffsetAt(float eased) const
{
    const float e = std::clamp(eased, 0.0f, 1.0f);
    if (!shake)
    {
        // `vibrato` counts half waves. With vibrato 2, eased 0.25 gives a wave of 1 and an offset
        // of 0.75 * amount; at 0.75 the wave is -1, scaled by elasticity and then by 0.25.
        // Elasticity 0 removes the backward swings.
        float wave = std::sin(Mathf::PI * static_cast<float>(vibrato) * e);
        if (wave < 0.0f) wave *= elasticity;
        return amount * (wave * (1.0f - e));
    }
    if (points.size() < 2) return {};
    const int segments = static_cast<int>(points.size()) - 1;
    const float f = e * static_cast<float>(segments);
    // With 5 segments, eased 0.5 gives f = 2.5, halfway between points 2 and 3. At eased 1, f is 5
    // and the clamp holds i at 4, so index + 1 stays inside the list.
    const int i = std::clamp(static_cast<int>(f), 0, segments - 1);
    const size_t index = static_cast<size_t>(i);
    return Vector3::LerpUnclamped(points[index], points[index + 1], f - static_cast<float>(i));
}

// The loop offset is ignored because each loop comes back to the start, leaving no change to add
// up.
bool OffsetCore::Apply(float eased, float progress, int64_t /*offset*/)
{
    if (progress >= 1.0f || progress <= 0.0f) return Write(Vector3::Zero);
    return Write(OffsetAt(eased));
}

bool OffsetCore::Write(const Vector3& offset) const
{
    Transform* t = LiveTransform(transform);
    if (!t) return false;
    // A zero offset writes the captured value itself, so the property returns to it without
    // rounding from an addition or a multiplication.
    const bool none = offset.x == 0.0f && offset.y == 0.0f && offset.z == 0.0f;
    switch (channel)
    {
    case OffsetChannel::LocalPosition:
        t->SetLocalPosition(none ? startVector : startVector + offset);
        break;
    case OffsetChannel::LocalScale:
        t->SetLocalScale(none ? startVector : startVector + offset);
        break;
    case OffsetChannel::LocalRotation:
        t->SetLocalRotation(none ? startRotation : startRotation * Quaternion::Euler(offset));
        break;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Jump

JumpCore::JumpCore(TweenManager& owner, Transform& t, bool isLocal, const Vector3& endPoint, float jumpPower,
                   int jumpCount)
    : TweenCore(owner), transform(&t), local(isLocal), given(endPoint), power(jumpPower),
      jumps(std::max(jumpCount, 1))
{
}

bool JumpCore::Capture()
{
    Transform* t = LiveTransform(transform);
    if (!t) return false;
    start = local ? t->LocalPosition() : t->Position();
    end = relative ? start + given : given;
    return true;
}

// The hop is added to y only, on top of whatever height the straight path has.
bool JumpCore::Apply(float eased, float progress, int64_t offset)
{
    Transform* t = LiveTransform(transform);
    if (!t) return false;
    Vector3 p;
    if (offset == 0 && progress >= 1.0f)
        p = end;
    else if (offset == 0 && progress <= 0.0f)
        p = start;
    else
    {
        // The path follows the ease; the hops follow the clock, each a parabola of height `power`.
        p = Vector3::LerpUnclamped(start, end, static_cast<float>(offset) + eased);
        // With 2 jumps, progress 0.25 gives f = 0.5 and k = 0.5, so the height is power * 4 * 0.25
        // = power, the top of the first hop. At whole values of f, k is 0 and the hop touches the
        // path.
        const float f = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(jumps);
        const float k = f - std::floor(f);
        p.y += power * 4.0f * k * (1.0f - k);
    }
    if (local)
        t->SetLocalPosition(p);
    else
        t->SetPosition(p);
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Sequence

void SequenceCore::Place(Entry entry, bool front)
{
    const double at = entry.at;
    auto where = front ? std::lower_bound(entries.begin(), entries.end(), at,
                                          [](const Entry& p, double value) { return p.at < value; })
                       : std::upper_bound(entries.begin(), entries.end(), at,
                                          [](double value, const Entry& p) { return value < p.at; });
    // Worked out before the entry is moved into the list. An entry ending inside the timeline
    // leaves the duration as it is.
    const double entryEnd = entry.at + entry.span;
    entries.insert(where, std::move(entry));
    duration = std::max(duration, entryEnd);
    lastStart = at;
}

// Moving all entries by the same amount keeps their order, and the duration grows with them so it
// still covers the last end.
void SequenceCore::Shift(double seconds)
{
    for (Entry& entry : entries)
        entry.at += seconds;
    duration += seconds;
}

// Unlike the base version this stores `elapsed` itself, and it captures nothing: each child reads
// its start values when its own time comes.
bool SequenceCore::GoTo(double position)
{
    rendered = true;
    elapsed = position;
    if (position < delay) return false;
    if (!started)
    {
        started = true;
        currentLoop = 0;
        Fire(onStart, "OnStart");
        if (Gone()) return false;
    }
    if (!(duration > 0))
    {
        // Nothing but instant entries: one pass plays them all.
        RenderForward(0.0);
        if (Gone()) return false;
        Fire(onUpdate, "OnUpdate");
        if (Gone()) return false;
        completedLoops = loops < 0 ? 1 : loops;
        Fire(onStepComplete, "OnStepComplete");
        if (Gone()) return false;
        complete = true;
        return true;
    }
    const LoopPoint point = Locate(position);
    // The position has crossed into another loop since the last call, so the old one is brought to
    // its end first; otherwise its last entries and callbacks could be missed.
    if (point.loop != currentLoop)
    {
        // Finish the loop we were in, then set up the new one (loops skipped in a long frame are dropped).
        if (Forward(currentLoop))
            RenderForward(duration);
        else
            RenderBackward(0.0);
        if (Gone()) return false;
        completedLoops = point.loop;
        Fire(onStepComplete, "OnStepComplete");
        if (Gone()) return false;
        if (loopType == LoopType::Yoyo)
        {
            // A yoyo turns round from where the entries stand, so nothing is rewound. Backward
            // passes fire no sequence callbacks, so these are armed again only for a forward loop.
            if (Forward(point.loop)) ResetCalls();
        }
        else
        {
            // A restarting loop needs its children at their start values with `complete` cleared,
            // or RenderForward would skip them.
            RewindEntries();
            ResetCalls();
        }
        currentLoop = point.loop;
    }
    const bool forward = Forward(currentLoop);
    double t = static_cast<double>(point.local) * duration;
    if (point.done) t = duration;
    // In a backward loop of a 4-second sequence, local 0.25 gives t = 4 - 1 = 3. At the end of an
    // even number of yoyo loops t is 0, the start.
    if (!forward) t = duration - t;
    if (forward)
        RenderForward(t);
    else
        RenderBackward(t);
    if (Gone()) return false;
    Fire(onUpdate, "OnUpdate");
    if (Gone()) return false;
    if (point.done)
    {
        completedLoops = point.completed;
        Fire(onStepComplete, "OnStepComplete");
        if (Gone()) return false;
        complete = true;
        return true;
    }
    return false;
}

// Uses the backward pass for either direction, since it only places children that have already
// started and fires nothing.
void SequenceCore::Seek(double position)
{
    elapsed = position;
    if (!started || Gone()) return;
    const LoopPoint point = Locate(position);
    double t = point.done ? duration : static_cast<double>(point.local) * duration;
    if (!Forward(point.loop)) t = duration - t;
    RenderBackward(t);
    completedLoops = point.completed;
    complete = point.done;
}

void SequenceCore::Rewind()
{
    elapsed = 0;
    complete = false;
    completedLoops = 0;
    currentLoop = 0;
    if (!started || Gone()) return;
    RewindEntries();
    ResetCalls();
}

void SequenceCore::RenderForward(double t)
{
    // Entries are kept in time order, so an entry that ends before a later one starts is finished first.
    for (size_t i = 0; i < entries.size(); ++i)
    {
        Entry& entry = entries[i];
        // The list is sorted, so no later entry can have begun either.
        if (t < entry.at) break;
        if (entry.kind == EntryKind::Callback)
        {
            if (!entry.fired)
            {
                // Marked before the call, so a callback that causes this sequence to render again
                // does not run twice.
                entry.fired = true;
                Fire(entry.call, "sequence");
                if (Gone()) return;
            }
            continue;
        }
        if (entry.kind != EntryKind::Tween) continue;
        TweenCore& child = *entry.tween;
        // A finished child is skipped, so its completion runs once per pass.
        if (child.Gone() || child.complete) continue;
        if (!child.target.Alive())
        {
            child.dead = true;
            continue;
        }
        // A frame that overshoots the entry still lands the child exactly on its span, so it can
        // reach its end.
        const double local = std::min(t - entry.at, entry.span);
        child.elapsed = local;
        const bool done = child.GoTo(local);
        // The child's callbacks may have killed this sequence, so it stops before touching another
        // entry.
        if (Gone()) return;
        if (done && !child.Gone())
        {
            child.FireComplete();
            if (Gone()) return;
        }
    }
}

void SequenceCore::RenderBackward(double t)
{
    // Goes from last to first, so when several children drive the same property, the earliest one
    // writes last and its value stays. The test decrements before the body, which keeps the
    // unsigned index valid and handles an empty list.
    for (size_t i = entries.size(); i-- > 0;)
    {
        Entry& entry = entries[i];
        if (entry.kind != EntryKind::Tween) continue;
        TweenCore& child = *entry.tween;
        // A child that has not started has no captured start values to go back to.
        if (!child.started || child.Gone()) continue;
        if (!child.target.Alive())
        {
            child.dead = true;
            continue;
        }
        // An entry at 2 with span 3 gets 0 when t is 1, its start value, and 3 when t is 6, its
        // end.
        child.Seek(std::clamp(t - entry.at, 0.0, entry.span));
    }
}

// The reverse order matters as in RenderBackward: the value left on a shared property is the first
// entry's start value.
void SequenceCore::RewindEntries()
{
    for (size_t i = entries.size(); i-- > 0;)
    {
        Entry& entry = entries[i];
        if (entry.kind == EntryKind::Tween && !entry.tween->Gone()) entry.tween->Rewind();
    }
}

void SequenceCore::ResetCalls()
{
    for (Entry& entry : entries)
        entry.fired = false;
}

} // namespace engine::detail
