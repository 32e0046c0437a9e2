#include "game/services/stats/TjBase.h"

#include "game/services/sdk/AndroidBridge.h"

namespace Oru
{

void TjAndroid::TJCustomEvent(const std::string& eventId)
{
    AndroidBridge::Instance().CallFun("TJCustomEvent", {engine::HostValue(eventId)});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const std::string& label)
{
    AndroidBridge::Instance().CallFun("TJCustomEvent",
                                      {engine::HostValue(eventId), engine::HostValue(label)});
}

void TjAndroid::TJCustomEvent(const std::string& eventId, const engine::HostMap* attributes)
{
    AndroidBridge::Instance().CallFun(
        "TJCustomEvent",
        {engine::HostValue(eventId), attributes ? engine::HostValue(*attributes) : engine::HostValue()});
}

} // namespace Oru
