#pragma once

#include "game/core/saves/SaveData.h"
#include "game/nest/purchaseable/PurchasingController.h"

namespace Nest::Eggs::Havens
{
class PurchaseableEggsHaven;
}

namespace Nest::Purchaseable
{

/// The egg places bought before the ovipositor, each on its purchasing area (place k has ID k). Only the
/// first group shows at first; the first place's purchase late enough in the quest line, or the tutorial,
/// reveals the next group. The ovipositor saves and restores the row while it is not bought.
class EggsPurchasingController : public PurchasingController
{
    SILK_TYPE(EggsPurchasingController)

    template <class V> void Fields(V& v) { PurchasingController::Fields(v); }

    /// Egg place k, or null.
    Nest::Eggs::Havens::PurchaseableEggsHaven* Place(int k) const;
    /// Only the first place reveals the next group.
    void UnlockNextArea(PurchasingArea* area) override;
    /// The tutorial's reveal of the second group.
    void TutorialUnlock();
    /// A game from nothing, or a restore before the ovipositor: the start areas are bought at once.
    void BuyStartAreas();
    /// One record per place that is bought or has meat paid on it, in row order.
    void Save(Saves::NestData& data) const override;
    /// Partly paid places get their payment back; bought ones are bought at once with their growing eggs.
    /// A record of a place the row does not have is skipped with a console line.
    void Load(const Saves::NestData& data) override;

    /// Shows the first group only, numbers the places and frees them.
    void Awake() override;
};

/// Applies the meat stored for a partly paid place to its area, the mutagen counting as paid with it; a
/// record that paid nothing (the remainder at or above the price) leaves the area unpaid.
void RestoreMeatPayment(IPurchasingArea& area, int32_t remainedPrice);

} // namespace Nest::Purchaseable
