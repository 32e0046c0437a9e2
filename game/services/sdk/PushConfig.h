#pragma once

#include "engine/fields/Fields.h"

#include <string>
#include <vector>

namespace Oru
{

/// The publisher's game configuration texts.
struct GameConfig
{
    /// Ad flag.
    std::string tolvane_ad_flag = "";
    /// Configuration.
    std::string config = "";
    /// Cash-out settings.
    std::string cash = "";
    /// Late configuration.
    std::string late_config = "";
    /// Level configuration.
    std::string level_config = "";

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("tolvane_ad_flag", tolvane_ad_flag);
        v("config", config);
        v("cash", cash);
        v("late_config", late_config);
        v("level_config", level_config);
    }
};

/// One promoted item of the publisher's push configuration.
struct PushListItem
{
    /// The game's introduction.
    std::string gameIntroduce = "";
    /// The promoted app's id.
    std::string pushAppID = "";
    /// Extra data.
    std::string extraData = "";
    /// Where it opens.
    std::string openPath = "";
    /// Icon address.
    std::string icon = "";
    /// Rating.
    std::string gameStar = "";
    /// Package list.
    std::string plist = "";
    /// The game's name.
    std::string gameName = "";
    /// Parameter.
    std::string param = "";
    /// Promotion image address.
    std::string pushImage = "";
    /// Extra text.
    std::string extra = "";
    /// Item id.
    std::string id = "";
    /// How it opens.
    std::string open = "";
    /// Where it is placed.
    std::string placement = "";

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("gameIntroduce", gameIntroduce);
        v("pushAppID", pushAppID);
        v("extraData", extraData);
        v("openPath", openPath);
        v("icon", icon);
        v("gameStar", gameStar);
        v("plist", plist);
        v("gameName", gameName);
        v("param", param);
        v("pushImage", pushImage);
        v("extra", extra);
        v("id", id);
        v("open", open);
        v("placement", placement);
    }
};

/// The publisher's push configuration.
struct PushConfig
{
    /// The game configuration.
    GameConfig gameConfig;
    /// Splash items.
    std::vector<PushListItem> splashList;
    /// More-games items.
    std::vector<PushListItem> moregameList;
    /// Interstitial timing items.
    std::vector<PushListItem> plaquetimesList;
    /// Fun-game items.
    std::vector<PushListItem> fungameList;
    /// More-group items.
    std::vector<PushListItem> moregroupList;
    /// Hot-game items.
    std::vector<PushListItem> hotgameList;
    /// Banner items.
    std::vector<PushListItem> bannerList;
    /// Interstitial items.
    std::vector<PushListItem> plaqueList;
    /// Icon items.
    std::vector<PushListItem> iconList;
    /// Top items.
    std::vector<PushListItem> topList;
    /// Group-page items.
    std::vector<PushListItem> grouppageList;
    /// Bottom items.
    std::vector<PushListItem> bottomList;
    /// Video items.
    std::vector<PushListItem> videoList;
    /// Project status.
    std::string projectStatus = "";
    /// Interstitial rate.
    std::string plaqueRate = "";
    /// Project version.
    std::string projectVer = "";

    /// Declared fields.
    template <class V> void Fields(V& v)
    {
        v("gameConfig", gameConfig);
        v("splashList", splashList);
        v("moregameList", moregameList);
        v("plaquetimesList", plaquetimesList);
        v("fungameList", fungameList);
        v("moregroupList", moregroupList);
        v("hotgameList", hotgameList);
        v("bannerList", bannerList);
        v("plaqueList", plaqueList);
        v("iconList", iconList);
        v("topList", topList);
        v("grouppageList", grouppageList);
        v("bottomList", bottomList);
        v("videoList", videoList);
        v("projectStatus", projectStatus);
        v("plaqueRate", plaqueRate);
        v("projectVer", projectVer);
    }
};

} // namespace Oru
