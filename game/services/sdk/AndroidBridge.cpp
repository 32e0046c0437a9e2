#include "game/services/sdk/AndroidBridge.h"

#include "engine/log/Log.h"
#include "engine/scene/World.h"

namespace Oru
{

namespace
{
constexpr const char* NO_ACTIVITY = "AndroidManger curActivity is null !";
}

engine::HostService& AndroidBridge::Host() const
{
    if (!world) throw engine::HostError("AndroidBridge: no host outside a running game");
    return engine::HostService::Of(*world);
}

void AndroidBridge::OnSingletonInit()
{
    world = engine::World::Current();
    engine::HostService& host = Host();
    try
    {
        bridgeClass = host.FindClass(BRIDGE_CLASS);
    }
    catch (const engine::HostClassNotFound&)
    {
        engine::Log::Warning(std::string("AndroidBridge:OnsingletonInit can't find '") + BRIDGE_CLASS + "'");
    }
    if (!bridgeClass)
    {
        try
        {
            bridgeClass = host.FindClass(SECOND_BRIDGE_CLASS);
        }
        catch (const engine::HostClassNotFound&)
        {
            engine::Log::Warning(std::string("AndroidBridge:OnsingletonInit can't find '") +
                                 SECOND_BRIDGE_CLASS + "'");
        }
    }
    activity = host.CurrentActivity();
    if (!activity) throw engine::HostError(NO_ACTIVITY);
}

void AndroidBridge::CallFun(const std::string& funName)
{
    Call(funName, {}, engine::HostType::None);
}

void AndroidBridge::CallFun(const std::string& funName, const engine::HostArgs& args)
{
    Call(funName, args, engine::HostType::None);
}

void AndroidBridge::CallActivityFun(const std::string& funName, const engine::HostArgs& args)
{
    CallOnActivity(funName, args, engine::HostType::None);
}

engine::HostValue AndroidBridge::Call(const std::string& funName, const engine::HostArgs& args,
                                      engine::HostType returns)
{
    if (bridgeClass) return Host().CallStatic(*bridgeClass, funName, args, returns);
    return CallOnActivity(funName, args, returns);
}

engine::HostValue AndroidBridge::CallOnActivity(const std::string& funName, const engine::HostArgs& args,
                                                engine::HostType returns)
{
    if (!activity) throw engine::HostError(NO_ACTIVITY);
    return Host().CallMethod(*activity, funName, args, returns);
}

} // namespace Oru
