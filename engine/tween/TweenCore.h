#pragma once

// The tween runner's own state. Game code uses the handles in Tween.h and Sequence.h; this header is for
// the tween module's sources.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine
{
class TweenManager;
}

namespace engine::detail
{

class SequenceCore;

/// Runs a tween callback with failure containment: an exception is logged and only this call ends. The
/// callback may replace itself while it runs.
void FireCallback(std::function<void()>& call, const char* name);

/// Where a tween stands at a position on its clock.
struct LoopPoint
{
    /// Loop index (0 for the first).
    int64_t loop = 0;
    /// Linear progress through that loop, 0..1, before a yoyo turns it round.
    float local = 0;
    /// Loops finished.
    int64_t completed = 0;
    /// Whether the end is reached.
    bool done = false;
};

/// One tween, sequence or delayed call. Kinds override Capture (read start values when the tween starts),
/// Apply (write the value for an eased progress) and, for speed-based tweens, Distance.
class TweenCore
{
public:
    /// A tween list index that means "not listed".
    static constexpr size_t NOT_LISTED = std::numeric_limits<size_t>::max();

    /// A tween of this manager with the default options.
    explicit TweenCore(TweenManager& owner) : manager(owner) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    /// Storage for a tween of any kind: tweens come and go all the time (a bar's shake, a potion's settle
    /// after every heal), so freed storage is kept on a list by size and handed out again, and a frame that
    /// starts tweens allocates nothing once the game has run a while.
    static void* operator new(std::size_t size);
    /// Puts the storage of a destroyed tween on its size's list.
    static void operator delete(void* memory, std::size_t size) noexcept;

    /// Seconds before it starts.
    double delay = 0;
    /// Seconds of one loop (the speed until a speed-based tween starts).
    double duration = 0;
    /// Loops: 1 or more, or -1 for ever.
    int loops = 1;
    /// How the loops go round.
    LoopType loopType = LoopType::Restart;
    /// The timing curve.
    Ease ease = DEFAULT_EASE;
    /// The back curves' overshoot.
    float overshoot = DEFAULT_OVERSHOOT;
    /// Runs on real time.
    bool unscaled = false;
    /// The end value is an offset from the start value.
    bool relative = false;
    /// The duration is a speed.
    bool speedBased = false;
    /// Dies when it ends.
    bool autoKill = true;
    /// The integer id, when hasIntId.
    int intId = 0;
    /// Whether an integer id was given.
    bool hasIntId = false;
    /// The text id, when hasTextId.
    std::string textId;
    /// Whether a text id was given.
    bool hasTextId = false;
    /// What it belongs to.
    TweenTarget target;
    /// When the delay is over.
    std::function<void()> onStart;
    /// After every move.
    std::function<void()> onUpdate;
    /// When a loop ends.
    std::function<void()> onStepComplete;
    /// At the end.
    std::function<void()> onComplete;
    /// When it dies (not when its target went away).
    std::function<void()> onKill;

    /// The manager it belongs to.
    TweenManager& manager;
    /// Seconds on its clock, delay included.
    double elapsed = 0;
    /// Loops finished.
    int64_t completedLoops = 0;
    /// The frame whose tween phase gives it no time (it was made earlier in that frame), or -1.
    int64_t bornFrame = -1;
    /// Its delay is over and its start values are captured.
    bool started = false;
    /// It reached its end.
    bool complete = false;
    /// Not paused.
    bool playing = true;
    /// Killed or ended: its slot is free.
    bool killed = false;
    /// Its target went away: it ends without callbacks.
    bool dead = false;
    /// Updated at least once since it was made or restarted.
    bool rendered = false;
    /// Its slot in the manager.
    uint32_t slot = 0;
    /// Its place in the manager's list of top-level tweens.
    size_t runIndex = NOT_LISTED;
    /// The sequence it is in, or null.
    SequenceCore* parent = nullptr;

    /// Whether it is killed or its target went away.
    bool Gone() const { return killed || dead; }
    /// Delay plus every loop; infinity for endless loops.
    double Span() const
    {
        if (loops < 0) return std::numeric_limits<double>::infinity();
        return delay + duration * loops;
    }
    /// Where the tween stands at a position (seconds since it was made, delay included).
    LoopPoint Locate(double position) const;

