/*
 * Keeps the state of one place in step with its cocoon model and with the available list of the
 * barn. Storing lists the place and shows the model; removing or stealing unlists it and hides the
 * model. A missing model is tolerated throughout, so the bookkeeping goes on without it.
 */
#include "game/nest/BarnPoint.h"

#include "engine/scene/GameObject.h"
#include "game/nest/Barn.h"
#include "game/nest/cocoons/BarnCocoon.h"

namespace Nest
{

BarnPoint::BarnPoint(Cocoons::BarnCocoon* cocoon, Barn& barn) : _cocoon(cocoon), _barn(&barn) {}

engine::Vector3 BarnPoint::Position() const
{
    const engine::Transform* t = CocoonTransform();
    return t ? t->LocalPosition() : engine::Vector3(0, 0, 0);
}

engine::Transform* BarnPoint::CocoonTransform() const
{
    Cocoons::BarnCocoon* cocoon = _cocoon.Get();
    return cocoon ? &cocoon->GetTransform() : nullptr;
}

Cocoons::BarnCocoon* BarnPoint::Cocoon() const
{
    return _cocoon.Get();
}

void BarnPoint::AddCocoon(const engine::Vector3& rotation)
{
    _barn->AddCocoon(*this);
    if (Cocoons::BarnCocoon* cocoon = _cocoon.Get())
    {
        cocoon->GetGameObject().SetActive(true);
        cocoon->Show(rotation);
    }
    WithCocoon = true;
}

void BarnPoint::RemoveCocoon()
{
    WithCocoon = false;
    // A cocoon used up here is no longer available, even one delivered after the claim was made.
    _barn->RemoveCocoon(*this);
    Cocoons::BarnCocoon* cocoon = _cocoon.Get();
    if (!cocoon)
    {
        IsFreeForBooking = true;
        return;
    }
    // The place stays unbookable until the model calls back, so no new cocoon is sent to it during
    // the hiding. The callback captures this, so the point must still exist when it runs.
    cocoon->Hide([this] { IsFreeForBooking = true; });
}

void BarnPoint::ShowCocoonBlood()
{
    if (Cocoons::BarnCocoon* cocoon = _cocoon.Get()) cocoon->ShowBlood();
}

void BarnPoint::RemoveWithoutAnimation()
{
    IsFreeForBooking = true;
    WithCocoon = false;
    if (Cocoons::BarnCocoon* cocoon = _cocoon.Get()) cocoon->GetGameObject().SetActive(false);
    _barn->RemoveCocoon(*this);
}

} // namespace Nest
