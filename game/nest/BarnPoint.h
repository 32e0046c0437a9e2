#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Transform.h"
#include "game/world/units/IBarn.h"

namespace Nest
{

class Barn;
namespace Cocoons
{
class BarnCocoon;
}

/// One storage place of the barn. It is free (nothing there or on its way), booked (a cocoon jumps to it),
/// stored (a cocoon lies there, listed as available) or claimed (a child feeds on the stored cocoon).
class BarnPoint : public Units::IBarnPlace
{
public:
    /// A free place showing `cocoon`, owned by `barn`.
    BarnPoint(Cocoons::BarnCocoon* cocoon, Barn& barn);

    /// True when nothing is stored and nothing is on its way.
    bool IsFreeForBooking = true;
    /// True while a cocoon is stored.
    bool WithCocoon = false;

    /// The cocoon model's position relative to its parent.
    engine::Vector3 Position() const;
    /// The cocoon model's transform (null once it is gone).
    engine::Transform* CocoonTransform() const override;
    /// The cocoon model (null once it is gone).
    Cocoons::BarnCocoon* Cocoon() const;

    /// Stores a cocoon with the world rotation of Euler angles `rotation`.
    void AddCocoon(const engine::Vector3& rotation);
    /// The end of a child's feeding: the cocoon hides, leaves the available list and the place is free
    /// again.
    void RemoveCocoon();
    // IBarnPlace
    bool HoldsCocoon() const override { return WithCocoon; }
    void ShowCocoonBlood() override;
    void UseCocoon() override { RemoveCocoon(); }
    void Steal() override { RemoveWithoutAnimation(); }

    /// A raider's theft: the place is free at once.
    void RemoveWithoutAnimation();

private:
    engine::Handle<Cocoons::BarnCocoon> _cocoon;
    Barn* _barn = nullptr;
};

} // namespace Nest