    /// Moves to a position, starting the tween when its delay is over, and runs the callbacks on the way.
    /// Returns true when this call reached the end (the caller runs the completion).
    virtual bool GoTo(double position);
    /// Writes the values at a position without callbacks (a yoyo sequence running backwards).
    virtual void Seek(double position);
    /// Back to the start values without callbacks (restarts and sequence loops).
    virtual void Rewind();
    /// The sequence behind this core, if it is one.
    virtual SequenceCore* AsSequence() { return nullptr; }
    /// The sequence behind this core, if it is one.
    virtual const SequenceCore* AsSequence() const { return nullptr; }

    /// The completion: the kind's own end work (a delayed call's call), then on-complete.
    void FireComplete();
    /// Runs one of this tween's callbacks, contained.
    void Fire(std::function<void()>& call, const char* name) { FireCallback(call, name); }

protected:
    /// Reads the start values; false when the target is gone.
    virtual bool Capture() { return true; }
    /// Writes the value for an eased progress; `progress` is the linear one (1 at the very end, 0 at the
    /// very start, where exact end and start values are written); `offset` is the number of whole changes
    /// to add (incremental loops). False when the target is gone.
    virtual bool Apply(float eased, float progress, int64_t offset)
    {
        (void)eased;
        (void)progress;
        (void)offset;
        return true;
    }
    /// The distance between start and end, for speed-based tweens.
    virtual double Distance() const { return 0; }
    /// The kind's own work at the end, before on-complete.
    virtual void Finished() {}

    /// The progress and change count to apply for a located point, with yoyo and incremental loops.
    void Direct(const LoopPoint& point, float& progress, int64_t& offset) const;
};

// ---- Value arithmetic -----------------------------------------------------------------------------------

/// Addition, interpolation and distance for the plain value types.
template <class T> struct TweenMath
{
    /// A start value with an offset added (relative tweens).
    static T Add(const T& a, const T& b) { return a + b; }
    /// From a towards b by t, past b for t above 1.
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    /// How far apart the values are (speed-based tweens).
    static double Distance(const T& a, const T& b) { return (b - a).Magnitude(); }
};

template <> struct TweenMath<float>
{
    /// A start value with an offset added (relative tweens).
    static float Add(float a, float b) { return a + b; }
    /// From a towards b by t, past b for t above 1.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
    /// How far apart the values are (speed-based tweens).
    static double Distance(float a, float b) { return std::fabs(static_cast<double>(b) - a); }
};

template <> struct TweenMath<double>
{
    /// A start value with an offset added (relative tweens).
    static double Add(double a, double b) { return a + b; }
    /// From a towards b by t, past b for t above 1.
    static double Lerp(double a, double b, float t) { return a + (b - a) * t; }
    /// How far apart the values are (speed-based tweens).
    static double Distance(double a, double b) { return std::fabs(b - a); }
};

template <> struct TweenMath<Color>
{
    /// A start value with an offset added (relative tweens).
    static Color Add(const Color& a, const Color& b) { return a + b; }
    /// From a towards b by t, past b for t above 1.
    static Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * t; }
    /// How far apart the values are (speed-based tweens).
    static double Distance(const Color& a, const Color& b) { return Vector4(b - a).Magnitude(); }
};

template <> struct TweenMath<Quaternion>
{
    /// A start rotation turned further (relative tweens).
    static Quaternion Add(const Quaternion& a, const Quaternion& b) { return a * b; }
    /// From a towards b by t along the arc, on past b for t above 1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t)
    {
        return Quaternion::SlerpUnclamped(a, b, t);
    }
    /// How far apart the values are (speed-based tweens).
    static double Distance(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }
};

// ---- Typed tweens -------------------------------------------------------------------------------------

/// A tween of one value type; holds what From and relative need.
template <class T> class TypedCore : public TweenCore
{
public:
    using TweenCore::TweenCore;

    /// The value it starts from (captured when it starts).
    T start{};
    /// The value it ends at.
    T end{};
    /// The end value as given (an offset when relative).
    T given{};
    /// The start value From gave.
    T fromValue{};
    /// Whether From gave a start value.
    bool hasFrom = false;

    /// Starts from `value`; with `jumpNow` writes it at once.
    void SetFrom(const T& value, bool jumpNow)
    {
        hasFrom = true;
        fromValue = value;
        if (jumpNow && !started) Write(value);
    }

protected:
    /// Writes a value to the target; false when it is gone.
    virtual bool Write(const T& value) = 0;
};

