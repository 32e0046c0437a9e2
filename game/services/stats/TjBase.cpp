#include "game/services/stats/TjBase.h"

#include "game/services/sdk/AndroidBridge.h"

namespace Oru
{

namespace
{
engine::HostValue MapOrNothing(const engine::HostMap* attributes)
{
    return attributes ? engine::HostValue(*attributes) : engine::HostValue();
}

void Call(const char* method, engine::HostArgs args)
{
    AndroidBridge::Instance().CallFun(method, args);
}
} // namespace

void TjAndroid::TJCustomEvent(const std::string& eventId)
{
    Call("TJCustomEvent", {engine::HostValue(eventId)});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const std::string& label)
{
    Call("TJCustomEvent", {engine::HostValue(eventId), engine::HostValue(label)});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const engine::HostMap* attributes)
{
    Call("TJCustomEvent", {engine::HostValue(eventId), MapOrNothing(attributes)});
}

void TjAndroid::TJEventValue(const std::string& eventId, const engine::HostMap* attributes, int duration)
{
    Call("TJEventValue", {engine::HostValue(eventId), MapOrNothing(attributes), engine::HostValue(int32_t{duration})});
}

void TjAndroid::StartLevel(const std::string& level)
{
    Call("startLevel", {engine::HostValue(level)});
}

void TjAndroid::FinishLevel(const std::string& level, const std::string& score)
{
    Call("finishLevel", {engine::HostValue(level), engine::HostValue(score)});
}

void TjAndroid::FailLevel(const std::string& level, const std::string& score)
{
    Call("failLevel", {engine::HostValue(level), engine::HostValue(score)});
}

void TjAndroid::onPageStart(const std::string& sid)
{
    Call("onPageStart", {engine::HostValue(sid)});
}

void TjAndroid::onPageEnd(const std::string& sid)
{
    Call("onPageEnd", {engine::HostValue(sid)});
}

void TjAndroid::SetTjParameter(const std::string& json)
{
    Call("setTjParameter", {engine::HostValue(json)});
}

void TjAndroid::SetTjArtifact(const std::string& json)
{
    Call("setTrackArtifact", {engine::HostValue(json)});
}

void TjAndroid::SetCommonParameter(const std::string& json)
{
    Call("setCommonParameter", {engine::HostValue(json)});
}

void TjAndroid::SetALiYunUpData(const std::string& data)
{
    Call("setALiYunUpData", {engine::HostValue(data)});
}

} // namespace Oru
