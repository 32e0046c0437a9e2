/*
 * Answers host calls by comparing the method name with a chain of known names, replying from the
 * settings or noting the request, and falls back to tables keyed by method name. Static and
 * activity calls take the same path: Handle produces a value, then FitHostResult matches it to the
 * type the caller asked for. Calls with a later outcome, such as openAd, return at once and send
 * their answer through the site kept by Attach. Without a site no answer is sent, though ad
 * openings are still noted.
 */
#include "engine/host/DesktopHost.h"

#include "engine/host/HostError.h"
#include "engine/json/Json.h"
#include "engine/text/Strings.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine
{

namespace
{
// TextArg returns a reference, so its fallback has to outlive the call; a local string would
// dangle.
const std::string EMPTY;

const std::string& TextArg(const HostArgs& args, size_t index)
{
    // A missing argument reads as EMPTY, so the handlers below can ask for an index without
    // checking how many arguments came.
    return index < args.size() ? args[index].AsText() : EMPTY;
}

template <class Map> auto FindIn(const Map& map, std::string_view key) -> const typename Map::mapped_type*
{
    // Compares names one by one, so a string_view key needs no temporary string. The result points
    // into the map and is null when the name is absent, which lets callers tell a missing entry
    // from one holding false or 0.
    for (const auto& [name, value] : map)
        if (name == key) return &value;
    return nullptr;
}
} // namespace

HostValue FitHostResult(HostValue value, std::string_view method, HostType returns)
{
    // Tested before the type comparison, so a caller that wants nothing never gets a signature
    // error, whatever the method answered.
    if (returns == HostType::None) return {};
    if (value.Type() == returns) return value;
    if (returns == HostType::Int32 && value.Type() == HostType::Int64)
    {
        // Narrowing saturates instead of wrapping: 3000000000 asked for as 32 bits comes back as
        // 2147483647.
        const int64_t wide = value.AsInt64();
        const int64_t low = std::numeric_limits<int32_t>::min();
        const int64_t high = std::numeric_limits<int32_t>::max();
        return HostValue(static_cast<int32_t>(std::clamp(wide, low, high)));
    }
    // Widening loses nothing. Lookup relies on this, since it answers an Int64 request with a
    // 32-bit value.
    if (returns == HostType::Int64 && value.Type() == HostType::Int32) return HostValue(value.AsInt64());
    throw HostError("wrong signature: " + std::string(method) + " returns " + HostTypeName(value.Type()) +
                    ", not " + HostTypeName(returns));
}

DesktopHost::DesktopHost(DesktopHostConfig config, std::filesystem::path baseDir)
    : config(std::move(config)), baseDir(std::move(baseDir))
{
}

void DesktopHost::Attach(HostSite& newSite)
{
    // Not owned: the site must outlive this host or be replaced by another Attach before the next
    // answer is sent.
    site = &newSite;
}

HostClassRef DesktopHost::FindClass(std::string_view name)
{
    // The player class is found even when the settings do not list it; the other names must match
    // an entry of config.classes exactly.
    if (name == HOST_PLAYER_CLASS) return {std::string(name)};
    for (const std::string& offered : config.classes)
        if (offered == name) return {offered};
    throw HostClassNotFound(std::string(name));
}

std::optional<HostObjectRef> DesktopHost::GetStaticObject(const HostClassRef& owner, std::string_view field)
{
    // With config.activity off the class can still be found but has no current activity, so
    // callers must cope with the empty result.
    if (owner.name == HOST_PLAYER_CLASS && field == CURRENT_ACTIVITY_FIELD && config.activity)
        return HostObjectRef{std::string(ACTIVITY_CLASS), "activity"};
    return std::nullopt;
}

HostValue DesktopHost::CallStatic(const HostClassRef&, std::string_view method, const HostArgs& args,
                                  HostType returns)
{
    return FitHostResult(Handle(method, args, returns), method, returns);
}

HostValue DesktopHost::CallMethod(const HostObjectRef&, std::string_view method, const HostArgs& args,
                                  HostType returns)
{
    return FitHostResult(Handle(method, args, returns), method, returns);
}

// The first matching name wins, so exact names must stay above the prefix test near the end. The
// requested type matters just for the final Lookup; the named branches answer in their own type
// and leave any mismatch to FitHostResult.
HostValue DesktopHost::Handle(std::string_view method, const HostArgs& args, HostType returns)
{
    // Identity and channel.
    if (method == "getChannel") return HostValue(config.channel);
    if (method == "getAppid") return HostValue(config.appId);
    if (method == "getLsn") return HostValue(config.lsn);
    if (method == "getBuyUserId") return HostValue(config.buyUserId);

    // Online parameters and configuration.
    if (method == "initGameConfig")
    {
        // The configured result arrives as a separate answer, at least one frame later even when
        // the delay is 0 or negative.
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
        debugLines.emplace_back(TextArg(args, 0), TextArg(args, 1));
        return {};
    }

    // Ads.
    if (method == "isAdReady")
    {
        // A position without an entry takes the general default, while an explicit false keeps
        // that one position unready.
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
        // Unlike openAd, this just notes the position and sends no outcome.
        openedAds.push_back(TextArg(args, 0));
        return {};
    }
    if (method == "closeAd")
    {
        closedAds.push_back(TextArg(args, 0));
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
        // Handled here and not left to Lookup because an unset flag must answer true, whereas
        // Lookup would give the type's default.
        const bool* exists = FindIn(config.flags, method);
        return HostValue(exists ? *exists : true);
    }
    if (method == "showMsgAD")
    {
        messageAds.emplace_back(TextArg(args, 0), TextArg(args, 1));
        // Goes straight to SendOutcome, so the silent list and the AdStart answer of OpenAd do not
        // apply to message ads.
        if (site) SendOutcome(TextArg(args, 0), "MsgCallBack");
        return {};
    }
    if (method == "closeMSGAD")
    {
        closedAds.push_back(TextArg(args, 0));
        return {};
    }
    if (method == "setHideAdFlag")
    {
        // The type is checked before the value is read; a missing argument or one that is not a
        // Bool clears the flag.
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
        // The second argument's type picks the form: a map fills the attributes, anything else
        // goes through TextArg into the label, including a missing one.
        if (args.size() > 1 && args[1].Type() == HostType::Map)
            event.attributes = args[1].AsMap();
        else
            event.label = TextArg(args, 1);
        events.push_back(std::move(event));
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
        toasts.push_back(TextArg(args, 0));
        return {};
    }
    if (method == "shockPhone" || method == "shockPhoneTime")
    {
        ++vibrations;
        return {};
    }
    if (method == "isSupportExit") return HostValue(config.supportExit);
    if (method == "isMoreGameBtn") return HostValue(config.moreGame);
    // openAd, openYsAd and openAutoPos have returned by now, so they are not listed as pages. The
    // call is noted but not finished: its answer still comes from Lookup, so a page opener can be
    // given a configured result.
    if (StartsWith(method, "open") || method == "showZqDebugDialog") openedPages.emplace_back(method);

    return Lookup(method, returns);
}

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
        // Both integer widths share one table; the answer is 32-bit and FitHostResult widens it
        // when 64 bits were asked for.
        if (const int* number = FindIn(config.numbers, method)) return HostValue(int32_t{*number});
        break;
    default:
        break;
    }
    // Reached when the name is not in the table for its type, and for types that have no table.
    return HostValue::DefaultOf(returns);
}

