#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Oru::Extend
{

/// One entry of the once-a-second timer list.
struct Task
{
    /// Period in heartbeats (seconds).
    int golableTime = 0;
    /// Called at the end of each period with the repeat count still allowed (-1 for a task that repeats for
    /// ever).
    std::function<void(int)> endFunc;
    /// Owner key for removal.
    std::string target = "";
    /// Whether the task repeats for ever (made with a repeat count of -1).
    bool isRecycle = false;
    /// Repeat count still allowed.
    int rTimes = 0;
    /// Heartbeats counted in this period.
    int cTime = 0;
    /// A paused task does not count.
    bool pauseFlag = false;
};

/// The SDK layer's timer list, beaten once a second by the core facade. The list belongs to the current world
/// (kept with its single instances).
class TimerTask
{
public:
    /// Adds a task of `golableTime` heartbeats that runs `rTimes` times (-1: for ever); returns it.
    static std::shared_ptr<Task> AddTask(int golableTime, std::function<void(int)> endFunc,
                                         std::string target, int rTimes);
    /// Adds a task made by the caller (null is ignored).
    static void AddTask(std::shared_ptr<Task> task);
    /// Removes that task.
    static void RemoveTask(const std::shared_ptr<Task>& task);
    /// Removes the last task (nearest the end of the list) with this owner key; one task per call.
    static void RemoveTaskByTarget(const std::string& target);
    /// Whether any task has this owner key.
    static bool HaveTargetTask(const std::string& target);
    /// One heartbeat: walks the list from the last task to the first, so a callback may remove its own task.
    static void InitTimer();
    /// The list, first task first.
    static std::vector<std::shared_ptr<Task>>& taskList();
};

} // namespace Oru::Extend
