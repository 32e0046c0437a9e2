#pragma once

#include "engine/host/IHost.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// One call as a stand-in host sees it, static or on the activity alike.
struct HostCallView
{
    /// Whether it went to the activity (else to a static method).
    bool activity = false;
    /// The bound class for static calls, the activity's class otherwise.
    std::string_view className;
    /// The method.
    std::string_view method;
    /// The arguments.
    const HostArgs& args;
};

/// The part every host that stands in for the phone's host application shares: the player class and the
/// classes on offer are found by name (any other name is not found), the player class holds the activity
/// when there is one, and static and activity calls go to one answering function whose result is fitted to
/// the type the caller asked for.
class StandInHost : public IHost
{
public:
    /// Keeps the engine's side for answers and the quit, then runs OnAttached.
    void Attach(HostSite& site) final;
    /// The player class and the classes on offer; any other name is not found.
    HostClassRef FindClass(std::string_view name) final;
    /// The player class's current activity, when there is one.
    std::optional<HostObjectRef> GetStaticObject(const HostClassRef& owner, std::string_view field) final;
    /// Answers a static call through Answer.
    HostValue CallStatic(const HostClassRef& owner, std::string_view method, const HostArgs& args,
                         HostType returns) final;
    /// Answers an activity call the same way as a static one.
    HostValue CallMethod(const HostObjectRef& target, std::string_view method, const HostArgs& args,
                         HostType returns) final;

protected:
    /// A stand-in whose activity object has this class name.
    explicit StandInHost(std::string_view activityClass) : activityClass(activityClass) {}

    /// The engine's side, or null before the host is installed.
    HostSite* Site() const { return site; }

    /// The classes on offer besides the player class, by full name.
    virtual const std::vector<std::string>& OfferedClasses() const = 0;
    /// Whether the player class holds an activity.
    virtual bool HasActivity() const = 0;
    /// Called before a class is looked up; may throw HostError to make the lookup fail. Nothing by default.
    virtual void BeforeClassLookup(std::string_view name) { (void)name; }
    /// Called once the engine's side is known. Nothing by default.
    virtual void OnAttached() {}
    /// Answers one call; the result is fitted to `returns` afterwards. Throws HostError.
    virtual HostValue Answer(const HostCallView& call, HostType returns) = 0;

private:
    std::string_view activityClass;
    HostSite* site = nullptr;
};

} // namespace engine
