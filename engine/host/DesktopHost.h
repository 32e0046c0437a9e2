#pragma once

#include "engine/host/DesktopHostConfig.h"
#include "engine/host/IHost.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

/// The desktop stand-in for the phone's host application and its publisher SDK: the sales channel and ids,
/// the online parameters and switches, files packed with the app, ads by position with their outcomes after
/// a real-time delay, statistics events, toasts, vibration, the exit and store pages, from DesktopHostConfig.
/// Every class in the settings and the activity offer every method; a method the stand-in does not know
/// answers "", false or 0. What it was asked to do is kept for tests and tools.
class DesktopHost : public IHost
{
public:
    /// The class of the desktop activity object.
    static constexpr std::string_view ACTIVITY_CLASS = "silk.engine.DesktopActivity";
    /// The object that receives the core answers.
    static constexpr std::string_view CORE_OBJECT = "CoreManager";
    /// The object that receives the ad answers.
    static constexpr std::string_view AD_OBJECT = "ADManager";

    /// One statistics event the game sent.
    struct StatEvent
    {
        /// The event id.
        std::string id;
        /// The label of the two-text form, else "".
        std::string label;
        /// The attributes of the map form, else empty.
        HostMap attributes;
    };

    /// A host with these settings; asset files are looked up relative to baseDir.
    explicit DesktopHost(DesktopHostConfig config = {}, std::filesystem::path baseDir = {});

    /// Keeps the engine's side for answers and the quit.
    void Attach(HostSite& site) override;
    /// The player class and the classes on offer; any other name is not found.
    HostClassRef FindClass(std::string_view name) override;
    /// The player class's current activity, when there is one.
    std::optional<HostObjectRef> GetStaticObject(const HostClassRef& owner, std::string_view field) override;
    /// Answers a static call (see the class comment).
    HostValue CallStatic(const HostClassRef& owner, std::string_view method, const HostArgs& args,
                         HostType returns) override;
    /// Answers an activity call the same way as a static one.
    HostValue CallMethod(const HostObjectRef& target, std::string_view method, const HostArgs& args,
                         HostType returns) override;
    /// Whether the network is on.
    bool NetworkReachable() const override { return config.network; }

    /// The settings.
    const DesktopHostConfig& Config() const { return config; }
    /// Turns the network on or off.
    void SetNetworkReachable(bool reachable) { config.network = reachable; }
    /// Makes a position ready or not from now on.
    void SetAdReady(const std::string& position, bool ready) { config.ads.ready[position] = ready; }
    /// Sets the outcome of a position's later showings.
    void SetAdResult(const std::string& position, int result) { config.ads.results[position] = result; }

    /// The statistics events, in order.
    const std::vector<StatEvent>& Events() const { return events; }
    /// The toasts shown, in order.
    const std::vector<std::string>& Toasts() const { return toasts; }
    /// How many vibrations were asked for.
    int Vibrations() const { return vibrations; }
    /// The host debug lines (tag, text), in order.
    const std::vector<std::pair<std::string, std::string>>& DebugLines() const { return debugLines; }
    /// The scene name the game last reported.
    const std::string& SceneName() const { return sceneName; }
    /// The page openers called (by method name), in order.
    const std::vector<std::string>& OpenedPages() const { return openedPages; }
    /// The ad positions opened, in order.
    const std::vector<std::string>& OpenedAds() const { return openedAds; }
    /// The ad positions closed, in order.
    const std::vector<std::string>& ClosedAds() const { return closedAds; }
    /// The message ads shown (position, rectangle description), in order.
    const std::vector<std::pair<std::string, std::string>>& MessageAds() const { return messageAds; }
    /// Whether the game asked the host to end the application.
    bool ExitRequested() const { return exitRequested; }

private:
    HostValue Handle(std::string_view method, const HostArgs& args, HostType returns);
    HostValue Lookup(std::string_view method, HostType returns) const;
    void OpenAd(const std::string& position);
    void SendOutcome(const std::string& position, const std::string& method);
    std::string ReadAsset(const std::string& name) const;

    DesktopHostConfig config;
    std::filesystem::path baseDir;
    HostSite* site = nullptr;
    std::vector<StatEvent> events;
    std::vector<std::string> toasts;
    int vibrations = 0;
    std::vector<std::pair<std::string, std::string>> debugLines;
    std::string sceneName;
    std::vector<std::string> openedPages;
    std::vector<std::string> openedAds;
    std::vector<std::string> closedAds;
    std::vector<std::pair<std::string, std::string>> messageAds;
    bool hideAdFlag = false;
    bool exitRequested = false;
    int64_t adShowings = 0;
};

/// Fits a host method's answer to the type the caller asked for: the same type passes (a 64-bit integer
/// asked as 32 bits is clamped), nothing is asked gives nothing, and another type is a wrong signature
/// (HostError).
HostValue FitHostResult(HostValue value, std::string_view method, HostType returns);

} // namespace engine
