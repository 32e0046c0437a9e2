/*
 * Keeps a list of periodic tasks and moves it on by one beat per InitTimer call. Entries are
 * shared pointers, so a Task the caller still holds outlives its removal from the list. The other
 * methods reach the list through taskList(), which looks it up in the current single-instance
 * store on each call.
 */
#include "game/services/sdk/Extend/TimerTask.h"

#include "engine/scene/SingleInstances.h"

#include <algorithm>
#include <cstdint>

namespace Oru::Extend
{

namespace
{
struct TaskListSlot
{
    std::vector<std::shared_ptr<Task>> tasks;
};
} // namespace

std::vector<std::shared_ptr<Task>>& TimerTask::taskList()
{
    return engine::SingleInstances::Current().State<TaskListSlot>().tasks;
}

std::shared_ptr<Task> TimerTask::AddTask(int golableTime, std::function<void(int)> endFunc,
                                         std::string target, int rTimes)
{
    auto task = std::make_shared<Task>();
    task->golableTime = golableTime;
    task->endFunc = std::move(endFunc);
    task->target = std::move(target);
    task->isRecycle = rTimes == -1;
    task->rTimes = rTimes;
    AddTask(task);
    return task;
}

void TimerTask::AddTask(std::shared_ptr<Task> task)
{
    if (task) taskList().push_back(std::move(task));
}

void TimerTask::RemoveTask(const std::shared_ptr<Task>& task)
{
    auto& tasks = taskList();
    if (auto found = std::find(tasks.begin(), tasks.end(), task); found != tasks.end()) tasks.erase(found);
}

void TimerTask::RemoveTaskByTarget(const std::string& target)
{
    auto& tasks = taskList();
    for (size_t i = tasks.size(); i > 0; --i)
    {
        if (tasks[i - 1]->target == target)
        {
            tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i - 1));
            return;
        }
    }
}

bool TimerTask::HaveTargetTask(const std::string& target)
{
    const auto& tasks = taskList();
    return std::any_of(tasks.begin(), tasks.end(), [&](const auto& task) { return task->target == target; });
}

void TimerTask::InitTimer()
{
    auto& tasks = taskList();
    for (size_t i = tasks.size(); i > 0; --i)
    {
        // A callback may have removed other tasks: skip positions past the end.
        if (i - 1 >= tasks.size()) continue;
        // This copy keeps the task and its running callback alive when the callback erases its own
        // list entry.
        std::shared_ptr<Task> task = tasks[i - 1];
        // The bound keeps the signed count from overflowing.
        if (!task->pauseFlag && task->cTime < INT32_MAX) ++task->cTime;
        if (task->cTime < task->golableTime) continue;
        if (task->isRecycle)
        {
            // Reset before the call, so a value the callback writes to cTime is kept.
            task->cTime = 0;
            if (task->endFunc) task->endFunc(-1);
        }
        else if (task->rTimes <= 0)
        {
            // A spent task leaves one full period after its last callback, and HaveTargetTask
            // still finds it until then.
            RemoveTask(task);
        }
        else
        {
            // Lowered before the call: with golableTime 3 and rTimes 2 the callback gets 1 on beat
            // 3 and 0 on beat 6, and the task is removed on beat 9.
            --task->rTimes;
            task->cTime = 0;
            if (task->endFunc) task->endFunc(task->rTimes);
        }
    }
}

} // namespace Oru::Extend
