/*
 * Two parallel lists hold the row: index k means the same place in the areas and in the objects
 * they sell. CollectObjects builds the second list from the first and writes k into each object's
 * ID, so it has to run before Item or ObjectsCount can give anything. The lookups answer null for
 * an index outside the row, which lets callers ask for a neighbour without checking bounds first.
 */
#include "game/nest/purchaseable/PurchasingController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Nest::Purchaseable
{

PurchaseableObject* PurchasingController::Item(int k) const
{
    if (k < 0 || k >= ObjectsCount()) return nullptr;
    return objects[static_cast<size_t>(k)].Get();
}

PurchasingArea* PurchasingController::Area(int k) const
{
    if (k < 0 || k >= static_cast<int>(areas.size())) return nullptr;
    return areas[static_cast<size_t>(k)].Get();
}

PurchasingArea* PurchasingController::AreaOf(const PurchaseableObject* object) const
{
    if (!object) return nullptr;
    for (const engine::Handle<PurchasingArea>& handle : areas)
        if (PurchasingArea* area = handle.Get(); area && area->Object() == object) return area;
    return nullptr;
}

engine::GameObject* PurchasingController::Group(int k) const
{
    const PurchasingArea* area = Area(k);
    engine::Transform* parent = area ? area->GetTransform().Parent() : nullptr;
    return parent ? &parent->GetGameObject() : nullptr;
}

void PurchasingController::CollectObjects()
{
    objects.clear();
    for (size_t k = 0; k < areas.size(); ++k)
    {
        PurchasingArea* area = areas[k].Get();
        PurchaseableObject* object = area ? area->Object() : nullptr;
        if (object) object->ID = static_cast<int>(k);
        // A place without an object still adds an empty handle; skipping it would shift every
        // later object away from its area.
        objects.emplace_back(object);
    }
}

void PurchasingController::UnlockNextArea(PurchasingArea* area)
{
    // An area that is null or not in the row leaves -1, and then nothing is revealed. The last
    // area has no successor and also stops below.
    index = -1;
    for (size_t k = 0; k < areas.size(); ++k)
        if (area && areas[k].Get() == area) index = static_cast<int>(k);
    if (index < 0 || index + 1 >= static_cast<int>(areas.size())) return;
    if (engine::GameObject* group = Group(index + 1)) group->SetActive(true);
}

void PurchasingController::RestorePayment(PurchasingArea& area, int32_t remainedMeat, int32_t remainedMutagen)
{
    const int32_t meat = PurchasingArea::Price(area.meatPrice);
    const int32_t mutagen = PurchasingArea::Price(area.mutagenPrice);
    // With a price of 100, a stored remainder of 30 gives 70 paid. A remainder of 130, possible if
    // the price was lowered since, is held to 100 and gives 0 paid.
    area.PaidMeatAmount = meat - std::clamp(remainedMeat, 0, meat);
    area.PaidMutagenAmount = mutagen - std::clamp(remainedMutagen, 0, mutagen);
    area.UpdateState();
}

} // namespace Nest::Purchaseable
