#pragma once

#include "engine/object/Handle.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{

class Object;
class TweenManager;
class Sequence;

namespace detail
{
class TweenCore;
class SequenceCore;
} // namespace detail

/// How a tween with several loops goes round.
enum class LoopType
{
    /// Each loop starts again from the start value.
    Restart,
    /// Every second loop runs backwards, so the tween goes there and back.
    Yoyo,
    /// Each loop carries on from where the last one ended, adding the change again.
    Incremental,
};

/// How an Euler rotation tween finds its way.
enum class RotateMode
{
    /// The shortest way round on each axis (never more than 180 degrees).
    Fast,
    /// Exactly the difference in angles, so a tween to 720 turns twice.
    FastBeyond360,
};

/// What a tween belongs to: the thing kill-by-target and is-tweening look for, and whose destroy ends the
/// tween silently. An engine object (a transform, an image, any component or game object) is followed by
/// a weak handle; any other address can serve as a plain key that is never checked for life.
class TweenTarget
{
public:
    /// No target.
    TweenTarget() = default;
    /// An engine object (null gives no target).
    TweenTarget(const Object* object);
    /// A plain address used only to find the tween again (a material, a record of the game's own).
    static TweenTarget Key(const void* key);

    /// Whether a target was given.
    bool IsSet() const { return kind != Kind::None; }
    /// Whether both name the same target (an object by handle, a key by address).
    bool operator==(const TweenTarget& other) const;
    /// Whether they differ.
    bool operator!=(const TweenTarget& other) const { return !(*this == other); }
    /// False once an object target is freed or its destroy was requested; always true for keys.
    bool Alive() const;

private:
    enum class Kind : uint8_t
    {
        None,
        Component,
        GameObject,
        Object,
        Key,
    };
    Kind kind = Kind::None;
    uint32_t index = 0;
    uint32_t generation = 0;
    const void* key = nullptr;
};

/// A weak reference to a tween, a sequence or a delayed call. It reads as inactive once the tween is killed
/// or has ended (and never refers to a newer tween), so keeping one across frames is safe; every call on a
/// dead handle does nothing.
class TweenHandle
{
public:
    /// An empty handle.
    TweenHandle() = default;

    /// Whether the tween is still alive: not killed and not ended (a finished tween with auto-kill off
    /// stays alive until killed).
    bool IsActive() const;
    /// Whether it is alive, not paused and not yet complete (its delay counts as playing).
    bool IsPlaying() const;
    /// Whether it reached its end (only visible while alive, that is with auto-kill off).
    bool IsComplete() const;
    /// Whether its delay is over and it captured its start values.
    bool IsStarted() const;
    /// Whether it lives inside a sequence (such tweens are controlled through the sequence).
    bool IsNested() const;
    /// Seconds run so far, delay included; 0 for a dead handle.
    double Elapsed() const;
    /// Seconds of one loop (the content of a sequence), delay left out; 0 for a dead handle. A speed-based
    /// tween knows it only once it starts (before, this reads its speed).
    double Duration() const;
    /// Seconds from start to end, delay and every loop included; infinity for endless loops.
    double FullDuration() const;
    /// Loops finished so far.
    int CompletedLoops() const;

    /// Kills the tween. Without `complete` it stops where it is and only its on-kill runs; with it, it
    /// first jumps to its end (on-complete runs) and then dies (on-kill runs).
    void Kill(bool complete = false);
    /// Jumps to the end: on-complete runs, and with auto-kill it then dies (on-kill runs).
    void Complete();
    /// Stops the clock of the tween where it is.
    void Pause();
    /// Lets a paused tween run on.
    void Play();
    /// Goes back to the start values and plays again from the beginning (delay included); also replays a
    /// finished tween that auto-kill kept.
    void Restart();

    /// Same tween.
    bool operator==(const TweenHandle& other) const
    {
        return manager == other.manager && slot == other.slot && generation == other.generation;
    }
    /// Different tweens.
    bool operator!=(const TweenHandle& other) const { return !(*this == other); }

protected:
    friend class TweenManager;
    friend class Sequence;

    TweenHandle(TweenManager& owner, uint32_t slotIndex, uint32_t slotGeneration);

    detail::TweenCore* Core() const;
    void DoSetDelay(float seconds) const;
    void DoSetEase(Ease ease, float overshoot) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetRelative(bool relative) const;
    void DoSetSpeedBased(bool speedBased) const;
    void DoSetUnscaled(bool unscaled) const;
    void DoSetId(int id) const;
    void DoSetId(std::string id) const;
    void DoSetTarget(const TweenTarget& target) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoOnStart(std::function<void()> call) const;
    void DoOnUpdate(std::function<void()> call) const;
    void DoOnStepComplete(std::function<void()> call) const;
    void DoOnComplete(std::function<void()> call) const;
    void DoOnKill(std::function<void()> call) const;

