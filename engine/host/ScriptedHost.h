#pragma once

#include "engine/host/StandInHost.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// A host for tests: which classes exist and whether there is an activity, a responder or a fixed result
/// per method, failures injected per method or per class lookup, and answers posted by hand. Methods
/// without a responder answer "", false or 0.
class ScriptedHost : public StandInHost
{
public:
    /// Answers one call: gets the arguments, gives the result (its type must be the one the caller asks for).
    using Responder = std::function<HostValue(const HostArgs& args)>;

    /// The class of the scripted activity object.
    static constexpr std::string_view ACTIVITY_CLASS = "silk.engine.ScriptedActivity";

    /// One call the host received.
    struct Call
    {
        /// Whether it went to the activity (else to a static method).
        bool activity = false;
        /// The bound class for static calls, the activity's class otherwise.
        std::string className;
        /// The method.
        std::string method;
        /// The arguments.
        HostArgs args;
    };

    /// A host offering these classes, with or without an activity.
    explicit ScriptedHost(std::vector<std::string> classes = {}, bool activity = true);

    /// Replaces the classes on offer.
    void SetClasses(std::vector<std::string> names) { classes = std::move(names); }
    /// Sets whether the player class holds an activity.
    void SetActivity(bool present) { activity = present; }
    /// Makes the lookup of this class fail with another error than "not found".
    void FailClassLookup(std::string name, std::string message)
    {
        classFailures[std::move(name)] = std::move(message);
    }
    /// Answers calls of this method with the responder (on classes and the activity alike).
    void On(std::string method, Responder responder) { responders[std::move(method)] = std::move(responder); }
    /// Answers calls of this method with a fixed result.
    void Returns(std::string method, HostValue result);
    /// Makes calls of this method fail with the message: the next `times` calls, or all of them with -1.
    void Fail(std::string method, std::string message, int times = -1);
    /// Sets whether the device has a network connection.
    void SetNetworkReachable(bool reachable) { network = reachable; }

    /// Sends an answer for the next frame (held until the host is installed).
    void Post(HostAnswer answer);
    /// Sends an answer after this many real seconds.
    void PostAfterSeconds(HostAnswer answer, double seconds);
    /// Sends an answer after this many frames.
    void PostAfterFrames(HostAnswer answer, int frames);
    /// Asks the app to quit.
    void RequestQuit();

    /// Every call received, in order.
    const std::vector<Call>& Calls() const { return calls; }
    /// How many calls of that method were received.
    int Count(std::string_view method) const;
    /// The last call of that method, or null.
    const Call* Last(std::string_view method) const;

    /// Whether the network is on.
    bool NetworkReachable() const override { return network; }

private:
    struct Failure
    {
        std::string message;
        int remaining = -1;
    };
    struct Held
    {
        HostAnswer answer;
        double seconds = 0;
        int frames = 0;
    };

    const std::vector<std::string>& OfferedClasses() const override { return classes; }
    bool HasActivity() const override { return activity; }
    void BeforeClassLookup(std::string_view name) override;
    void OnAttached() override;
    HostValue Answer(const HostCallView& call, HostType returns) override;
    void Send(Held held);

    std::vector<std::string> classes;
    bool activity = true;
    bool network = true;
    std::map<std::string, std::string, std::less<>> classFailures;
    std::map<std::string, Responder, std::less<>> responders;
    std::map<std::string, Failure, std::less<>> failures;
    std::vector<Call> calls;
    std::vector<Held> held;
};

} // namespace engine
