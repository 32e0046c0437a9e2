#pragma once

#include "engine/event/Event.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/core/util/Timer.h"

#include <memory>

namespace Cages
{

/// The kinds of cage.
enum class CageType : int
{
    Spider = 0,
};

/// A pooled cage out in the world: it lives for its timer's length and ends by raising OnDestroyCage,
/// with the reward when it was opened, without it when its time ran out or its ad failed.
class Cage : public PoolingSystem::PoolableObject
{
    SILK_TYPE(Cage)

    /// Raised when a cage ends, with whether it was opened with a reward.
    static inline engine::Event<Cage*, bool> OnDestroyCage;

    /// Given back: the base's deactivation.
    void OnDespawn() override;
    /// Taken: the base's activation, the lifetime reset when there is one.
    void OnSpawn() override;
    /// Counts the lifetime.
    void Update() override;
    /// Opens the cage: ends it with the reward.
    virtual void GetReward();

    /// Runs the lifetime from `duration` seconds (made on first use; its end destroys the cage).
    void SetTimer(float duration);
    /// Stops the lifetime and ends the cage without reward.
    void Destroy();
    /// The lifetime, or null before SetTimer.
    ::Timer* GetTimer() const { return timer.get(); }

private:
    std::unique_ptr<::Timer> timer;
};

} // namespace Cages
