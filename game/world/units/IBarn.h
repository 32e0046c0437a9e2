#pragma once

#include "engine/math/Vector3.h"

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

namespace Units
{

/// One storage place of the barn as the army sees it: the cocoon lying there, which a baby feeds on.
class IBarnPlace
{
public:
    virtual ~IBarnPlace() = default;
    /// Whether a cocoon is stored here now.
    virtual bool HoldsCocoon() const = 0;
    /// The stored cocoon's transform (null once the model is gone).
    virtual engine::Transform* CocoonTransform() const = 0;
    /// A splash of blood on the cocoon.
    virtual void ShowCocoonBlood() = 0;
    /// The end of a baby's feeding: the cocoon is used up and the place is free again.
    virtual void UseCocoon() = 0;
    /// A theft: the place's cocoon is hidden at once and the place is free.
    virtual void Steal() = 0;
};

/// The nest's barn as carriers and babies see it: whether it has a free place, a cocoon sent into one, and
/// the stored cocoons babies claim (a barn that only takes cocoons in keeps the defaults: it stands at the
/// origin and has none to claim). The barn provides it as the world's single instance.
class IBarn
{
public:
    virtual ~IBarn() = default;
    /// Whether no place is free for booking.
    virtual bool IsFull() const = 0;
    /// Books a free place and sends a cocoon model taken off a stack to it; it is stored on landing.
    virtual void JumpToBarn(engine::GameObject& cocoon) = 0;

    /// A random stored cocoon that nobody claimed, for a thief (it stays listed); null when there is none.
    virtual IBarnPlace* StealableCocoon() { return nullptr; }
    /// Where carriers walk to unload.
    virtual engine::Vector3 BarnPosition() const { return engine::Vector3(0, 0, 0); }
    /// Claims a random stored cocoon (it leaves the available list); null when none is available.
    virtual IBarnPlace* ClaimCocoon() { return nullptr; }
    /// Lists a place's cocoon as available again (once).
    virtual void ReturnClaim(IBarnPlace& /*place*/) {}
    /// Whether the place is one of this barn's.
    virtual bool Owns(const IBarnPlace* /*place*/) const { return false; }
};

} // namespace Units
