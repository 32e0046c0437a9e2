#include "game/services/stats/TjManager.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/sdk/ToolManager.h"

namespace Oru
{

SILK_REGISTER_COMPONENT(TjManager);

namespace
{
// The statistics' own debug lines go to the host's log under one tag.
void TjLog(const std::string& message)
{
    if (CoreManager* core = CoreManager::Instance()) core->Log("TJ", message);
}
} // namespace

void TjManager::init()
{
    if (mInterface) return;
    mInterface = std::make_unique<TjAndroid>();
    mInterface->init();
}

void TjManager::TJCustomEvent(const std::string& eventId)
{
    Interface().TJCustomEvent(eventId);
}

void TjManager::TJCustomEvent(const std::string& eventId, const std::string& label)
{
    Interface().TJCustomEvent(eventId, label);
}

void TjManager::TJCustomEvent(const std::string& eventId, const engine::HostMap* attributes)
{
    Interface().TJCustomEvent(eventId, attributes);
}

void TjManager::TJEventValue(const std::string& eventId, const engine::HostMap* attributes, int duration)
{
    Interface().TJEventValue(eventId, attributes, duration);
}

void TjManager::StartLevel(const std::string& level)
{
    Interface().StartLevel(level);
}

void TjManager::FinishLevel(const std::string& level, const std::string& score)
{
    Interface().FinishLevel(level, score);
}

void TjManager::FailLevel(const std::string& level, const std::string& score)
{
    Interface().FailLevel(level, score);
}

void TjManager::onPageStart(const std::string& sid)
{
    Interface().onPageStart(sid);
}

void TjManager::onPageEnd(const std::string& sid)
{
    Interface().onPageEnd(sid);
}

void TjManager::SetTjLevelId(const std::string& levelId)
{
    engine::Json parameter = engine::Json::object();
    parameter["level_id"] = levelId;
    Interface().SetTjParameter(engine::DumpCompact(parameter));
}

void TjManager::SetTjActivityProgress(const std::string& json)
{
    // The progress goes in as a JSON value; a text that is not JSON would break the whole parameter.
    engine::Json activities;
    std::string error;
    if (!engine::ParseJson(json, activities, &error))
    {
        engine::Log::Warning("TjManager SetTjActivityProgress: not JSON, not sent: " + error);
        return;
    }
    engine::Json parameter = engine::Json::object();
    parameter["activities"] = std::move(activities);
    Interface().SetTjParameter(engine::DumpCompact(parameter));
}

void TjManager::SetTjArtifact(const engine::HostMap& attributes)
{
    const std::string json = MapToJson(attributes);
    TjLog("SetTjArtifact = " + json);
    Interface().SetTjArtifact(json);
}

void TjManager::SetTjExtraData(const engine::HostMap& attributes)
{
    const std::string json = MapToJson(attributes);
    TjLog("SetTjExtraData = " + json);
    Interface().SetTjExtraData(json);
}

void TjManager::SetCommonParameter(const engine::HostMap& attributes)
{
    Interface().SetCommonParameter(MapToJson(attributes));
}

void TjManager::SetALiYunUpData(const std::string& data)
{
    Interface().SetALiYunUpData(data);
}

void TjManager::PemCallFunc(const std::string& funcName, const std::string& arg1, const std::string& arg2,
                            const std::string& arg3)
{
    Interface().PemCallFunc(funcName, arg1, arg2, arg3);
}

void TjManager::TjSendShowEvent(const std::string& eventId, const std::string& value)
{
    Interface().TjSendShowEvent(eventId, value);
}

void TjManager::TjSendClickEvent(const std::string& eventId, const std::string& value)
{
    Interface().TjSendClickEvent(eventId, value);
}

void TjManager::TjSendVideoShowEvent(const std::string& value)
{
    Interface().TjSendVideoShowEvent(value);
}

void TjManager::TjSendLevelEvent(const std::string& eventId, const std::string& value)
{
    Interface().TjSendLevelEvent(eventId, value);
}

void TjManager::TjSendAccountEvent(const std::string& eventId, const std::string& value)
{
    Interface().TjSendAccountEvent(eventId, value);
}

void TjManager::TjSendShareEvent(const std::string& eventId, const std::string& value)
{
    Interface().TjSendShareEvent(eventId, value);
}

void TjManager::TjSendTrackingEvent(const std::string& eventId, const std::string& value)
{
    Interface().TjSendTrackingEvent(eventId, value);
}

std::string TjManager::MapToJson(const engine::HostMap& attributes)
{
    // Written by the JSON writer so a quote or backslash in a key or value is escaped, not spliced in.
    return ToolManager::DictionaryToJson(attributes);
}

} // namespace Oru
