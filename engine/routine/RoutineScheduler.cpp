/*
 * Runs each routine one step at a time and parks it between steps on the wait it asked for. Start
 * puts the routine in an entry and steps it at once; Step runs the body, then either releases the
 * entry or has Park record its wait. Resume walks the entries for one phase and asks Ready which
 * of them to step. Stopping goes through Release, which leaves a hole for Compact. While the
 * shared iterating count is above zero Compact does nothing, so bodies may start and stop routines
 * during a walk.
 */
#include "engine/routine/RoutineScheduler.h"

#include "engine/log/Log.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine
{

RoutineScheduler::RoutineScheduler(const Time& t) : time(t) {}

RoutineScheduler::~RoutineScheduler()
{
    Clear();
}

void RoutineScheduler::Clear()
{
    // Held as a pass, so no release sweeps the list while it is walked.
    ++iterating;
    for (auto& e : entries)
        if (e && !e->stopped)
            Release(*e);
    --iterating;
    entries.clear();
    running = holes = fixedWaiting = endWaiting = 0;
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine)
{
    if (!host.CanHostRoutines())
    {
        Log::Warning(std::string("Routine not started: ") + host.TypeName() + " on '" + host.Name() +
                     "' is not active");
        return {};
    }
    if (!routine)
        return {};
    // Release sets this pointer back to null, so a non-null one means an entry still holds the
    // routine.
    if (routine.frame->entry)
    {
        Log::Warning(std::string("Routine not started: it is already running (") + host.TypeName() + " on '" +
                     host.Name() + "')");
        return {};
    }
    auto owned = std::make_unique<RoutineEntry>();
    // The entry lives on the heap, so this reference and the pointers kept by the frame and the
    // host survive growth of the list.
    RoutineEntry& entry = *owned;
    entry.routine = std::move(routine);
    entry.routine.frame->entry = &entry;
    entry.host = &host;
    entries.push_back(std::move(owned));
    // A component's list of running routines takes room for a few at its first routine, so a unit whose
    // states overlap a routine or two more than before does not reach the heap again for it.
    constexpr size_t HOST_ROUTINES_ROOM = 8;
    if (host.routines.capacity() < HOST_ROUTINES_ROOM) host.routines.reserve(HOST_ROUTINES_ROOM);
    host.routines.push_back(&entry);
    ++running;
    // Taken before the first step, because a routine that ends in it is released there, and
    // outside a pass the sweep may already have freed the entry.
    RoutineHandle handle{Handle<RoutineEntry>(&entry)};
    entry.phaseStamp = currentPhase;
    Step(entry);
    return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle)
{
    RoutineEntry* entry = handle.entry.Get();
    if (!entry || entry->stopped)
        return;
    entry->stopped = true;
    if (!entry->running)
        Release(*entry);
}

void RoutineScheduler::StopAll(Component& host)
{
    // The routines of the moment, in a list kept from call to call (a state change stops its routines every
    // time); a StopAll from inside one (an ending routine's cleanup) takes a list of its own.
    std::vector<RoutineEntry*> own;
    std::vector<RoutineEntry*>& list = stopping ? own : stopList;
    const bool outer = !stopping;
    stopping = true;
    // Copied, because a release erases from host.routines while this loop runs.
    list.assign(host.routines.begin(), host.routines.end());
    for (RoutineEntry* e : list)
        Stop(RoutineHandle{Handle<RoutineEntry>(e)});
    list.clear();
    // Only the outermost call gives stopList back; if a nested one cleared the flag, the next
    // would overwrite the list still being walked.
    if (outer) stopping = false;
}

// Forgets a stopped or finished entry: off its host, its frame let go; its slot stays a hole in the list
// until a sweep.
void RoutineScheduler::Release(RoutineEntry& entry)
{
    entry.stopped = true;
    if (entry.kind == RoutineEntry::Kind::FixedStep && fixedWaiting > 0)
        --fixedWaiting;
    if (entry.kind == RoutineEntry::Kind::EndOfFrame && endWaiting > 0)
        --endWaiting;
    entry.kind = RoutineEntry::Kind::Frame;
    if (entry.host)
    {
        auto& list = entry.host->routines;
        list.erase(std::remove(list.begin(), list.end(), &entry), list.end());
        entry.host = nullptr;
    }
    if (entry.routine.frame)
        entry.routine.frame->entry = nullptr;
    entry.routine = Routine();
    entry.condition = nullptr;
    entry.operation.reset();
    if (running > 0)
        --running;
    ++holes;
    // Comes last: outside a pass the sweep may free this very entry, so callers must not touch it
    // after Release returns.
    CompactIfSparse();
}

void RoutineScheduler::CompactIfSparse()
{
    // With four routines, the first to end leaves 3 running and 1 hole and nothing moves; the
    // second makes it 2 and 2, and the list is swept.
    if (holes > 0 && holes >= running) Compact();
}

void RoutineScheduler::Compact()
{
    // Resume walks by index with a raw pointer in hand, so a sweep during its pass would shift or
    // free what it is reading; it asks again once the pass ends.
    if (holes == 0 || iterating > 0) return;
    holes = 0;
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const auto& e) { return !e || e->stopped; }),
                  entries.end());
}

