#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Units
{

/// A cocoon model in one slot of a carried stack that jumps onto the carrier when the stack takes a cocoon
/// (the nest's stack cocoon implements it, on each slot's model).
class ICarriedCocoon
{
public:
    virtual ~ICarriedCocoon() = default;
    /// Shows the model at the world point `from` and jumps it onto its slot with the world rotation
    /// `rotation`. A jump into the barn or the hole still in flight lands there first.
    virtual void JumpToStack(const engine::Vector3& from, const engine::Quaternion& rotation) = 0;
};

} // namespace Units
