#pragma once

#include "engine/routine/FramePhase.h"
#include "engine/routine/Routine.h"

#include <memory>
#include <vector>

namespace engine
{

class Time;

/// Where in the frame routines are resumed.
enum class RoutinePhase
{
    /// Inside a fixed step, after the simulation.
    FixedStep,
    /// After the per-frame updates.
    Frame,
    /// After the late updates.
    EndOfFrame,
};

/// Runs the routines of one world. Routines are resumed in the order they were started; a routine started
/// in a phase is not resumed again in that phase. An ended routine leaves a hole in the list that a pass
/// skips; the holes are swept out together once they are as many as the routines still running, so ending
/// routines one by one costs no walk of the whole list each.
class RoutineScheduler
{
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Starts a routine on a host; the first step runs before this returns. Refused (empty handle, warning)
    /// when the host is not active in the hierarchy or is being destroyed.
    RoutineHandle Start(Component& host, Routine routine);
    /// Stops a routine; a routine that is running right now finishes its current step and never resumes.
    void Stop(const RoutineHandle& handle);
    /// Stops every routine hosted by a component.
    void StopAll(Component& host);
    /// Resumes the routines waiting on this phase whose wait is over.
    void Resume(RoutinePhase phase, FramePhase framePhase);
    /// Tells the scheduler which frame phase runs now (suspensions are stamped with it).
    void SetFramePhase(FramePhase phase) { currentPhase = phase; }
    /// Number of running routines.
    size_t Count() const { return running; }
    /// Stops and forgets every routine (world teardown).
    void Clear();

private:
    void Step(RoutineEntry& entry);
    void Park(RoutineEntry& entry);
    void Release(RoutineEntry& entry);
    bool Ready(RoutineEntry& entry, RoutinePhase phase);
    static void Fail(const char* lead, RoutineEntry& entry, const char* what, const char* message);
    // Sweeps the holes out, keeping the start order; only when no pass walks the list.
    void Compact();
    // Sweeps when the holes have grown to the running routines' number (amortised: each sweep is paid
    // for by as many releases).
    void CompactIfSparse();

    const Time& time;
    std::vector<std::unique_ptr<RoutineEntry>> entries;
    size_t running = 0;
    size_t holes = 0; // ended entries still in the list
    size_t fixedWaiting = 0;
    size_t endWaiting = 0;
    FramePhase currentPhase = FramePhase::Idle;
    int iterating = 0;
    std::vector<RoutineEntry*> stopList; // StopAll's list, kept for its capacity
    bool stopping = false;
};

} // namespace engine