void RoutineScheduler::Step(RoutineEntry& entry)
{
    if (entry.kind == RoutineEntry::Kind::FixedStep && fixedWaiting > 0)
        --fixedWaiting;
    if (entry.kind == RoutineEntry::Kind::EndOfFrame && endWaiting > 0)
        --endWaiting;
    entry.kind = RoutineEntry::Kind::Frame;
    entry.condition = nullptr;
    entry.operation.reset();

    bool alive = false;
    entry.running = true;
    ++iterating;
    Routine keep = entry.routine; // the body may stop this entry and drop its routine
    try
    {
        alive = keep.MoveNext();
    }
    catch (const std::exception& e)
    {
        Fail("Routine on ", entry, " ended by an exception: ", e.what());
        alive = false;
    }
    catch (...)
    {
        Fail("Routine on ", entry, " ended by an unknown exception", "");
        alive = false;
    }
    --iterating;
    entry.running = false;
    if (!alive || entry.stopped)
    {
        Release(entry);
        return;
    }
    Park(entry);
}

// Reads the routine's wait and parks the entry on it, stamped with the frame and phase of the suspension.
void RoutineScheduler::Park(RoutineEntry& entry)
{
    const Wait* current = entry.routine.CurrentWait();
    if (!current)
    {
        entry.kind = RoutineEntry::Kind::Frame;
        return;
    }
    entry.frameStamp = time.FrameCount();
    entry.stepStamp = time.FixedStepCount();
    entry.phaseStamp = currentPhase;
    std::visit(
        [&](const auto& w)
        {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, WaitNextFrame> || std::is_same_v<W, Routine>)
                entry.kind = RoutineEntry::Kind::Frame;
            else if constexpr (std::is_same_v<W, WaitSeconds>)
            {
                entry.kind = RoutineEntry::Kind::Seconds;
                // A negative delay counts as zero; at frame time 10.0, a wait of 1.5 seconds sets
                // the deadline to 11.5.
                entry.deadline = time.FrameTime() + std::max(0.0, w.seconds);
            }
            else if constexpr (std::is_same_v<W, WaitUnscaledSeconds>)
            {
                entry.kind = RoutineEntry::Kind::Unscaled;
                entry.deadline = time.UnscaledTime() + std::max(0.0, w.seconds);
            }
            else if constexpr (std::is_same_v<W, WaitUntil>)
            {
                entry.kind = RoutineEntry::Kind::Until;
                // Points into the routine's current wait instead of copying it, so Step clears it
                // before the body moves on.
                entry.condition = &w.condition;
            }
            else if constexpr (std::is_same_v<W, WaitWhile>)
            {
                entry.kind = RoutineEntry::Kind::While;
                entry.condition = &w.condition;
            }
            else if constexpr (std::is_same_v<W, WaitFixedStep>)
            {
                entry.kind = RoutineEntry::Kind::FixedStep;
                ++fixedWaiting;
            }
            else if constexpr (std::is_same_v<W, WaitEndOfFrame>)
            {
                entry.kind = RoutineEntry::Kind::EndOfFrame;
                ++endWaiting;
            }
            else if constexpr (std::is_same_v<W, std::shared_ptr<AsyncOperation>>)
            {
                entry.kind = w ? RoutineEntry::Kind::Async : RoutineEntry::Kind::Frame;
                entry.operation = w;
            }
        },
        current->value);
}

