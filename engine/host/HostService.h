#pragma once

#include "engine/host/HostError.h"
#include "engine/host/HostValue.h"
#include "engine/host/IHost.h"
#include "engine/host/RecentList.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class World;

/// One call the game made to the host, as recorded.
struct HostCallRecord
{
    /// The bound class for static calls, the activity's class for activity calls.
    std::string className;
    /// Whether the call went to the current activity.
    bool activity = false;
    /// The host method.
    std::string method;
    /// The arguments in order.
    HostArgs args;
    /// The result (none for calls without result or failed calls).
    HostValue result;
    /// The host's failure message; empty when the call succeeded.
    std::string error;
};

/// The bridge between the game and its host application, one per world: it carries the game's calls to the
/// installed host (recording each one, and writing it to the host log when one is open), and it delivers
/// the host's answers at the start of a frame (phase 1) on the main thread, to the scene object of the
/// answer's exact name. Until a host is installed, the first use installs the default host: the one the game
/// registers with SetDefaultHost, else a scripted host that offers nothing and answers "", false or 0.
class HostService : private HostSite
{
public:
    /// How many recent calls Calls() keeps; older ones are still counted and logged.
    static constexpr size_t MAX_RECORDED_CALLS = RecentList<HostCallRecord>::DEFAULT_LIMIT;
    /// Makes the host a world uses until another is installed.
    using DefaultHostMaker = std::unique_ptr<IHost> (*)(World& world);

    /// Sets the maker of the default host for every world from now on (the game registers its stand-in
    /// while the program starts); null goes back to the scripted host.
    static void SetDefaultHost(DefaultHostMaker maker) { defaultHostMaker = maker; }

    /// The world service constructor: hooks the answer delivery into phase 1.
    explicit HostService(World& world);
    ~HostService() override;
    HostService(const HostService&) = delete;
    HostService& operator=(const HostService&) = delete;

    /// The host service of a world.
    static HostService& Of(World& world);

    /// Installs a host in place of the current one; answers already queued stay queued.
    void Install(std::unique_ptr<IHost> newHost);
    /// The installed host (the default host on first use).
    IHost& Host();
    /// The installed host as a given type, or null (no host yet, or another type).
    template <class T> T* HostAs() { return dynamic_cast<T*>(host.get()); }

    /// Binds a host class by name. Throws HostClassNotFound when there is none, HostError otherwise.
    HostClassRef FindClass(std::string_view name);
    /// The host's current activity (the player class's static "currentActivity"); empty when it is absent.
    std::optional<HostObjectRef> CurrentActivity();
    /// Calls a static host method by name; the result has the requested type. Host failures propagate.
    HostValue CallStatic(const HostClassRef& owner, std::string_view method, const HostArgs& args = {},
                         HostType returns = HostType::None);
    /// Calls a method of a host object (the activity) by name. Host failures propagate.
    HostValue CallMethod(const HostObjectRef& target, std::string_view method, const HostArgs& args = {},
                         HostType returns = HostType::None);
    /// Whether the device has a network connection.
    bool NetworkReachable();

    /// Queues an answer for the start of the next frame. Safe from any thread.
    void Post(HostAnswer answer);
    /// Queues an answer to arrive once this many real (unscaled) seconds have passed, in a later frame.
    void PostAfterSeconds(HostAnswer answer, double seconds);
    /// Queues an answer to arrive this many frames from now (at least the next one).
    void PostAfterFrames(HostAnswer answer, int frames);
    /// How many answers wait for delivery (delayed ones included).
    size_t PendingAnswers() const;

    /// The recent calls, oldest first.
    const RecentList<HostCallRecord>& Calls() const { return calls; }
    /// How many calls of that method were made (failed ones included), since the last ClearCalls.
    int64_t CallCount(std::string_view method) const;
    /// The most recent recorded call of that method, or null.
    const HostCallRecord* LastCall(std::string_view method) const;
    /// Forgets the recorded calls and counts.
    void ClearCalls();

    /// Writes every later call to this file, one JSON object a line; false with a message when it cannot
    /// be opened.
    bool OpenLog(const std::filesystem::path& file, std::string* error = nullptr);
    /// Pushes what was written to the host log to its file.
    void FlushLog();
    /// Whether a host log is open.
    bool LogOpen() const { return log != nullptr; }
    /// Whether some of the host log could not be written (a full disk, a device that takes nothing).
    bool LogWriteFailed() const { return logWriteFailed; }
    /// The file the host log goes to, empty when none was opened.
    const std::filesystem::path& LogPath() const { return logPath; }

private:
    struct Delayed
    {
        HostAnswer answer;
        double dueTime = 0;
        int64_t dueFrame = 0;
        uint64_t order = 0;
    };

    // HostSite
    void SendAnswer(HostAnswer answer) override { Post(std::move(answer)); }
    void SendAnswerAfterSeconds(HostAnswer answer, double seconds) override
    {
        PostAfterSeconds(std::move(answer), seconds);
    }
    void SendAnswerAfterFrames(HostAnswer answer, int frames) override
    {
        PostAfterFrames(std::move(answer), frames);
    }
    void RequestQuit() override;

    template <class CallHost> HostValue Call(HostCallRecord record, HostType returns, CallHost&& call);
    void Record(HostCallRecord record);
    void Deliver();
    void Dispatch(const HostAnswer& answer);
    void CheckLog();

    World& world;
    int hookId = 0;
    std::unique_ptr<IHost> host;

    mutable std::mutex queueLock;
    std::vector<HostAnswer> queue;
    std::vector<HostAnswer> delivering;
    std::vector<Delayed> delayed;
    uint64_t nextOrder = 0;

    RecentList<HostCallRecord> calls;
    std::map<std::string, int64_t, std::less<>> callCounts;
    std::unique_ptr<std::ofstream> log;
    std::filesystem::path logPath;
    bool logWriteFailed = false;

    static inline DefaultHostMaker defaultHostMaker = nullptr;
};

} // namespace engine