    Handle<TweenManager> manager;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// The options every kind of tween takes, each returning the tween itself so that they chain:
/// `tweens.Move(t, p, 1).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete(done)`.
/// Timing options (delay, loops, speed) of a tween already inside a sequence are refused with a warning.
template <class Self> class TweenBuilder : public TweenHandle
{
public:
    /// Seconds to wait before starting; start values are captured when the delay is over.
    Self& SetDelay(float seconds)
    {
        DoSetDelay(seconds);
        return Me();
    }
    /// The timing curve, with the overshoot of the back curves.
    Self& SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT)
    {
        DoSetEase(ease, overshoot);
        return Me();
    }
    /// Number of loops (1 by default; -1 or any negative value for ever) and how they go round.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        DoSetLoops(loops, type);
        return Me();
    }
    /// Takes the end value as an offset from the start value.
    Self& SetRelative(bool relative = true)
    {
        DoSetRelative(relative);
        return Me();
    }
    /// Takes the duration as a speed in units (or degrees) per second; the length follows from the
    /// distance between the start and end values when the tween starts.
    Self& SetSpeedBased(bool speedBased = true)
    {
        DoSetSpeedBased(speedBased);
        return Me();
    }
    /// Runs on real time, on through pauses (time scale 0); scaled time is the default.
    Self& SetUnscaled(bool unscaled = true)
    {
        DoSetUnscaled(unscaled);
        return Me();
    }
    /// An integer id for kill-by-id (replaces a text id).
    Self& SetId(int id)
    {
        DoSetId(id);
        return Me();
    }
    /// A text id for kill-by-id (replaces an integer id).
    Self& SetId(std::string id)
    {
        DoSetId(std::move(id));
        return Me();
    }
    /// The target (kinds that work on an object set it themselves).
    Self& SetTarget(const TweenTarget& target)
    {
        DoSetTarget(target);
        return Me();
    }
    /// Whether the tween dies when it ends (the default); without it, it stays alive and can be restarted.
    Self& SetAutoKill(bool autoKill)
    {
        DoSetAutoKill(autoKill);
        return Me();
    }
    /// Runs once, when the delay is over and the start values are captured.
    Self& OnStart(std::function<void()> call)
    {
        DoOnStart(std::move(call));
        return Me();
    }
    /// Runs after every update that moved the tween (the per-step callback).
    Self& OnUpdate(std::function<void()> call)
    {
        DoOnUpdate(std::move(call));
        return Me();
    }
    /// Runs when a loop ends (once per update, however many loops it finished).
    Self& OnStepComplete(std::function<void()> call)
    {
        DoOnStepComplete(std::move(call));
        return Me();
    }
    /// Runs when the tween reaches its end; never on a kill without completing.
    Self& OnComplete(std::function<void()> call)
    {
        DoOnComplete(std::move(call));
        return Me();
    }
    /// Runs once when the tween dies: after on-complete at a normal end, or on a kill.
    Self& OnKill(std::function<void()> call)
    {
        DoOnKill(std::move(call));
        return Me();
    }

protected:
    TweenBuilder() = default;
    TweenBuilder(TweenManager& owner, uint32_t slotIndex, uint32_t slotGeneration)
        : TweenHandle(owner, slotIndex, slotGeneration)
    {
    }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

/// A tween whose values are not of one plain type: delayed calls, shakes, punches, jumps, look-at.
class Tween final : public TweenBuilder<Tween>
{
public:
    /// An empty handle.
    Tween() = default;

private:
    friend class TweenManager;
    Tween(TweenManager& owner, uint32_t slotIndex, uint32_t slotGeneration)
        : TweenBuilder<Tween>(owner, slotIndex, slotGeneration)
    {
    }
};

/// A tween of a value of type T (a position, a scale, an alpha, a colour...).
template <class T> class Tweener final : public TweenBuilder<Tweener<T>>
{
public:
    /// An empty handle.
    Tweener() = default;

    /// Starts from this value instead of the current one. With `jumpNow` the value is written at once, so
    /// that nothing shows the old value during a delay; otherwise it is written when the tween starts.
    Tweener& From(const T& start, bool jumpNow = true);

private:
    friend class TweenManager;
    Tweener(TweenManager& owner, uint32_t slotIndex, uint32_t slotGeneration)
        : TweenBuilder<Tweener<T>>(owner, slotIndex, slotGeneration)
    {
    }
};

} // namespace engine
