#pragma once

#include <functional>

namespace engine
{
class World;
}

namespace HongbaoStarter
{

/// What a red-envelope window calls when it closes.
using Action = std::function<void()>;

/// The red-envelope feature's switch and its two windows. The switch is the online parameter "hbsh" (or,
/// when the parameters cannot be fetched, the host's buy-user id "default"); only CheckShowHongbao turns
/// it on, so in a game that never calls it the feature stays off.
class HongbaoCtrl
{
public:
    /// The online parameter of the switch.
    static constexpr const char* SWITCH_KEY = "hbsh";
    /// The online-parameter request's version.
    static constexpr int PARAMS_VERSION = 2;

    /// Whether the feature is on in this world.
    static bool isEnable(engine::World& world);
    /// Sets the switch (the check does; tests too).
    static void SetEnable(engine::World& world, bool value);
    /// Fetches the switch, then shows the new-user envelope when it is due.
    static void CheckShowHongbao(engine::World& world, Action handlerBack);
    /// The new-user envelope when the feature is on and it was not claimed; otherwise handlerBack at once.
    static void ShowHongbaoWin(engine::World& world, Action handlerBack);
    /// The cash-out window when the feature is on; otherwise handlerBack at once.
    static void ShowTixianWin(engine::World& world, Action handlerBack);
};

} // namespace HongbaoStarter
