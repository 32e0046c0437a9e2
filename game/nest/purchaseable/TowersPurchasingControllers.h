#pragma once

#include "engine/event/Connection.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/purchaseable/PurchasingController.h"

namespace PlayerProgress
{
class IPlayerParameters;
}

namespace Nest::Purchaseable
{

/// The row of the nest's tower places. A place shows once the one before it is fully paid and the player
/// is at most one level below its own; a tower bought in play shows the next place at once.
class TowersPurchasingControllers : public PurchasingController
{
    SILK_TYPE(TowersPurchasingControllers)

    /// The player's level and its level-up event.
    PlayerProgress::IPlayerParameters* playerModel = nullptr;

    template <class V> void Fields(V& v)
    {
        PurchasingController::Fields(v);
        v("playerModel", playerModel);
    }

    /// Shows each place that may show, hides the others (a bought place always shows).
    void ShowAreas();
    /// One record per tower that is bought or has meat or mutagen paid on it.
    void Save(Saves::NestData& data) const override;
    /// Partly paid places get their payment back; bought towers stand, or lie crashed as they were saved.
    /// A record of a tower the nest does not have is skipped with a console line.
    void Load(const Saves::NestData& data) override;

    void Awake() override;
    void OnDestroy() override;

private:
    void Initialize();

    engine::ScopedConnection _levelUp;
    bool _isInitialized = false;
};

} // namespace Nest::Purchaseable
