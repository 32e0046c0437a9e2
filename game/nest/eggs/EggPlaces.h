#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"

#include <vector>

namespace Nest::Eggs
{

/// The row of egg places bought before the ovipositor, in order (place k has ID k), saved and restored
/// into the nest's egg records while the ovipositor is not bought.
class EggPlaces : public engine::Component
{
    SILK_TYPE(EggPlaces)

    /// The places in order.
    std::vector<engine::Handle<Havens::PurchaseableEggsHaven>> places;

    /// How many places, from the first, a new game owns.
    int startPlaces = 1;

    template <class V> void Fields(V& v)
    {
        v("places", places);
        v("startPlaces", startPlaces);
    }

    /// How many places the row has.
    int ObjectsCount() const { return static_cast<int>(places.size()); }
    /// Place k, or null.
    Havens::PurchaseableEggsHaven* Item(int k) const;
    /// A new game: the start places are bought at once.
    void BuyStartPlaces();
    /// One record per bought place, in row order.
    void Save(Saves::NestData& data) const;
    /// Buys the stored bought places at once and restores their growing eggs; a record of a place the row
    /// does not have is skipped with a console line.
    void Load(const Saves::NestData& data);
};

} // namespace Nest::Eggs
