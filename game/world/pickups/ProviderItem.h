#pragma once

#include "game/core/sound/VibrationController.h"

#include "engine/event/Connection.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Transform.h"
#include "game/core/pooling/PoolableObject.h"

#include <functional>

namespace PickupObjects
{

namespace Providers
{
class Provider;
}
namespace Components
{
class PickupMovement;
}

/// The base of every pickup: a pooled piece that a provider throws out around itself (or the player throws
/// into a purchasing area), that spins, and that is collected by flying to the player or by touch. Every
/// piece comes from and goes back to the pool Pickup.
class ProviderItem : public PoolingSystem::PoolableObject
{
    SILK_TYPE(ProviderItem)

    /// Seconds a provider's throw takes.
    static constexpr float PROVIDER_JUMP_DURATION = 0.6f;

    /// Spin of the model about the world's up axis, degrees per second.
    float rotationSpeed = 90.0f;
    /// The spinning model.
    engine::Handle<engine::Transform> body;
    /// Vibration on collection.
    Scriptable::VibrationController* vibrationController = nullptr;

    template <class V> void Fields(V& v)
    {
        v("rotationSpeed", rotationSpeed);
        v("body", body);
        v("vibrationController", vibrationController);
        v("_count", _count);
        v("_isInJump", _isInJump);
        v("IsFromProvider", _isFromProvider);
    }

    /// Whether the piece may be collected now (not in a jump).
    bool IsCanBePickedUp() const { return !_isInJump; }
    /// Whether a jump or flight tween runs.
    bool IsInJump() const { return _isInJump; }
    /// Whether a provider threw the piece (such meat and potions fly to the player).
    bool IsFromProvider() const { return _isFromProvider; }
    /// Units the piece carries.
    int Count() const { return _count; }
    /// Sets the units the piece carries.
    void SetCount(int value) { _count = value; }
    /// The provider that threw the piece, or null.
    Providers::Provider* GetProvider() const;

    /// Collects the piece; the common first steps (vibration, the carried-object event) then the kind's own.
    virtual void PickUp(const engine::Vector3& point);
    /// Thrown by a provider to the ground under `endPoint`.
    virtual void JumpFromProvider(Providers::Provider& provider, const engine::Vector3& endPoint);
    /// Thrown from the player to `end` in `duration` seconds; such a piece never flies back.
    void JumpFromPlayer(const engine::Vector3& end, std::function<void()> action, float duration);
    /// One jump from `start` to `end` in `duration` seconds; `action` runs on landing.
    virtual void Jump(const engine::Vector3& start, const engine::Vector3& end, float duration,
                      std::function<void()> action);
    /// Gives the piece back to the pool Pickup as its own class.
    virtual void ReturnToPool();

    /// Takes the references the kind needs.
    virtual void Init();
    /// Runs Init.
    void Awake() override;
    /// A random yaw for the model, then the pool's activation.
    void OnSpawn() override;
    /// Spins the model; kinds that fly to the player follow it.
    void Update() override;
    /// Drops the movement's subscription.
    void OnDestroy() override;

protected:
    /// Whether the piece follows the player this frame.
    virtual bool FliesToPlayer() const { return false; }
    /// The jump's height.
    virtual float JumpPower() const { return 3.0f; }
    /// Whether OnSpawn turns the model to a random yaw.
    virtual bool RandomYawOnSpawn() const { return true; }
    /// The common collection steps.
    void PickUpCommon();
    /// Hands the piece to its provider (or straight back to the pool without one).
    void GiveToProvider();

    engine::Handle<Providers::Provider> provider;
    engine::Handle<engine::Transform> player;
    engine::Handle<Components::PickupMovement> movement;
    engine::ScopedConnection movementConnection;
    int _count = 1;
    bool _isInJump = false;
    bool _isFromProvider = false;
};

} // namespace PickupObjects