/// Reads and writes a value through the game's functions.
template <class T> struct FunctionAccess
{
    /// Reads the value (empty when the start value is given).
    std::function<T()> get;
    /// Writes the value.
    std::function<void(const T&)> set;

    /// Reads the current value; false when the target is gone.
    bool Read(T& out) const
    {
        if (get) out = get();
        return true;
    }
    /// Writes a value; false when the target is gone.
    bool Write(const T& value) const
    {
        if (set) set(value);
        return true;
    }
};

/// A transform, or null once it is gone or its destroy was requested.
inline Transform* LiveTransform(const Handle<Transform>& handle)
{
    Transform* t = handle.Get();
    return t && !t->IsDestroyRequested() ? t : nullptr;
}

/// Reads and writes one property of a transform.
template <class T> struct TransformAccess
{
    /// The transform tweened.
    Handle<Transform> transform;
    /// Reads the property.
    T (*get)(const Transform&) = nullptr;
    /// Writes the property.
    void (*set)(Transform&, const T&) = nullptr;

    /// Reads the current value; false when the target is gone.
    bool Read(T& out) const
    {
        Transform* t = LiveTransform(transform);
        if (!t) return false;
        out = get(*t);
        return true;
    }
    /// Writes a value; false when the target is gone.
    bool Write(const T& value) const
    {
        Transform* t = LiveTransform(transform);
        if (!t) return false;
        set(*t, value);
        return true;
    }
};

/// A value going from its start to its end.
template <class T, class Access> class ValueCore final : public TypedCore<T>
{
public:
    /// A tween through `a` to `endValue`.
    ValueCore(TweenManager& owner, Access a, const T& endValue) : TypedCore<T>(owner), access(std::move(a))
    {
        this->given = endValue;
    }

protected:
    bool Capture() override
    {
        T current{};
        if (!access.Read(current)) return false;
        this->start = this->hasFrom ? this->fromValue : current;
        this->end = this->relative ? TweenMath<T>::Add(this->start, this->given) : this->given;
        return true;
    }
    bool Apply(float eased, float progress, int64_t offset) override
    {
        if (offset == 0 && progress >= 1.0f) return access.Write(this->end);
        if (offset == 0 && progress <= 0.0f) return access.Write(this->start);
        return access.Write(TweenMath<T>::Lerp(this->start, this->end, static_cast<float>(offset) + eased));
    }
    bool Write(const T& value) override { return access.Write(value); }
    double Distance() const override { return TweenMath<T>::Distance(this->start, this->end); }

private:
    Access access;
};

/// A rotation by Euler angles, local or world.
class EulerCore final : public TypedCore<Vector3>
{
public:
    /// A turn of `t` to Euler angles, local or world.
    EulerCore(TweenManager& owner, Transform& t, bool isLocal, RotateMode rotateMode, const Vector3& euler);

protected:
    bool Capture() override;
    bool Apply(float eased, float progress, int64_t offset) override;
    bool Write(const Vector3& euler) override;
    double Distance() const override { return delta.Magnitude(); }

private:
    bool Set(const Quaternion& rotation) const;

    /// The transform tweened.
    Handle<Transform> transform;
    bool local;
    RotateMode mode;
    Quaternion startRotation;
    Quaternion endRotation;
    Vector3 delta;
};

/// A world rotation turning to face a point.
class LookAtCore final : public TweenCore
{
public:
    /// A turn of `t` to face a world point.
    LookAtCore(TweenManager& owner, Transform& t, const Vector3& lookPoint, const Vector3& upAxis);

protected:
    bool Capture() override;
    bool Apply(float eased, float progress, int64_t offset) override;
    double Distance() const override { return Quaternion::Angle(start, end); }

private:
    /// The transform tweened.
    Handle<Transform> transform;
    Vector3 point;
    Vector3 up;
    Quaternion start;
    Quaternion end;
};

/// Which property a shake or punch moves.
enum class OffsetChannel
{
    LocalPosition,
    LocalScale,
    LocalRotation,
};

