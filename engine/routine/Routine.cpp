#include "engine/routine/Routine.h"

#include "engine/log/Log.h"

namespace engine
{
namespace
{
// Runs a frame up to its next suspension that is not a nested routine. Nested routines are entered at
// once; when one ends, its parent continues in the same call.
bool Advance(RoutineFrame& frame)
{
    for (;;)
    {
        if (frame.child)
        {
            RoutineFrame& child = *frame.child.Frame();
            if (child.running)
                return true; // a routine cannot step itself through a cycle
            if (Advance(child))
                return true;
            frame.child = Routine();
        }
        if (!frame.coroutine || frame.coroutine.done())
            return false;
        auto& promise = frame.coroutine.promise();
        promise.current = Wait();
        frame.running = true;
        frame.coroutine.resume();
        frame.running = false;
        if (promise.error)
        {
            std::exception_ptr error = std::move(promise.error);
            promise.error = nullptr;
            std::rethrow_exception(error);
        }
        if (frame.coroutine.done())
            return false;
        if (auto* nested = std::get_if<Routine>(&promise.current.value))
        {
            if (*nested && nested->Frame().get() != &frame)
            {
                frame.child = *nested;
                promise.current = Wait();
                continue;
            }
            promise.current = Wait(); // an empty nested routine is the next frame
        }
        return true;
    }
}

const RoutineFrame& Innermost(const RoutineFrame& frame)
{
    const RoutineFrame* f = &frame;
    while (f->child)
        f = f->child.Frame().get();
    return *f;
}
} // namespace

bool Routine::MoveNext()
{
    if (!frame)
        return false;
    if (frame->running)
    {
        Log::Error("A routine tried to advance itself while running; ignored");
        return true;
    }
    std::shared_ptr<RoutineFrame> keep = frame; // the body may drop the last other copy
    return Advance(*keep);
}

Wait Routine::Current() const
{
    const Wait* wait = CurrentWait();
    return wait ? *wait : Wait();
}

const Wait* Routine::CurrentWait() const
{
    if (!frame)
        return nullptr;
    const RoutineFrame& inner = Innermost(*frame);
    if (!inner.coroutine || inner.coroutine.done())
        return nullptr;
    return &inner.coroutine.promise().current;
}

bool Routine::Done() const
{
    return !frame || !frame->coroutine || (frame->coroutine.done() && !frame->child);
}

} // namespace engine
