#pragma once

#include <string_view>

/// The publisher template's process-wide state. Here it holds the sales channel: the host's channel id is
/// mapped once at start-up to a channel kind that decides the banner rules, and the id "common" turns on
/// the ad bypass under which every rewarded ad is granted at once.
class GlobalDate
{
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

    /// The template's state for one run of the game (one world): set when first used, kept across scene
    /// reloads.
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
    };

    /// The state of the current run.
    static State& Current();

    /// Maps the host's channel id (case-sensitive) to the channel kind; an id the table does not name
    /// falls back to CSJ.
    static void SetGameChannel(std::string_view channel);
    /// Whether the channel is OPPO.
    static bool IsOPPOChannel() { return Current().gameChannel == Channel::OPPO; }
};
