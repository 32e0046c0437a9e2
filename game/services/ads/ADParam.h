#pragma once

#include "engine/fields/Fields.h"
#include "engine/fields/RecordCodec.h"

#include <optional>
#include <string>

namespace Oru
{

/// The outcome of an ad as the game sees it.
enum class ADResult
{
    NotReady = -1,
    Success = 0,
    Failed = 1,
};

/// The splash ad's state as the host reports it.
enum class CoolSplash
{
    Show = 0,
    Error = 1,
    Close = 2,
    Loading = 3,
    OpenSuccess = 4,
    OpenFail = 5,
};

/// The reward stage of an ad outcome.
enum class ADRewardStatus
{
    NoReward = 0,
    Plaque = 1,
    Stage1 = 2,
    Stage2 = 3,
    Stage3 = 4,
};

/// The error record of an ad outcome.
struct Error
{
    /// The message.
    std::string errMsg;
    /// A code.
    std::string errCode;
    /// Another form of the code, preferred when set.
    std::string err_code;

    template <class V> void Fields(V& v)
    {
        v("errMsg", errMsg);
        v("errCode", errCode);
        v("err_code", err_code);
    }

    /// The message.
    const std::string& GetErrMsg() const { return errMsg; }
    /// The code: err_code when it is set, else errCode.
    const std::string& GetErrCode() const { return err_code.empty() ? errCode : err_code; }
    /// The record's JSON.
    std::string ToString() const { return engine::RecordToJsonText(*this); }
};

/// The host's JSON record of an ad outcome; a key missing from the answer keeps its initial value.
struct ADParam
{
    /// The ad network's name.
    std::string palatformName;
    /// A message.
    std::string msg;
    /// The position name; callbacks are looked up by it.
    std::string adName;
    /// The host's position id.
    std::string adPos;
    /// The ad type.
    std::string adType;
    /// The ad source type.
    std::string adSourceType;
    /// 0 success, 1 failure, other values not ready.
    int adResult = 1;
    /// The host's code.
    int code = 0;
    /// The price of the impression.
    int ecpm = 0;
    /// 0 asks the game to offer the ad again.
    int isPlayAgain = 1;
    /// The reward stage.
    int rewardStatus = 0;
    /// The trade id.
    std::string tradeId;
    /// The host's id of this showing.
    std::string sid;
    /// How the ad was opened.
    std::string openType;
    /// A status.
    int status = 0;
    /// The error record, when the host sent one.
    std::optional<Error> error;

    template <class V> void Fields(V& v)
    {
        v("palatformName", palatformName);
        v("msg", msg);
        v("adName", adName);
        v("adPos", adPos);
        v("adType", adType);
        v("adSourceType", adSourceType);
        v("adResult", adResult);
        v("code", code);
        v("ecpm", ecpm);
        v("isPlayAgain", isPlayAgain);
        v("rewardStatus", rewardStatus);
        v("tradeId", tradeId);
        v("sid", sid);
        v("openType", openType);
        v("status", status);
        v("error", error);
    }

    /// The position name.
    const std::string& GetPositionName() const { return adName; }
    /// The outcome: Success for 0, Failed for 1, NotReady otherwise.
    ADResult GetResult() const
    {
        if (adResult == 0) return ADResult::Success;
        if (adResult == 1) return ADResult::Failed;
        return ADResult::NotReady;
    }
    /// Whether the host asks the game to offer the ad again.
    bool GetIsPlayAgain() const { return isPlayAgain == 0; }
    /// The price of the impression.
    int GetEcpm() const { return ecpm; }
    /// The host's id of this showing.
    const std::string& GetSid() const { return sid; }
    /// The ad network's name.
    const std::string& GetAgentName() const { return palatformName; }
    /// How the ad was opened.
    const std::string& GetOpenType() const { return openType; }
    /// The trade id.
    const std::string& GetTradeId() const { return tradeId; }
    /// The reward stage: the stages 1 to 4 as sent, anything else NoReward.
    ADRewardStatus GetRewardStatus() const
    {
        return rewardStatus >= 1 && rewardStatus <= 4 ? static_cast<ADRewardStatus>(rewardStatus)
                                                       : ADRewardStatus::NoReward;
    }
    /// The record's JSON.
    std::string ToString() const { return engine::RecordToJsonText(*this); }
};

} // namespace Oru