bool RoutineScheduler::Ready(RoutineEntry& entry, RoutinePhase phase)
{
    using Kind = RoutineEntry::Kind;
    const bool laterFrame = time.FrameCount() > entry.frameStamp;
    switch (phase)
    {
    case RoutinePhase::FixedStep:
        // A routine that suspends during step 7 is stamped 7 and goes on in step 8, even if both
        // fall in one frame.
        return entry.kind == Kind::FixedStep && time.FixedStepCount() > entry.stepStamp;
    case RoutinePhase::EndOfFrame:
        // Suspended earlier in the same frame, the routine resumes at this frame's end; suspended
        // in the end-of-frame phase itself, it waits for the next frame. The comparison needs the
        // FramePhase values to stay in frame order.
        return entry.kind == Kind::EndOfFrame && (laterFrame || entry.phaseStamp < FramePhase::EndOfFrame);
    case RoutinePhase::Frame:
        break;
    }
    // Holds for timed waits as well: zero seconds asked for in frame 100 end in frame 101 at the
    // earliest.
    if (!laterFrame)
        return false;
    switch (entry.kind)
    {
    case Kind::Frame:
        return true;
    case Kind::Seconds:
        return time.FrameTime() >= entry.deadline;
    case Kind::Unscaled:
        return time.UnscaledTime() >= entry.deadline;
    case Kind::Until:
    case Kind::While:
    {
        bool holds = false;
        try
        {
            // An empty condition counts as false, so an Until wait on it does not end, while a
            // While wait ends in the next frame's pass.
            holds = entry.condition && *entry.condition && (*entry.condition)();
        }
        catch (const std::exception& e)
        {
            // Logged before Release, which clears the host whose type name goes into the message.
            Fail("Routine condition on ", entry, " threw: ", e.what());
            Release(entry);
            return false;
        }
        catch (...)
        {
            Fail("Routine condition on ", entry, " threw an unknown exception", "");
            Release(entry);
            return false;
        }
        return entry.kind == Kind::Until ? holds : !holds;
    }
    case Kind::Async:
        return entry.operation && entry.operation->IsDone();
    case Kind::FixedStep:
    case Kind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::Fail(const char* lead, RoutineEntry& entry, const char* what, const char* message)
{
    Log::Error(std::string(lead) + (entry.host ? entry.host->TypeName() : "?") + what + message);
}

// Fixed steps are left out of the frame and phase stamp test, since several can run in one frame;
// Ready tells them apart by step count.
void RoutineScheduler::Resume(RoutinePhase phase, FramePhase framePhase)
{
    currentPhase = framePhase;
    if (phase == RoutinePhase::FixedStep && fixedWaiting == 0)
        return;
    if (phase == RoutinePhase::EndOfFrame && endWaiting == 0)
        return;
    ++iterating;
    // Fixed up front, so entries appended by bodies during this pass are not visited in it.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i)
    {
        RoutineEntry* entry = entries[i].get();
        if (!entry || entry->stopped || entry->running)
            continue;
        // Routines started in this phase are stamped with it and wait for the next pass.
        if (entry->frameStamp == time.FrameCount() && entry->phaseStamp == framePhase &&
            phase != RoutinePhase::FixedStep)
            continue;
        // A wait condition can stop routines, this one included, so the mark is read again after
        // Ready.
        if (Ready(*entry, phase) && !entry->stopped)
            Step(*entry);
    }
    --iterating;
    CompactIfSparse();
}

} // namespace engine
