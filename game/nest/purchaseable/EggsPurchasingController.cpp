/*
 * Keeps the row of egg places in step with the saved nest. Save turns bought and partly paid
 * places into records, and Load replays them through the areas' own purchase and payment calls, so
 * paid amounts, looks and objects change together. An area and its place share one index k, and
 * the place's ID ties a record to both. Group visibility starts in Awake and moves on through
 * UnlockNextArea, which the tutorial also goes through.
 */
#include "game/nest/purchaseable/EggsPurchasingController.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"

#include <string>

namespace Nest::Purchaseable
{

SILK_REGISTER_COMPONENT(EggsPurchasingController);

using Nest::Eggs::Havens::HavenWrapper;
using Nest::Eggs::Havens::PurchaseableEggsHaven;

// Pays the difference between what the area still asks and the stored remainder: with 100 to pay
// and 30 stored, it pays 70 and leaves 30. A stored 0 pays the meat in full, which makes the area
// buy itself.
void RestoreMeatPayment(IPurchasingArea& area, int32_t remainedPrice)
{
    const int32_t price = area.MeatRemainder();
    if (remainedPrice < 0)
    {
        engine::Log::Warning("[PurchasingArea] A stored remainder of " + std::to_string(remainedPrice) +
                             " meat reads as nothing left to pay");
        remainedPrice = 0;
    }
    if (price <= 0 || remainedPrice >= price) return;
    if (area.WithMutagen()) area.PayMutagen(area.MutagenRemainder());
    area.PayMeat(price - remainedPrice);
}

void EggsPurchasingController::Awake()
{
    engine::GameObject* first = Group(0);
    // Groups are compared as objects, not by index, so a later area that shares the first group
    // does not hide it.
    for (int k = 0; k < static_cast<int>(areas.size()); ++k)
        if (engine::GameObject* group = Group(k); group && group != first) group->SetActive(false);
    CollectObjects();
    for (const engine::Handle<PurchaseableObject>& object : objects)
        if (PurchaseableObject* place = object.Get()) place->Disable();
}

PurchaseableEggsHaven* EggsPurchasingController::Place(int k) const
{
    PurchaseableObject* object = Item(k);
    return object ? engine::ComponentAs<PurchaseableEggsHaven>(*object) : nullptr;
}

void EggsPurchasingController::UnlockNextArea(PurchasingArea* area)
{
    const PurchaseableObject* object = area ? area->Object() : nullptr;
    if (object && object->ID <= 0) PurchasingController::UnlockNextArea(area);
}

void EggsPurchasingController::TutorialUnlock()
{
    UnlockNextArea(Area(0));
}

void EggsPurchasingController::BuyStartAreas()
{
    for (const engine::Handle<PurchasingArea>& handle : areas)
        if (PurchasingArea* area = handle.Get(); area && area->startArea) area->Purchase(false);
}

void EggsPurchasingController::Save(Saves::NestData& data) const
{
    data.eggs.clear();
    for (int k = 0; k < ObjectsCount(); ++k)
    {
        PurchaseableEggsHaven* place = Place(k);
        const PurchasingArea* area = Area(k);
        if (!place || !area) continue;
        if (place->IsLocked && area->PaidMeatAmount <= 0) continue;
        HavenWrapper* wrapper = place->Wrapper() ? place->Wrapper() : place->GetComponent<HavenWrapper>();
        Saves::NestData::EggData entry;
        if (wrapper && !place->IsLocked) entry = wrapper->Save(place->ID);
        // These fields are set after the wrapper's Save, whose result replaces the whole entry.
        entry.id = place->ID;
        entry.remainedPrice = area->MeatRemainder();
        entry.locked = place->IsLocked;
        data.eggs.push_back(entry);
    }
}

void EggsPurchasingController::Load(const Saves::NestData& data)
{
    // Row order: the first place's purchase may reveal the group of the next ones.
    for (int k = 0; k < ObjectsCount(); ++k)
    {
        PurchaseableEggsHaven* place = Place(k);
        PurchasingArea* area = Area(k);
        if (!place || !area) continue;
        for (const Saves::NestData::EggData& entry : data.eggs)
        {
            if (entry.id != place->ID) continue;
            if (entry.locked)
            {
                // A start area may already have bought this place; a locked record then changes
                // nothing.
                if (place->IsLocked) RestoreMeatPayment(*area, entry.remainedPrice);
                continue;
            }
            // The purchase comes before Restore so the eggs return to an unlocked, active place;
            // on one already bought it does nothing and Restore still runs.
            area->Purchase(false);
            HavenWrapper* wrapper = place->Wrapper() ? place->Wrapper() : place->GetComponent<HavenWrapper>();
            if (wrapper) wrapper->Restore(entry);
        }
    }
    for (const Saves::NestData::EggData& entry : data.eggs)
        if (!Place(entry.id))
            engine::Log::Warning("[EggsPurchasingController] A stored egg place " + std::to_string(entry.id) +
                                 " is not in the nest; the record is skipped");
}

} // namespace Nest::Purchaseable
