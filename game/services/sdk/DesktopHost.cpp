/*
 * Answers the game's host calls by method name from the loaded settings, and records ad, event,
 * toast and page requests in lists. Answer handles the methods with special behaviour first and
 * passes the rest to Lookup, which picks a settings map by the wanted return type. Results that
 * come later, such as the game configuration and ad outcomes, go through the HostSite as messages
 * to a named object. A static initializer registers a factory for the default host, while
 * InstallDesktopHost puts in one built from a given file.
 */
#include "game/services/sdk/DesktopHost.h"

#include "engine/host/HostError.h"
#include "engine/host/HostService.h"
#include "engine/json/Json.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

namespace Oru
{

using engine::HostArgs;
using engine::HostType;
using engine::HostValue;

namespace
{
// TextArg returns a reference, so its fallback has to be an object that outlives the call.
const std::string EMPTY;

// A missing argument reads as empty text, so the branches in Answer need no count check of their
// own.
const std::string& TextArg(const HostArgs& args, size_t index)
{
    return index < args.size() ? args[index].AsText() : EMPTY;
}

// Scans the map in key order and compares in place, so a string_view key needs no temporary
// string. The pointer refers into the map, and null means no entry, which lets callers tell a
// stored false or 0 from an absent key.
template <class Map> auto FindIn(const Map& map, std::string_view key) -> const typename Map::mapped_type*
{
    for (const auto& [name, value] : map)
        if (name == key) return &value;
    return nullptr;
}
} // namespace

DesktopHost::DesktopHost(DesktopHostConfig config, std::filesystem::path baseDir)
    : StandInHost(ACTIVITY_CLASS), config(std::move(config)), baseDir(std::move(baseDir))
{
}

// The first matching name wins, so a `texts` entry called "getChannel" is not consulted: the fixed
// branch has already returned config.channel. These fixed branches ignore `returns`; only the
// final Lookup uses it.
HostValue DesktopHost::Answer(const engine::HostCallView& call, HostType returns)
{
    const std::string_view method = call.method;
    const HostArgs& args = call.args;
    engine::HostSite* site = Site();
    // Identity and channel.
    if (method == "getChannel") return HostValue(config.channel);
    if (method == "getAppid") return HostValue(config.appId);
    if (method == "getLsn") return HostValue(config.lsn);
    if (method == "getBuyUserId") return HostValue(config.buyUserId);

    // Online parameters and configuration.
    if (method == "initGameConfig")
    {
        // A delayFrames of 0 or less is raised to 1, so the answer is not requested for the
        // current frame. Without a site the request goes unanswered.
        if (site)
            site->SendAnswerAfterFrames(
                {std::string(CORE_OBJECT), "GetGameConfigCallBack", config.gameConfig.result},
                std::max(1, config.gameConfig.delayFrames));
        return {};
    }
    if (method == "getConfigValue")
    {
        const std::string* value = FindIn(config.params, TextArg(args, 0));
        return HostValue(value ? *value : EMPTY);
    }
    if (method == "getCustomSwitch")
    {
        const std::string* value = FindIn(config.switches, TextArg(args, 0));
        return HostValue(value ? *value : EMPTY);
    }
    if (method == "getConfigTolvaneValue")
    {
        const std::string* value = FindIn(config.tolvane, TextArg(args, 0));
        return HostValue(value ? *value : EMPTY);
    }
    if (method == "getAssetsFileData") return HostValue(ReadAsset(TextArg(args, 0)));
    if (method == "getNetState") return HostValue(int32_t{config.network ? 1 : 0});
    if (method == "setSceneName")
    {
        sceneName = TextArg(args, 0);
        return {};
    }
    if (method == "d")
    {
        debugLines.Push({TextArg(args, 0), TextArg(args, 1)});
        return {};
    }

    // Ads.
    if (method == "isAdReady")
    {
        const bool* ready = FindIn(config.ads.ready, TextArg(args, 0));
        return HostValue(ready ? *ready : config.ads.readyByDefault);
    }
    if (method == "isAdBeOpenInLevel") return HostValue(config.ads.levelGate);
    if (method == "openAd")
    {
        OpenAd(TextArg(args, 0));
        return {};
    }
    if (method == "openYsAd")
    {
        // Unlike openAd, this only records the position: no start notice or outcome follows.
        openedAds.Push(TextArg(args, 0));
        return {};
    }
    if (method == "closeAd")
    {
        closedAds.Push(TextArg(args, 0));
        return {};
    }
    if (method == "getBannerHeight") return HostValue(int32_t{config.ads.bannerHeight});
    if (method == "getNativeData")
    {
        const std::string* data = FindIn(config.ads.nativeData, TextArg(args, 0));
        return HostValue(data ? *data : EMPTY);
    }
    if (method == "isAdTypeExist")
    {
        // The flag is looked up under the method's own name, not the ad type passed in, so one
        // setting covers all types. It is handled here because an absent entry must give true, not
        // Lookup's default.
        const bool* exists = FindIn(config.flags, method);
        return HostValue(exists ? *exists : true);
    }
    if (method == "showMsgAD")
    {
        messageAds.Push({TextArg(args, 0), TextArg(args, 1)});
        // Message ads skip the start notice and the `silent` list that OpenAd applies. The site is
        // tested here because SendOutcome uses it unchecked.
        if (site) SendOutcome(TextArg(args, 0), "MsgCallBack");
        return {};
    }
    if (method == "closeMSGAD")
    {
        closedAds.Push(TextArg(args, 0));
        return {};
    }
    if (method == "setHideAdFlag")
    {
        // Only a Bool true as first argument sets the flag; a missing argument or another type
        // clears it.
        hideAdFlag = !args.empty() && args[0].Type() == HostType::Bool && args[0].AsBool();
        return {};
    }
    if (method == "getHideAdFlag") return HostValue(int32_t{hideAdFlag ? 1 : 0});
    if (method == "openAutoPos" || method == "closeAutoPos") return {};

    // Statistics, in their three forms: an id, an id and a label, an id and attributes.
    if (method == "TJCustomEvent")
    {
        StatEvent event;
        event.id = TextArg(args, 0);
        // With an id alone, the label branch runs and TextArg leaves the label empty.
        if (args.size() > 1 && args[1].Type() == HostType::Map)
            event.attributes = args[1].AsMap();
        else
            event.label = TextArg(args, 1);
        events.Push(std::move(event));
        return {};
    }

    // Tools and the store.
    if (method == "applicationExit")
    {
        exitRequested = true;
        if (site) site->RequestQuit();
        return {};
    }
    if (method == "showToast")
    {
        toasts.Push(TextArg(args, 0));
        return {};
    }
    if (method == "shockPhone" || method == "shockPhoneTime")
    {
        ++vibrations;
        return {};
    }
    if (method == "isSupportExit") return HostValue(config.supportExit);
    if (method == "isMoreGameBtn") return HostValue(config.moreGame);
    // There is no return here, so a page opener is recorded and still gets its configured result
    // from Lookup. openAd, openYsAd and openAutoPos returned earlier and do not reach this list.
    if (engine::StartsWith(method, "open") || method == "showZqDebugDialog") openedPages.Push(std::string(method));

    return Lookup(method, returns);
}

// Finds the method in the map for its return type; a name listed under another type is not seen.
// For example, a `flags` entry is ignored when the caller wants text, and the type's default is
// returned.
HostValue DesktopHost::Lookup(std::string_view method, HostType returns) const
{
    switch (returns)
    {
    case HostType::Text:
        if (const std::string* text = FindIn(config.texts, method)) return HostValue(*text);
        break;
    case HostType::Bool:
        if (const bool* flag = FindIn(config.flags, method)) return HostValue(*flag);
        break;
    case HostType::Int32:
    case HostType::Int64:
        if (const int* number = FindIn(config.numbers, method)) return HostValue(int32_t{*number});
        break;
    default:
        break;
    }
    return HostValue::DefaultOf(returns);
}

// The opening is recorded before the early return, so a silent position such as "banner" still
// shows up in OpenedAds although nothing is sent. Otherwise the start notice is sent first and the
// outcome is scheduled after it.
void DesktopHost::OpenAd(const std::string& position)
{
    openedAds.Push(position);
    engine::HostSite* site = Site();
    if (!site ||
        std::find(config.ads.silent.begin(), config.ads.silent.end(), position) != config.ads.silent.end())
        return;
    if (config.ads.sendStart) site->SendAnswer({std::string(AD_OBJECT), "AdStart", "true#" + position});
    SendOutcome(position, "VideoCallBack");
}

// Callers must have checked that Site() is not null. The same message shape serves video and
// message ads; `method` names the callback that receives it.
void DesktopHost::SendOutcome(const std::string& position, const std::string& method)
{
    const int* result = FindIn(config.ads.results, position);
    const int* playAgain = FindIn(config.ads.playAgain, position);
    engine::HostSite* site = Site();
    // Counted before use, so the first showing gets sid "desktop-1". Video and message ads share
    // the counter, which keeps each sid distinct within this host.
    ++adShowings;
    engine::Json param = engine::Json::object();
    param["palatformName"] = "desktop";
    param["msg"] = "";
    param["adName"] = position;
    param["adPos"] = position;
    param["adType"] = "video";
    param["adSourceType"] = "";
    param["adResult"] = result ? *result : config.ads.resultByDefault;
    param["code"] = 0;
    param["ecpm"] = 0;
    param["isPlayAgain"] = playAgain ? *playAgain : 1;
    param["rewardStatus"] = 0;
    param["tradeId"] = "";
    param["sid"] = "desktop-" + std::to_string(adShowings);
    param["openType"] = "desktop";
    param["status"] = 0;
    engine::HostAnswer answer{std::string(AD_OBJECT), method, engine::DumpCompact(param)};
    // A positive frame count takes precedence over seconds. With the built-in settings,
    // delayFrames is 0 and the outcome is scheduled 1.0 second later.
    if (config.ads.delayFrames > 0)
        site->SendAnswerAfterFrames(std::move(answer), config.ads.delayFrames);
    else
        site->SendAnswerAfterSeconds(std::move(answer), config.ads.delaySeconds);
}

// `name` is a key of assetFiles, not a path. An unlisted name and a file that cannot be opened
// both give empty text, so the caller cannot tell them from an empty file.
std::string DesktopHost::ReadAsset(const std::string& name) const
{
    const std::string* relative = FindIn(config.assetFiles, name);
    if (!relative) return "";
    std::ifstream in(baseDir / *relative, std::ios::binary);
    if (!in) return "";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void InstallDesktopHost(engine::HostService& service, const std::filesystem::path& configFile)
{
    // Loading comes first, so an exception leaves before Install is called.
    DesktopHostConfig config = LoadDesktopHostConfig(configFile);
    service.Install(std::make_unique<DesktopHost>(std::move(config), configFile.parent_path()));
}

namespace
{
// The stand-in a world's host service installs on first use, until the app or a test installs another:
// configured from the content folder's host settings, or the built-in ones when there is no such file.
std::unique_ptr<engine::IHost> MakeDefaultDesktopHost(engine::World& world)
{
    const std::filesystem::path file = world.ContentDir() / "host" / "desktop.json";
    std::error_code error;
    // An empty content folder is ruled out because the path would then be relative to the working
    // directory. The error_code overload turns a failed file check into false, giving the built-in
    // settings, but a file that exists and fails to parse still throws.
    if (!world.ContentDir().empty() && std::filesystem::is_regular_file(file, error))
        return std::make_unique<DesktopHost>(LoadDesktopHostConfig(file), file.parent_path());
    // A named default settings object: g++ 12 misreads the defaulted argument's strings as unset.
    DesktopHostConfig defaults;
    return std::make_unique<DesktopHost>(std::move(defaults));
}

// The comma expression registers the factory during static initialization and yields true just to
// give the constant a value.
[[maybe_unused]] const bool DEFAULT_HOST_REGISTERED = (engine::HostService::SetDefaultHost(&MakeDefaultDesktopHost), true);
} // namespace

} // namespace Oru