void DesktopHost::OpenAd(const std::string& position)
{
    openedAds.push_back(position);
    // A silent position has already been noted as opened, but gets neither a start nor an outcome,
    // which imitates an ad that never reports back.
    if (!site ||
        std::find(config.ads.silent.begin(), config.ads.silent.end(), position) != config.ads.silent.end())
        return;
    // Sent ahead of the outcome; for position "shop" the text is "true#shop".
    if (config.ads.sendStart) site->SendAnswer({std::string(AD_OBJECT), "AdStart", "true#" + position});
    SendOutcome(position, "VideoCallBack");
}

// Uses site without a check, so callers must have made sure that one is attached.
void DesktopHost::SendOutcome(const std::string& position, const std::string& method)
{
    const int* result = FindIn(config.ads.results, position);
    const int* playAgain = FindIn(config.ads.playAgain, position);
    // Raised before the sid is built, so the first showing is "desktop-1" and no two showings of
    // this host share an id.
    ++adShowings;
    Json param = Json::object();
    param["palatformName"] = "desktop";
    param["msg"] = "";
    param["adName"] = position;
    param["adPos"] = position;
    param["adType"] = "video";
    param["adSourceType"] = "";
    // The result is fixed here, when the ad is shown: a SetAdResult made during the delay affects
    // the next showing, not this one.
    param["adResult"] = result ? *result : config.ads.resultByDefault;
    param["code"] = 0;
    param["ecpm"] = 0;
    param["isPlayAgain"] = playAgain ? *playAgain : 1;
    param["rewardStatus"] = 0;
    param["tradeId"] = "";
    param["sid"] = "desktop-" + std::to_string(adShowings);
    param["openType"] = "desktop";
    param["status"] = 0;
    HostAnswer answer{std::string(AD_OBJECT), method, DumpCompact(param)};
    // A positive frame delay takes precedence, and delaySeconds counts only when delayFrames is 0
    // or less.
    if (config.ads.delayFrames > 0)
        site->SendAnswerAfterFrames(std::move(answer), config.ads.delayFrames);
    else
        site->SendAnswerAfterSeconds(std::move(answer), config.ads.delaySeconds);
}

std::string DesktopHost::ReadAsset(const std::string& name) const
{
    // The name is a key into the settings, not a path. An unlisted name and a file that cannot be
    // opened give the same empty text, so the caller cannot tell them apart.
    const std::string* relative = FindIn(config.assetFiles, name);
    if (!relative) return "";
    std::ifstream in(baseDir / *relative, std::ios::binary);
    if (!in) return "";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace engine
