/*
 * Buys, stores and restores a row of egg places by index, leaving each egg's own state to the
 * wrapper on its place. The index in the row doubles as the record id, so reordering the row would
 * hand stored eggs to other places.
 */
#include "game/nest/eggs/EggPlaces.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <string>

namespace Nest::Eggs
{

SILK_REGISTER_COMPONENT(EggPlaces);

Havens::PurchaseableEggsHaven* EggPlaces::Item(int k) const
{
    if (k < 0 || k >= ObjectsCount()) return nullptr;
    return places[static_cast<size_t>(k)].Get();
}

void EggPlaces::BuyStartPlaces()
{
    for (int k = 0; k < std::min(startPlaces, ObjectsCount()); ++k)
        if (Havens::PurchaseableEggsHaven* place = Item(k); place && place->IsLocked) place->Purchase(false);
}

void EggPlaces::Save(Saves::NestData& data) const
{
    data.eggs.clear();
    for (int k = 0; k < ObjectsCount(); ++k)
    {
        Havens::PurchaseableEggsHaven* place = Item(k);
        // Skipped places leave gaps in the ids: with only places 0 and 2 bought, the records carry
        // 0 and 2.
        if (!place || place->IsLocked) continue;
        Havens::HavenWrapper* wrapper = place->GetComponent<Havens::HavenWrapper>();
        if (!wrapper) continue;
        data.eggs.push_back(wrapper->Save(k));
    }
}

void EggPlaces::Load(const Saves::NestData& data)
{
    for (const Saves::NestData::EggData& entry : data.eggs)
    {
        Havens::PurchaseableEggsHaven* place = Item(entry.id);
        if (!place)
        {
            engine::Log::Warning("[EggPlaces] A stored egg place " + std::to_string(entry.id) +
                                 " is not in the nest; the record is skipped");
            continue;
        }
        if (entry.locked) continue;
        // Buying comes first, so the army size has been raised before the restored egg is laid
        // with its army place booked.
        if (place->IsLocked) place->Purchase(false);
        Havens::HavenWrapper* wrapper = place->GetComponent<Havens::HavenWrapper>();
        if (!wrapper) continue;
        if (entry.active)
            wrapper->Load(entry);
        else
            wrapper->Disable();
    }
}

} // namespace Nest::Eggs
