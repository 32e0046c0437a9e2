#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/routine/FramePhase.h"
#include "engine/routine/FramePool.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <variant>

namespace engine
{

class AsyncOperation;
class Component;
struct RoutineFrame;
struct Wait;

/// A stepped routine: a C++20 coroutine that suspends with `co_yield <wait>`. Copies share one frame,
/// so a routine kept in a member can be started again later and continues after its last suspension.
///
///     Routine Blink() { for (;;) { Toggle(); co_yield WaitSeconds{0.5}; } }
///     StartRoutine(Blink());
class Routine
{
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    /// An empty routine (does nothing when started).
    Routine() = default;

    /// Runs the routine up to its next suspension that is not a nested routine (nested routines are run
    /// through, their first step at once). Returns false once the routine has ended. Exceptions thrown by
    /// the routine's body come out of here.
    bool MoveNext();
    /// The wait the routine is suspended on (for a routine that advances another one itself and yields
    /// that one's waits).
    Wait Current() const;
    /// Whether the routine has run to its end.
    bool Done() const;
    /// Whether this holds a routine at all.
    explicit operator bool() const { return frame != nullptr; }
    /// Same frame.
    bool operator==(const Routine& other) const { return frame == other.frame; }
    /// The shared frame (engine use).
    const std::shared_ptr<RoutineFrame>& Frame() const { return frame; }

private:
    friend class RoutineScheduler;
    friend struct RoutineFrame;
    explicit Routine(std::shared_ptr<RoutineFrame> f) : frame(std::move(f)) {}
    // The wait the innermost suspended coroutine holds, read in place; null when there is none.
    const Wait* CurrentWait() const;
    std::shared_ptr<RoutineFrame> frame;
};

/// Resume in the next frame (also what `co_yield nullptr` means).
struct WaitNextFrame
{
};
/// Resume in the first frame whose scaled time has moved on by at least this many seconds since the
/// suspension; zero or less means the next frame.
struct WaitSeconds
{
    /// Scaled seconds.
    double seconds = 0;
};
/// Like WaitSeconds, in real (unscaled) seconds; runs on while the game is paused.
struct WaitUnscaledSeconds
{
    /// Unscaled seconds.
    double seconds = 0;
};
/// Resume in the first frame (from the next one on) in which the condition holds; checked once a frame.
struct WaitUntil
{
    /// The condition; it may have side effects and is called once per frame.
    std::function<bool()> condition;
};
/// Resume in the first frame (from the next one on) in which the condition no longer holds.
struct WaitWhile
{
    /// The condition that keeps the routine waiting.
    std::function<bool()> condition;
};
/// Resume in the next fixed physics step, after its physics-step handlers and the simulation.
struct WaitFixedStep
{
};
/// Resume at the end of this frame, after the late updates.
struct WaitEndOfFrame
{
};

/// What a routine may wait on.
struct Wait
{
    /// The wait kinds, nested routines and asynchronous operations included.
    using Value = std::variant<WaitNextFrame, WaitSeconds, WaitUnscaledSeconds, WaitUntil, WaitWhile, WaitFixedStep,
                               WaitEndOfFrame, std::shared_ptr<AsyncOperation>, Routine>;
    /// The wait.
    Value value;

    Wait() = default;
    /// `co_yield nullptr`: the next frame.
    Wait(std::nullptr_t) {}
    Wait(WaitNextFrame w) : value(w) {}
    Wait(WaitSeconds w) : value(w) {}
    Wait(WaitUnscaledSeconds w) : value(w) {}
    Wait(WaitUntil w) : value(std::move(w)) {}
    Wait(WaitWhile w) : value(std::move(w)) {}
    Wait(WaitFixedStep w) : value(w) {}
    Wait(WaitEndOfFrame w) : value(w) {}
    Wait(std::shared_ptr<AsyncOperation> op) : value(std::move(op)) {}
    /// A nested routine: run it to its end, then continue.
    Wait(Routine r) : value(std::move(r)) {}
};

/// The coroutine promise of a Routine.
struct Routine::promise_type
{
    Wait current;
    std::exception_ptr error;
    std::weak_ptr<RoutineFrame> owner;

    // Frames come from reused storage: a new routine of a size seen before allocates nothing.
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FramePool::Free(frame, size); }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(Wait wait)
    {
        current = std::move(wait);
        return {};
    }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

/// The shared state of a routine: the coroutine and the nested routine it is running through.
struct RoutineFrame
{
    Routine::CoroutineHandle coroutine;
    Routine child;
    bool running = false;
    class RoutineEntry* entry = nullptr; // the scheduler entry driving it, if any

    explicit RoutineFrame(Routine::CoroutineHandle h) : coroutine(h) {}
    ~RoutineFrame()
    {
        if (coroutine)
            coroutine.destroy();
    }
    RoutineFrame(const RoutineFrame&) = delete;
    RoutineFrame& operator=(const RoutineFrame&) = delete;
};

inline Routine Routine::promise_type::get_return_object()
{
    auto frame = std::allocate_shared<RoutineFrame>(FramePool::Allocator<RoutineFrame>{},
                                                    CoroutineHandle::from_promise(*this));
    owner = frame;
    return Routine(frame);
}

/// A routine started on a host component, as the scheduler keeps it.
class RoutineEntry : public Object
{
public:
    // Entries come from reused storage, as frames do.
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* entry, std::size_t size) noexcept { FramePool::Free(entry, size); }

    /// Which wait the entry is parked on.
    enum class Kind : uint8_t
    {
        Frame,
        Seconds,
        Unscaled,
        Until,
        While,
        FixedStep,
        EndOfFrame,
        Async,
    };

    Routine routine;
    Component* host = nullptr;
    Kind kind = Kind::Frame;
    bool stopped = false;
    bool running = false;
    int64_t frameStamp = 0;
    int64_t stepStamp = 0;
    FramePhase phaseStamp = FramePhase::Idle;
    double deadline = 0;
    // The condition of a WaitUntil or WaitWhile, read where the suspended routine holds it.
    const std::function<bool()>* condition = nullptr;
    std::shared_ptr<AsyncOperation> operation;
};

/// A reference to a started routine; reads as not running once it has ended or been stopped.
struct RoutineHandle
{
    /// The entry, empty once freed.
    Handle<RoutineEntry> entry;

    /// Whether the routine is still running.
    bool IsRunning() const
    {
        RoutineEntry* e = entry.Get();
        return e && !e->stopped;
    }
    /// Whether the handle refers to a routine at all.
    explicit operator bool() const { return IsRunning(); }
};

} // namespace engine
