#pragma once

#include "engine/scene/Component.h"
#include "engine/text/DateTime.h"

#include <string>
#include <string_view>

/// The publisher template's process-wide state. Its main job here is the sales channel: the host's channel
/// id is mapped once at start-up to a channel kind that decides the banner rules and the settings buttons,
/// and the id "common" turns on the ad bypass under which every rewarded ad is granted at once. The state
/// lives for one run of the game (one world) and is kept across scene reloads; the component itself holds
/// nothing.
class GlobalDate : public engine::Component
{
    SILK_TYPE(GlobalDate)

public:
    /// Sales channel kinds.
    enum class Channel
    {
        VIVO = 0,
        OPPO = 1,
        OPPOQV = 2,
        XiaoMi = 3,
        HuaWei = 4,
        MeiZu = 5,
        Ad4399 = 6,
        CSJ = 7,
        XINGTU = 8,
        OverSea = 9,
        Common = 10,
    };

    /// The template's game state; nothing in the game changes it.
    enum class GameState
    {
        NONE = 0,
        MENU = 1,
        PLAY = 2,
        SHOP = 3,
        SETTING = 4,
        POPUP = 5,
        SUCCESS = 6,
        FAIL = 7,
    };

    /// The template's state for one run of the game.
    struct State
    {
        /// The sales channel kind.
        Channel gameChannel = Channel::CSJ;
        /// The ad bypass of the "common" channel; never cleared again during the run.
        bool isCommon = false;
        /// A second ad bypass; nothing sets it.
        bool isSucai = false;
        /// The banner has been opened once.
        bool isOpenBanner = false;
        /// The template's game state.
        GameState gameState = GameState::NONE;
        /// Whether the interface is visible.
        bool ShowUI = true;
        /// Toggled by the GM panel; nothing reads it.
        bool noAd = true;
        /// When the tips panel was last due (set at first use and by the game-menu report).
        engine::DateTime OpenTipsPanelTime;
        /// When the like panel was last due (set at first use and by the game-menu report).
        engine::DateTime OpenLikePanelTime;
        /// When the state was first used.
        engine::DateTime startGameTime;
        /// The template's tutorial flag.
        bool startTutorail = false;
        /// The template's channel text; the game keeps the kind in gameChannel.
        std::string channel;
        /// The template's pause between ad clicks, in seconds.
        float onclickAdTime = 1.5f;
        /// The template's home selection.
        int homeSelect = -1;
        /// The template's free-trial count.
        int home_mfzs_num = 5;
        /// The template's retry-list reset flag.
        bool resetRadnomTryList = true;
    };

    /// The state of the current run (its dates set from the world's clock on first use).
    static State& Current();

    /// Maps the host's channel id (case-sensitive) to the channel kind; an id the table does not name
    /// falls back to CSJ. "common" also turns the ad bypass on for the rest of the run.
    static void SetGameChannel(std::string_view channel);
    /// Whether the channel is OPPO.
    static bool IsOPPOChannel() { return Current().gameChannel == Channel::OPPO; }

    /// The inner text of the child of "root" named `key` in the host's packed "CustomConfig.xml"; "" when
    /// the file, the element or the key is missing or the text is not XML.
    static std::string getCustomConfigXmlByKey(const std::string& key);

    /// Whether the pointer (the first touch as it begins, or the held left button) lies over an interface
    /// element; false without an interface.
    static bool isMousePositionOverUI();
    /// Whether the pointer, seen through the interface camera, lies inside any 2D collider. The engine has
    /// no 2D colliders, so this is always false.
    static bool isMousePositionOver2DCollider();
    /// Sets the global audio volume to full.
    static void Sound();

    /// The template tutorial flag.
    static bool GetStartTutorail() { return Current().startTutorail; }
    /// Sets the template tutorial flag.
    static void SetStartTutorail(bool value) { Current().startTutorail = value; }

    /// The template's stored level ("Level").
    static int Level();
    /// Stores the template's level and flushes.
    static void SetLevel(int value);
    /// The template's stored arena level ("ArenaLevel").
    static int ArenaLevel();
    /// Stores the template's arena level and flushes.
    static void SetArenaLevel(int value);
};
