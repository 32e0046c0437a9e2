#pragma once

#include "engine/scene/GameObject.h"

namespace PoolingSystem
{

template <class T> class Pool;
class PoolController;

/// The base of every pooled object. Taking it from a pool calls OnSpawn (which activates its object);
/// giving it back calls OnDespawn (which deactivates it). Subclasses extend both to reset themselves, since
/// a pooled object is reused instead of made again. On the way back the pool also stops every routine and
/// kills every tween on the object and below it, so nothing of one life reaches the next.
class PoolableObject : public engine::Component
{
    SILK_TYPE(PoolableObject)

    /// Given back: deactivates the object.
    virtual void OnDespawn();
    /// Taken: activates the object.
    virtual void OnSpawn();

    /// The object's placement.
    engine::Transform& Placement() const { return GetTransform(); }
    /// Whether the object has been given back (and not taken since).
    bool IsInPool() const { return poolState != PoolState::Active; }

private:
    template <class T> friend class Pool;
    friend class PoolController;

    /// Stops the routines and kills the tweens of the object's whole subtree.
    void EndLife();

    enum class PoolState : unsigned char
    {
        /// Out in the game (or never pooled).
        Active,
        /// On its way back: despawning, not yet in the idle list.
        Returning,
        /// In an idle list.
        Idle,
    };
    PoolState poolState = PoolState::Active;
};

} // namespace PoolingSystem
