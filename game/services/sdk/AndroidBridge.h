#pragma once

#include "engine/host/HostService.h"
#include "game/services/sdk/Extend/Singleton.h"

#include <optional>
#include <string>
#include <type_traits>

namespace engine
{
class World;
}

namespace Oru
{

/// The bridge to the host application: binds the host's bridge class once and calls its static methods by
/// name, or the current activity's methods when no bridge class could be bound. Host failures reach the
/// caller. One per run of the game.
class AndroidBridge : public Extend::Singleton<AndroidBridge>
{
public:
    /// The host's bridge class, tried first.
    static constexpr const char* BRIDGE_CLASS = "com.zantor.game.AndroidBridge";
    /// The bridge class of the other host builds, tried second.
    static constexpr const char* SECOND_BRIDGE_CLASS = "androidx.appcompat.app.nat.vm.AB";

    /// Binds the bridge class (first name, then second, each miss a console warning) and reads the current
    /// activity; a missing activity is the error "AndroidManger curActivity is null !".
    void OnSingletonInit();

    /// Calls a host method without arguments or result.
    void CallFun(const std::string& funName);
    /// Calls a host method without result.
    void CallFun(const std::string& funName, const engine::HostArgs& args);
    /// Calls a host method and gives its result as ReturnType (bool, int or std::string).
    template <class ReturnType>
    ReturnType CallFun(const std::string& funName, const engine::HostArgs& args = {})
    {
        return Unbox<ReturnType>(Call(funName, args, HostTypeOf<ReturnType>()));
    }

    /// Calls a method of the current activity without result.
    void CallActivityFun(const std::string& funName, const engine::HostArgs& args = {});
    /// Calls a method of the current activity and gives its result as ReturnType.
    template <class ReturnType>
    ReturnType CallActivityFun(const std::string& funName, const engine::HostArgs& args = {})
    {
        return Unbox<ReturnType>(CallOnActivity(funName, args, HostTypeOf<ReturnType>()));
    }

    /// The bound bridge class; empty when neither name could be bound.
    const std::optional<engine::HostClassRef>& androidBridgeClass() const { return bridgeClass; }
    /// The host's current activity; empty when the host had none.
    const std::optional<engine::HostObjectRef>& curActivity() const { return activity; }

private:
    friend class Extend::Singleton<AndroidBridge>;
    AndroidBridge() = default;

    template <class R> static constexpr engine::HostType HostTypeOf()
    {
        if constexpr (std::is_same_v<R, bool>)
            return engine::HostType::Bool;
        else if constexpr (std::is_same_v<R, int>)
            return engine::HostType::Int32;
        else
        {
            static_assert(std::is_same_v<R, std::string>, "host results are bool, int or std::string");
            return engine::HostType::Text;
        }
    }

    template <class R> static R Unbox(const engine::HostValue& value)
    {
        if constexpr (std::is_same_v<R, bool>)
            return value.AsBool();
        else if constexpr (std::is_same_v<R, int>)
            return value.AsInt32();
        else
            return value.AsText();
    }

    engine::HostService& Host() const;
    engine::HostValue Call(const std::string& funName, const engine::HostArgs& args,
                           engine::HostType returns);
    engine::HostValue CallOnActivity(const std::string& funName, const engine::HostArgs& args,
                                     engine::HostType returns);

    engine::World* world = nullptr;
    std::optional<engine::HostClassRef> bridgeClass;
    std::optional<engine::HostObjectRef> activity;
};

} // namespace Oru
