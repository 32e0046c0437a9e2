#pragma once

namespace PoolingSystem
{

/// Whoever owns the game-loaded flag (the global manager) implements this on its component; the pool
/// manager finds it in the loaded scenes and waits for the flag before it fills the pools.
class IGameLoadedSource
{
public:
    virtual ~IGameLoadedSource() = default;
    /// Whether the loading scene has been unloaded and the game scene may start.
    virtual bool IsGameLoaded() const = 0;
};

} // namespace PoolingSystem
