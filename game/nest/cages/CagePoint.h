#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Transform.h"
#include "game/nest/cages/Cage.h"

namespace Cages
{

/// A place a cage can stand at, and the cage there.
struct CagePoint
{
    /// The place.
    engine::Handle<engine::Transform> Point;
    /// The cage there, or none.
    engine::Handle<Cage> cage;

    /// Whether no cage stands here.
    bool IsFree() const { return !cage.Get(); }
    /// Puts a cage here: the place's x and z, the cage's own height, the place's yaw.
    void SetCage(Cage& value);
    /// Forgets the cage.
    void RemoveCage() { cage = {}; }
};

} // namespace Cages
