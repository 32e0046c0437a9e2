#include "engine/host/ScriptedHost.h"

#include "engine/host/DesktopHost.h"
#include "engine/host/HostError.h"

#include <algorithm>

namespace engine
{

ScriptedHost::ScriptedHost(std::vector<std::string> classes, bool activity)
    : classes(std::move(classes)), activity(activity)
{
}

void ScriptedHost::Returns(std::string method, HostValue result)
{
    On(std::move(method), [result](const HostArgs&) { return result; });
}

void ScriptedHost::Fail(std::string method, std::string message, int times)
{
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
    if (site) site->RequestQuit();
}

void ScriptedHost::Send(Held answer)
{
    if (!site)
    {
        held.push_back(std::move(answer));
        return;
    }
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

const ScriptedHost::Call* ScriptedHost::Last(std::string_view method) const
{
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->method == method) return &*it;
    return nullptr;
}

void ScriptedHost::Attach(HostSite& newSite)
{
    site = &newSite;
    std::vector<Held> waiting;
    waiting.swap(held);
    for (Held& answer : waiting)
        Send(std::move(answer));
}

HostClassRef ScriptedHost::FindClass(std::string_view name)
{
    if (auto failure = classFailures.find(name); failure != classFailures.end())
        throw HostError(failure->second);
    if (name == HOST_PLAYER_CLASS) return {std::string(name)};
    for (const std::string& offered : classes)
        if (offered == name) return {offered};
    throw HostClassNotFound(std::string(name));
}

std::optional<HostObjectRef> ScriptedHost::GetStaticObject(const HostClassRef& owner, std::string_view field)
{
    if (owner.name == HOST_PLAYER_CLASS && field == CURRENT_ACTIVITY_FIELD && activity)
        return HostObjectRef{std::string(ACTIVITY_CLASS), "activity"};
    return std::nullopt;
}

HostValue ScriptedHost::CallStatic(const HostClassRef& owner, std::string_view method, const HostArgs& args,
                                   HostType returns)
{
    return Run({false, owner.name, std::string(method), args}, returns);
}

HostValue ScriptedHost::CallMethod(const HostObjectRef& target, std::string_view method, const HostArgs& args,
                                   HostType returns)
{
    return Run({true, target.className, std::string(method), args}, returns);
}

HostValue ScriptedHost::Run(Call call, HostType returns)
{
    const std::string method = call.method;
    // Kept apart from the record: a responder may make further calls, which grow the record.
    const HostArgs args = call.args;
    calls.push_back(std::move(call));
    if (auto failure = failures.find(method); failure != failures.end() && failure->second.remaining != 0)
    {
        const std::string message = failure->second.message;
        if (failure->second.remaining > 0) --failure->second.remaining;
        throw HostError(message);
    }
    if (auto responder = responders.find(method); responder != responders.end())
    {
        // Copied first: a responder may replace itself.
        Responder respond = responder->second;
        return FitHostResult(respond(args), method, returns);
    }
    return HostValue::DefaultOf(returns);
}

} // namespace engine
