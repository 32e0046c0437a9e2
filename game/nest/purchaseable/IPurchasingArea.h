#pragma once

#include "engine/math/Vector3.h"

#include <cstdint>

namespace Nest::Purchaseable
{

/// A place the player pays for in meat and mutagen, as the paying spider sees it.
class IPurchasingArea
{
public:
    virtual ~IPurchasingArea() = default;
    /// Meat still to pay.
    virtual int32_t MeatRemainder() const = 0;
    /// Mutagen still to pay.
    virtual int32_t MutagenRemainder() const = 0;
    /// Whether the area has a mutagen price.
    virtual bool WithMutagen() const = 0;
    /// Whether it is paid for.
    virtual bool IsPurchased() const = 0;
    /// Pays meat; the area buys itself once both remainders are 0.
    virtual void PayMeat(int32_t amount) = 0;
    /// Pays mutagen.
    virtual void PayMutagen(int32_t amount) = 0;
    /// Where paid items fly to.
    virtual engine::Vector3 PayPosition() const = 0;
    /// Buys the area's object at once (with its reveal animation or without); nothing when it is bought.
    virtual void Purchase(bool withAnimation) = 0;
    /// Switches the area on or off in the scene (a hidden area takes no payment).
    virtual void SetAreaActive(bool active) = 0;
};

} // namespace Nest::Purchaseable
