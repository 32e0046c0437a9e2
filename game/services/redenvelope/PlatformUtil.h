#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine
{
class World;
}

namespace HongbaoStarter
{

/// The red-envelope feature's cache of the online parameters, one per world.
class PlatformUtil
{
public:
    /// The cache.
    struct State
    {
        /// The host has answered the last request (whatever the outcome).
        bool IsGameParamsGot = false;
        /// Values read since the answer, by key.
        std::map<std::string, std::string> GameConfigs;
        /// Waits for the answer.
        std::function<void(bool)> _cbGetGameParams;
    };

    /// The world's cache.
    static State& Of(engine::World& world);
    /// Asks the host for the online parameters of `version`; when it answers, the cache is emptied, marked
    /// as answered and the callback gets the outcome.
    static void GetGameConfigs(engine::World& world, std::function<void(bool)> callback, int version);
    /// A parameter: `defValue` before the first answer; else the cached value, or the host's value trimmed
    /// (a blank one replaced by `defValue`), cached.
    static std::string GetGameParamValue(engine::World& world, const std::string& key,
                                         const std::string& defValue);
};

} // namespace HongbaoStarter
