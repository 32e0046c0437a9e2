/*
 * Carries traffic both ways between the game and its host. Outgoing calls pass through Call, which
 * fits the result to the requested type and records success or failure in the counts, the log and
 * the call list. Incoming answers wait in queue or delayed, both guarded by queueLock, until the
 * world's Deliveries hook runs Deliver, which hands each to the receivers on the object it names.
 * A host is made on first use unless one was installed.
 */
#include "engine/host/HostService.h"

#include "engine/host/ScriptedHost.h"
#include "engine/host/HostAnswerReceiver.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine
{

HostService::HostService(World& world) : world(world)
{
    // The hook captures this, so the destructor has to remove it before the service goes away.
    hookId = world.AddHook(WorldHook::Deliveries, [this] { Deliver(); });
}

HostService::~HostService()
{
    world.RemoveHook(hookId);
    FlushLog();
}

HostService& HostService::Of(World& world)
{
    return world.Service<HostService>();
}

void HostService::Install(std::unique_ptr<IHost> newHost)
{
    host = std::move(newHost);
    // Attached after the old host is replaced, so answers can flow back here. Installing null is
    // allowed: the next use of Host() makes a default one.
    if (host) host->Attach(*this);
}

IHost& HostService::Host()
{
    if (!host) Install(defaultHostMaker ? defaultHostMaker(world) : std::make_unique<ScriptedHost>());
    return *host;
}

HostClassRef HostService::FindClass(std::string_view name)
{
    return Host().FindClass(name);
}

std::optional<HostObjectRef> HostService::CurrentActivity()
{
    HostClassRef player;
    try
    {
        player = Host().FindClass(HOST_PLAYER_CLASS);
    }
    catch (const HostClassNotFound&)
    {
        // A host without the player class simply has no activity. Other host errors pass through
        // to the caller.
        return std::nullopt;
    }
    return Host().GetStaticObject(player, CURRENT_ACTIVITY_FIELD);
}

template <class CallHost> HostValue HostService::Call(HostCallRecord record, HostType returns, CallHost&& call)
{
    try
    {
        // The call and the fitting both run inside the try, so an answer of the wrong type is
        // recorded as a failed call too.
        HostValue result = FitHostResult(call(), record.method, returns);
        record.result = result;
        Record(std::move(record));
        return result;
    }
    catch (const HostError& e)
    {
        record.error = e.what();
        Record(std::move(record));
        // Rethrown as it was, so recording does not change what the caller catches.
        throw;
    }
}

HostValue HostService::CallStatic(const HostClassRef& owner, std::string_view method, const HostArgs& args,
                                  HostType returns)
{
    return Call({owner.name, false, std::string(method), args, {}, {}}, returns,
                [&] { return Host().CallStatic(owner, method, args, returns); });
}

HostValue HostService::CallMethod(const HostObjectRef& target, std::string_view method, const HostArgs& args,
                                  HostType returns)
{
    return Call({target.className, true, std::string(method), args, {}, {}}, returns,
                [&] { return Host().CallMethod(target, method, args, returns); });
}

bool HostService::NetworkReachable()
{
    return Host().NetworkReachable();
}

void HostService::Record(HostCallRecord record)
{
    if (auto count = callCounts.find(record.method); count != callCounts.end())
        ++count->second;
    else
        callCounts.emplace(record.method, 1);
    if (log)
    {
        Json line = Json::object();
        line["class"] = record.className;
        line["activity"] = record.activity;
        line["method"] = record.method;
        line["args"] = HostArgsToJson(record.args);
        line["result"] = HostValueToJson(record.result);
        if (!record.error.empty()) line["error"] = record.error;
        *log << DumpCompact(line) << '\n';
        CheckLog();
    }
    // Pushed last because the move empties the record, which the count and the log line above
    // still read.
    calls.Push(std::move(record));
}

int64_t HostService::CallCount(std::string_view method) const
{
    auto count = callCounts.find(method);
    return count == callCounts.end() ? 0 : count->second;
}

const HostCallRecord* HostService::LastCall(std::string_view method) const
{
    // Searches from the newest call back. The result points into the kept calls, so do not hold it
    // across further calls or ClearCalls.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

void HostService::ClearCalls()
{
    calls.Clear();
    callCounts.clear();
}

bool HostService::OpenLog(const std::filesystem::path& file, std::string* error)
{
    auto stream = std::make_unique<std::ofstream>(file, std::ios::binary | std::ios::trunc);
    // The new stream is tested before anything is replaced, so a failed open leaves the current
    // log in use.
    if (!*stream)
    {
        if (error) *error = "cannot write " + file.string();
        return false;
    }
    // Must come before logPath changes: a write failure found by this flush belongs to the old
    // file and is reported under its name.
    FlushLog();
    log = std::move(stream);
    logPath = file;
    logWriteFailed = false;
    return true;
}

void HostService::FlushLog()
{
    if (!log) return;
    log->flush();
    CheckLog();
}

void HostService::CheckLog()
{
    // Said once; the stream stays failed, so the lines after it are lost too and the run reports it at quit.
    if (logWriteFailed || *log) return;
    logWriteFailed = true;
    Log::Error("Host log: cannot write " + logPath.string());
}

void HostService::RequestQuit()
{
    world.RequestQuit();
}

void HostService::Post(HostAnswer answer)
{
    std::lock_guard<std::mutex> guard(queueLock);
    queue.push_back(std::move(answer));
}

void HostService::PostAfterSeconds(HostAnswer answer, double seconds)
{
    // A negative, infinite or NaN delay becomes 0, which means the next frame.
    const double wait = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    std::lock_guard<std::mutex> guard(queueLock);
    Delayed entry;
    entry.answer = std::move(answer);
    entry.dueTime = world.GetTime().UnscaledTime() + wait;
    // Never the frame that is running: the earliest is the next one.
    entry.dueFrame = world.GetTime().FrameCount() + 1;
    entry.order = nextOrder++;
    delayed.push_back(std::move(entry));
}

void HostService::PostAfterFrames(HostAnswer answer, int frames)
{
    std::lock_guard<std::mutex> guard(queueLock);
    Delayed entry;
    entry.answer = std::move(answer);
    // Zero makes the time test pass at once, leaving the frame number to decide. Asked for at
    // frame 10, a delay of 3 is due at frame 13 and a delay of 0 at frame 11.
    entry.dueTime = 0;
    entry.dueFrame = world.GetTime().FrameCount() + std::max(1, frames);
    entry.order = nextOrder++;
    delayed.push_back(std::move(entry));
}

size_t HostService::PendingAnswers() const
{
    std::lock_guard<std::mutex> guard(queueLock);
    // Answers that Deliver has already taken out are no longer counted, even if they have not been
    // dispatched yet.
    return queue.size() + delayed.size();
}

void HostService::Deliver()
{
    // The swap below hands this buffer to queue, so leftovers here would be queued again.
    delivering.clear();
    {
        std::lock_guard<std::mutex> guard(queueLock);
        // Swapping lets the two buffers trade storage and keeps the lock short. The lock ends
        // before Dispatch, since a receiver may post an answer and std::mutex cannot be locked
        // twice by one thread. Posted answers go ahead of the delayed ones that fall due in the
        // same frame.
        delivering.swap(queue);
        if (!delayed.empty())
        {
            const double now = world.GetTime().UnscaledTime();
            const int64_t frame = world.GetTime().FrameCount();
            auto due = [&](const Delayed& entry) { return frame >= entry.dueFrame && now >= entry.dueTime; };
            // Due answers arrive in the order they were sent: sorted by it below, so the split need not
            // keep the order (and, unlike a stable one, needs no buffer each frame).
            auto firstKept = std::partition(delayed.begin(), delayed.end(), due);
            std::sort(delayed.begin(), firstKept,
                      [](const Delayed& a, const Delayed& b) { return a.order < b.order; });
            for (auto it = delayed.begin(); it != firstKept; ++it)
                delivering.push_back(std::move(it->answer));
            delayed.erase(delayed.begin(), firstKept);
        }
    }
    // Answers sent while these run wait for the next frame.
    for (const HostAnswer& answer : delivering)
        Dispatch(answer);
    delivering.clear();
}

void HostService::Dispatch(const HostAnswer& answer)
{
    GameObject* target = nullptr;
    // The first match is kept when several objects share the name; inactive objects and those
    // about to be destroyed are passed over.
    world.ForEachObject(
        [&](GameObject& object)
        {
            if (!target && object.ActiveInHierarchy() && !object.IsDestroyRequested() &&
                object.Name() == answer.object)
                target = &object;
        },
        false);
    if (!target)
    {
        Log::Warning("Host answer " + answer.method + " dropped: no object named '" + answer.object + "'");
        return;
    }
    bool handled = false;
    // By index: a receiver may add components to its object.
    const auto& components = target->Components();
    // The size is read again each round, so a receiver added during the loop gets this answer as
    // well.
    for (size_t i = 0; i < components.size(); ++i)
    {
        auto* receiver = dynamic_cast<HostAnswerReceiver*>(components[i].get());
        if (!receiver) continue;
        try
        {
            // The call stands left of the || so that it runs even when an earlier receiver has
            // already handled the answer.
            handled = receiver->ReceiveHostAnswer(answer.method, answer.text) || handled;
        }
        catch (const std::exception& e)
        {
            // A receiver that threw did have the method, so the failure is logged without the "no
            // receiver" warning, and the remaining receivers still get their turn.
            handled = true;
            Log::Error("Host answer " + answer.method + " on '" + answer.object + "' failed: " + e.what());
        }
    }
    if (!handled)
        Log::Warning("Host answer " + answer.method + " dropped: '" + answer.object +
                     "' has no receiver for it");
}

} // namespace engine
