/*
 * Plays a host from a script: each call is recorded, then met by an armed failure, a responder or
 * the default of the requested type, in that order. Answers posted by hand go through Send, which
 * forwards them to the attached site or holds them until OnAttached sends them on.
 */
#include "engine/host/ScriptedHost.h"

#include "engine/host/HostError.h"

#include <algorithm>

namespace engine
{

ScriptedHost::ScriptedHost(std::vector<std::string> classes, bool activity)
    : StandInHost(ACTIVITY_CLASS), classes(std::move(classes)), activity(activity)
{
}

void ScriptedHost::Returns(std::string method, HostValue result)
{
    On(std::move(method), [result](const HostArgs&) { return result; });
}

void ScriptedHost::Fail(std::string method, std::string message, int times)
{
    // Arming a method again replaces both its message and its count; a count of 0 lets calls
    // through.
    failures[std::move(method)] = Failure{std::move(message), times};
}

void ScriptedHost::Post(HostAnswer answer)
{
    Send({std::move(answer), -1, 0});
}

void ScriptedHost::PostAfterSeconds(HostAnswer answer, double seconds)
{
    Send({std::move(answer), seconds, 0});
}

void ScriptedHost::PostAfterFrames(HostAnswer answer, int frames)
{
    Send({std::move(answer), -1, frames});
}

void ScriptedHost::RequestQuit()
{
    // Without a site the request is dropped, not held as an answer would be.
    if (HostSite* site = Site()) site->RequestQuit();
}

void ScriptedHost::Send(Held answer)
{
    HostSite* site = Site();
    if (!site)
    {
        held.push_back(std::move(answer));
        return;
    }
    // Frames are tested first, then seconds. Zero seconds still takes the timed path, so -1 is
    // what marks an answer without a delay in seconds.
    if (answer.frames > 0)
        site->SendAnswerAfterFrames(std::move(answer.answer), answer.frames);
    else if (answer.seconds >= 0)
        site->SendAnswerAfterSeconds(std::move(answer.answer), answer.seconds);
    else
        site->SendAnswer(std::move(answer.answer));
}

int ScriptedHost::Count(std::string_view method) const
{
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const Call& call) { return call.method == method; }));
}

// The pointer leads into the growing record, so use it before the host receives another call.
const ScriptedHost::Call* ScriptedHost::Last(std::string_view method) const
{
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

void ScriptedHost::OnAttached()
{
    std::vector<Held> waiting;
    // Emptied first, so the loop walks a list that Send cannot append to.
    waiting.swap(held);
    for (Held& answer : waiting)
        Send(std::move(answer));
}

void ScriptedHost::BeforeClassLookup(std::string_view name)
{
    if (auto failure = classFailures.find(name); failure != classFailures.end())
        throw HostError(failure->second);
}

HostValue ScriptedHost::Answer(const HostCallView& view, HostType returns)
{
    const std::string method(view.method);
    // Kept apart from the record: a responder may make further calls, which grow the record.
    const HostArgs args = view.args;
    // Recorded before a failure can throw, so Count and Last include failed calls.
    calls.push_back({view.activity, std::string(view.className), method, args});
    if (auto failure = failures.find(method); failure != failures.end() && failure->second.remaining != 0)
    {
        const std::string message = failure->second.message;
        // With times = 2 the count goes 2, 1, 0: two calls throw and the third moves on to the
        // responder. A negative count is left alone and fails every call.
        if (failure->second.remaining > 0) --failure->second.remaining;
        throw HostError(message);
    }
    if (auto responder = responders.find(method); responder != responders.end())
    {
        // Copied first: a responder may replace itself.
        Responder respond = responder->second;
        return respond(args);
    }
    return HostValue::DefaultOf(returns);
}

} // namespace engine
