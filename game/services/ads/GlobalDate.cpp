/*
 * Turns a channel name into the Channel value and the isCommon flag that ad code reads from one
 * State held by SdkStatics; readers see a new channel only once SetGameChannel has run.
 */
#include "game/services/ads/GlobalDate.h"

#include "engine/log/Log.h"
#include "game/services/sdk/Extend/SdkStatics.h"

GlobalDate::State& GlobalDate::Current()
{
    return Oru::Extend::SdkStatics::Current().Get<State>();
}

void GlobalDate::SetGameChannel(std::string_view channel)
{
    State& state = Current();
    Channel& gameChannel = state.gameChannel;
    // The three substring tests come before the exact names, so "google_vivo" becomes VIVO, not
    // OverSea. The names below must match whole: "huaweiqv" gives HuaWei, while "huawei2" falls
    // through to CSJ.
    if (channel.find("vivo") != std::string_view::npos)
    {
        gameChannel = Channel::VIVO;
        engine::Log::Error("渠道标识 包含vivo");
    }
    else if (channel.find("oppo") != std::string_view::npos)
    {
        gameChannel = Channel::OPPO;
        engine::Log::Error("渠道标识 包含oppo");
    }
    else if (channel.find("google") != std::string_view::npos)
        gameChannel = Channel::OverSea;
    else if (channel == "ad4399")
        gameChannel = Channel::Ad4399;
    else if (channel == "huawei" || channel == "huaweiqv")
        gameChannel = Channel::HuaWei;
    else if (channel == "xingtu")
        gameChannel = Channel::XINGTU;
    else if (channel == "xiaomi" || channel == "xiaomiqx" || channel == "xiaomijq")
        gameChannel = Channel::XiaoMi;
    else if (channel == "meizu")
        gameChannel = Channel::MeiZu;
    else if (channel == "common")
    {
        gameChannel = Channel::Common;
        state.isCommon = true;
    }
    else
        gameChannel = Channel::CSJ;
}
