#pragma once

#include "engine/host/HostValue.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine
{

/// The class that owns the host's static "currentActivity" field: the engine's player inside the host app.
inline constexpr std::string_view HOST_PLAYER_CLASS = "silk.engine.HostPlayer";
/// The static field of the player class that holds the current activity.
inline constexpr std::string_view CURRENT_ACTIVITY_FIELD = "currentActivity";

/// A class of the host application, bound by name.
struct HostClassRef
{
    /// The class's full name.
    std::string name;
};

/// An object that lives inside the host application (the current activity).
struct HostObjectRef
{
    /// The name of the object's class.
    std::string className;
    /// The host's id of the object.
    std::string id;
};

/// An answer the host sends to the game: a method with one text argument, called on the scene object of
/// that exact name.
struct HostAnswer
{
    /// The name of the target object.
    std::string object;
    /// The method to call.
    std::string method;
    /// Its one text argument.
    std::string text;
};

/// What the engine offers a host: answering the game, and asking the app to quit.
class HostSite
{
public:
    virtual ~HostSite() = default;
    /// Sends an answer; it arrives at the start of the next frame, never inside the current call.
    virtual void SendAnswer(HostAnswer answer) = 0;
    /// Sends an answer once this many real seconds have passed (at the earliest in the next frame).
    virtual void SendAnswerAfterSeconds(HostAnswer answer, double seconds) = 0;
    /// Sends an answer this many frames from now (at least one).
    virtual void SendAnswerAfterFrames(HostAnswer answer, int frames) = 0;
    /// Ends the application in an orderly way after the current frame.
    virtual void RequestQuit() = 0;
};

/// The host application the game runs in, as the bridge sees it: classes found by name, static methods
/// called by name, methods called on the current activity. The phone's host is replaced here by a desktop
/// stand-in or a scripted host for tests; all of them are driven from the main thread.
class IHost
{
public:
    virtual ~IHost() = default;

    /// Connects the host to the engine; called once when it is installed.
    virtual void Attach(HostSite& site) = 0;
    /// Binds a class by name. Throws HostClassNotFound when there is none, HostError for other failures.
    virtual HostClassRef FindClass(std::string_view name) = 0;
    /// A static object field of a bound class; empty when the field holds nothing.
    virtual std::optional<HostObjectRef> GetStaticObject(const HostClassRef& owner,
                                                         std::string_view field) = 0;
    /// Calls a static method by name and gives its result of the requested type. Throws HostError.
    virtual HostValue CallStatic(const HostClassRef& owner, std::string_view method, const HostArgs& args,
                                 HostType returns) = 0;
    /// Calls a method of a host object by name. Throws HostError.
    virtual HostValue CallMethod(const HostObjectRef& target, std::string_view method, const HostArgs& args,
                                 HostType returns) = 0;
    /// Whether the device has a network connection.
    virtual bool NetworkReachable() const = 0;
};

} // namespace engine
