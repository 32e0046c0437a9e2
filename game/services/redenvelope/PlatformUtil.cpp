/*
 * Fetches the online parameters through the host's core and caches the values that are read, per
 * world. GetGameConfigs starts a request and marks the cache as unanswered; the answer empties the
 * cache, sets the mark and runs the callback. GetGameParamValue then fills the cache one key at a
 * time, on demand.
 */
#include "game/services/redenvelope/PlatformUtil.h"

#include "engine/log/Log.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/text/Strings.h"
#include "game/services/sdk/CoreManager.h"

namespace HongbaoStarter
{

namespace
{
constexpr const char* LOG_OPENING = "@@@@@@@@@@@@@@@@@@ GetGameParamValue(";
} // namespace

PlatformUtil::State& PlatformUtil::Of(engine::World& world)
{
    return engine::SingleInstances::Of(world).State<State>();
}

void PlatformUtil::GetGameConfigs(engine::World& world, std::function<void(bool)> callback, int version)
{
    State& state = Of(world);
    state._cbGetGameParams = std::move(callback);
    // Reset before the core is asked, so an answer given during InitGameConfig itself is not
    // overwritten. There is one callback slot per world: a newer request replaces the waiting
    // callback.
    state.IsGameParamsGot = false;
    Oru::CoreManager* core = Oru::CoreManager::Instance();
    if (!core)
    {
        engine::Log::Warning("[Hongbao] No host facade to ask for the online parameters");
        return;
    }
    engine::World* at = &world;
    core->InitGameConfig(version,
                         [at](bool result)
                         {
                             State& answered = Of(*at);
                             answered.GameConfigs.clear();
                             answered.IsGameParamsGot = true;
                             // The cache is ready before the callback runs, so the callback can
                             // read parameters. It is called through a copy, because it may start
                             // another request that replaces the stored function.
                             if (auto callback = answered._cbGetGameParams) callback(result);
                         });
}

std::string PlatformUtil::GetGameParamValue(engine::World& world, const std::string& key,
                                            const std::string& defValue)
{
    State& state = Of(world);
    // Also applies while a repeated request is pending. The default is not cached here, so a read
    // after the answer still asks the host.
    if (!state.IsGameParamsGot) return defValue;
    if (auto found = state.GameConfigs.find(key); found != state.GameConfigs.end())
    {
        engine::Log::Info(LOG_OPENING + key + "): value=" + found->second + " ");
        return found->second;
    }
    Oru::CoreManager* core = Oru::CoreManager::Instance();
    const std::string value = engine::Trim(core ? core->GetConfigValue(key) : std::string());
    if (value.empty())
    {
        // The default is cached like a real value: if a blank key is first read with default "0",
        // a later read with default "1" still gives "0" until the next answer empties the cache.
        state.GameConfigs[key] = defValue;
        engine::Log::Info(LOG_OPENING + key + "): getValue=" + value + ", set to defaultValue=" + defValue + " ");
    }
    else
    {
        state.GameConfigs[key] = value;
        engine::Log::Info(LOG_OPENING + key + "): getValue=" + value + " ");
    }
    return state.GameConfigs[key];
}

} // namespace HongbaoStarter
