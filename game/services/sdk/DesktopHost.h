#pragma once

#include "engine/host/RecentList.h"
#include "engine/host/StandInHost.h"
#include "game/services/sdk/DesktopHostConfig.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{
class HostService;
}

namespace Oru
{

/// The desktop stand-in for the phone's host application and its publisher SDK: the sales channel and ids,
/// the online parameters and switches, files packed with the app, ads by position with their outcomes after
/// a real-time delay, statistics events, toasts, vibration, the exit and store pages, from DesktopHostConfig.
/// Every class in the settings and the activity offer every method; a method the stand-in does not know
/// answers "", false or 0. What it was asked to do is kept for tests and tools, the most recent
/// MAX_RECORDED entries of each list.
class DesktopHost : public engine::StandInHost
{
public:
    /// The class of the desktop activity object.
    static constexpr std::string_view ACTIVITY_CLASS = "silk.engine.DesktopActivity";
    /// The object that receives the core answers.
    static constexpr std::string_view CORE_OBJECT = "CoreManager";
    /// The object that receives the ad answers.
    static constexpr std::string_view AD_OBJECT = "ADManager";
    /// How many entries each record list keeps (debug lines, events, toasts, pages, ads).
    static constexpr size_t MAX_RECORDED = engine::RecentList<std::string>::DEFAULT_LIMIT;

    /// One statistics event the game sent.
    struct StatEvent
    {
        /// The event id.
        std::string id;
        /// The label of the two-text form, else "".
        std::string label;
        /// The attributes of the map form, else empty.
        engine::HostMap attributes;
    };

    /// A host with these settings; asset files are looked up relative to baseDir.
    explicit DesktopHost(DesktopHostConfig config = {}, std::filesystem::path baseDir = {});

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
    const engine::RecentList<StatEvent>& Events() const { return events; }
    /// The toasts shown, in order.
    const engine::RecentList<std::string>& Toasts() const { return toasts; }
    /// How many vibrations were asked for.
    int Vibrations() const { return vibrations; }
    /// The host debug lines (tag, text), in order.
    const engine::RecentList<std::pair<std::string, std::string>>& DebugLines() const { return debugLines; }
    /// The scene name the game last reported.
    const std::string& SceneName() const { return sceneName; }
    /// The page openers called (by method name), in order.
    const engine::RecentList<std::string>& OpenedPages() const { return openedPages; }
    /// The ad positions opened, in order.
    const engine::RecentList<std::string>& OpenedAds() const { return openedAds; }
    /// The ad positions closed, in order.
    const engine::RecentList<std::string>& ClosedAds() const { return closedAds; }
    /// The message ads shown (position, rectangle description), in order.
    const engine::RecentList<std::pair<std::string, std::string>>& MessageAds() const { return messageAds; }
    /// Whether the game asked the host to end the application.
    bool ExitRequested() const { return exitRequested; }

private:
    const std::vector<std::string>& OfferedClasses() const override { return config.classes; }
    bool HasActivity() const override { return config.activity; }
    engine::HostValue Answer(const engine::HostCallView& call, engine::HostType returns) override;
    engine::HostValue Lookup(std::string_view method, engine::HostType returns) const;
    void OpenAd(const std::string& position);
    void SendOutcome(const std::string& position, const std::string& method);
    std::string ReadAsset(const std::string& name) const;

    DesktopHostConfig config;
    std::filesystem::path baseDir;
    engine::RecentList<StatEvent> events;
    engine::RecentList<std::string> toasts;
    int vibrations = 0;
    engine::RecentList<std::pair<std::string, std::string>> debugLines;
    std::string sceneName;
    engine::RecentList<std::string> openedPages;
    engine::RecentList<std::string> openedAds;
    engine::RecentList<std::string> closedAds;
    engine::RecentList<std::pair<std::string, std::string>> messageAds;
    bool hideAdFlag = false;
    bool exitRequested = false;
    int64_t adShowings = 0;
};

/// Installs the desktop stand-in configured from a file (asset files relative to its folder). Throws
/// ContentError naming the file (and the field) when it is missing or wrong; the current host is then kept.
void InstallDesktopHost(engine::HostService& service, const std::filesystem::path& configFile);

} // namespace Oru