/// A shake or a punch: an offset from the start value that dies away and ends at exactly the start.
class OffsetCore final : public TweenCore
{
public:
    /// A punch: `amount` swung `vibrato` times, springing back by `elasticity`.
    static std::unique_ptr<OffsetCore> Punch(TweenManager& owner, Transform& t, OffsetChannel channel,
                                             const Vector3& amount, int vibrato, float elasticity);
    /// A shake: random offsets up to `strength`, `vibrato` per second.
    static std::unique_ptr<OffsetCore> Shake(TweenManager& owner, Transform& t, OffsetChannel channel,
                                             const Vector3& strength, int vibrato, float randomness,
                                             bool fadeOut, uint64_t seed);

    /// An offset of one property of `t` (made by Punch or Shake).
    OffsetCore(TweenManager& owner, Transform& t, OffsetChannel offsetChannel);

protected:
    bool Capture() override;
    bool Apply(float eased, float progress, int64_t offset) override;

private:
    Vector3 OffsetAt(float eased) const;
    bool Write(const Vector3& offset) const;

    /// The transform tweened.
    Handle<Transform> transform;
    OffsetChannel channel;
    bool shake = false;
    Vector3 amount;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;
    uint64_t seed = 0;
    Vector3 startVector;
    Quaternion startRotation;
    std::vector<Vector3> points;
};

/// A position hopping to an end point.
class JumpCore final : public TweenCore
{
public:
    /// Hops of `t` to an end point.
    JumpCore(TweenManager& owner, Transform& t, bool isLocal, const Vector3& endPoint, float jumpPower,
             int jumpCount);

protected:
    bool Capture() override;
    bool Apply(float eased, float progress, int64_t offset) override;
    double Distance() const override { return (end - start).Magnitude(); }

private:
    /// The transform tweened.
    Handle<Transform> transform;
    bool local;
    Vector3 given;
    Vector3 start;
    Vector3 end;
    float power;
    int jumps;
};

/// A delayed call: waits its duration, then runs the call just before on-complete.
class CallCore final : public TweenCore
{
public:
    /// A call to run at the end.
    CallCore(TweenManager& owner, std::function<void()> callToRun)
        : TweenCore(owner), call(std::move(callToRun))
    {
    }

protected:
    void Finished() override { Fire(call, "DelayedCall"); }

private:
    /// The call, for a callback entry.
    std::function<void()> call;
};

/// A sequence: entries placed on its clock, played in time order.
class SequenceCore final : public TweenCore
{
public:
    /// What an entry of the timeline is.
    enum class EntryKind
    {
        Tween,
        Interval,
        Callback,
    };
    /// One entry of the timeline.
    struct Entry
    {
        /// What it is.
        EntryKind kind = EntryKind::Interval;
        /// Seconds from the sequence's start.
        double at = 0;
        /// Seconds it lasts.
        double span = 0;
        /// The tween, for a tween entry.
        TweenCore* tween = nullptr;
        /// The call, for a callback entry.
        std::function<void()> call;
        /// Whether the call ran in this pass.
        bool fired = false;
    };

    /// An empty sequence (its clock runs linearly).
    explicit SequenceCore(TweenManager& owner) : TweenCore(owner) { ease = Ease::Linear; }

    /// Plays the entries up to a position, finishing and rewinding loops on the way.
    bool GoTo(double position) override;
    /// Puts the entries where they are at a position, without callbacks.
    void Seek(double position) override;
    /// Puts every entry back to its start values.
    void Rewind() override;
    /// Itself.
    SequenceCore* AsSequence() override { return this; }
    /// Itself.
    const SequenceCore* AsSequence() const override { return this; }

    /// Whether entries can still be added.
    bool Editable() const { return !rendered && !started && !parent && !killed; }
    /// Places an entry; `front` puts it before the entries already at the same time.
    void Place(Entry entry, bool front);
    /// Moves every entry later.
    void Shift(double seconds);
    /// The current end: the latest end of the entries.
    double End() const { return duration; }

    /// The timeline, in time order.
    std::vector<Entry> entries;
    /// Where the last entry added starts (Join goes there).
    double lastStart = 0;

private:
    void RenderForward(double t);
    void RenderBackward(double t);
    void RewindEntries();
    void ResetCalls();
    bool Forward(int64_t loop) const { return loopType != LoopType::Yoyo || loop % 2 == 0; }

    int64_t currentLoop = 0;
};

} // namespace engine::detail
