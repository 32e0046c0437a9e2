#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "game/core/saves/SpiderType.h"
#include "game/core/util/Currency.h"

#include <deque>
#include <vector>

class HealthHandler;

namespace Nest::Ovipositor
{

/// The egg-laying queue and the state the egg-laying screen and the ovipositor share: the kinds waiting
/// to be laid, the queue slots owned, the haven prices and the progress of the running planting. An asset,
/// so the game manager's start of a game runs Init to reset its run-time state.
class OvipositorModel : public engine::SettingsAsset
{
    SILK_TYPE(OvipositorModel)

    /// The price of one haven bought on the screen.
    struct NestPrice
    {
        /// The haven's ID.
        int NestID = 0;
        /// Its prices, in meat and mutagen.
        std::vector<Currency::CurrencyPrice> Prices;

        template <class V> void Fields(V& v)
        {
            v("NestID", NestID);
            v("Prices", Prices);
        }
    };

    /// Mutagen price of each queue slot bought beyond the start slots.
    std::vector<int> slotPrices;
    /// Queue slots owned from the start.
    int StartSlotsCount = 3;
    /// Seconds the queue head takes to move to the ovipositor.
    float MoveQueueSpeed = 0.7f;
    /// Prices of the havens bought on the screen.
    std::vector<NestPrice> NestPrices;

    /// A kind was queued.
    engine::Event<Spiders::Data::SpiderType> OnAddToBuildQueue;
    /// The queue head moves to the ovipositor.
    engine::Event<> OnMoveBuildQueue;
    /// A laying starts (haven ID, kind).
    engine::Event<int, Spiders::Data::SpiderType> OnStartLayingEgg;
    /// A laid egg starts growing (haven ID, whole seconds to hatch, the egg's health).
    engine::Event<int, int, ::HealthHandler*> OnStartGrowingEgg;
    /// A haven was bought on the screen (ID, the row's position).
    engine::Event<int, engine::Vector3> OnBuyNest;
    /// The game screen shows its ovipositor button.
    engine::Event<> OnShowButton;

    template <class V> void Fields(V& v)
    {
        v("slotPrices", slotPrices);
        v("StartSlotsCount", StartSlotsCount);
        v("MoveQueueSpeed", MoveQueueSpeed);
        v("NestPrices", NestPrices);
        v("ActiveSlotsCount", ActiveSlotsCount);
        v("IsOvipositorActive", IsOvipositorActive);
        v("PlantingProgress", PlantingProgress);
        v("PlantingTimeLeft", PlantingTimeLeft);
        v("CurrentPlantingNestID", CurrentPlantingNestID);
        v("CurrentPlantingSpider", CurrentPlantingSpider);
        v("Initialized", Initialized);
        v("_inMove", _inMove);
    }

    /// The kinds waiting, head first.
    std::deque<Spiders::Data::SpiderType> BuildQueue;
    /// Queue slots owned; the queue never holds more.
    int ActiveSlotsCount = 3;
    /// The ovipositor had been bought (set at restore).
    bool IsOvipositorActive = false;
    /// 1 when a planting starts, falling to 0; 0 when idle.
    float PlantingProgress = 0.0f;
    /// Seconds left of the running planting.
    float PlantingTimeLeft = 0.0f;
    /// Haven and kind of the latest planting.
    int CurrentPlantingNestID = 0;
    Spiders::Data::SpiderType CurrentPlantingSpider = Spiders::Data::SpiderType::Child;
    /// Set by Init; the screens wait for it.
    bool Initialized = false;

    /// An empty queue, the start slots, no planting.
    void Init(bool isOvipositorActive);
    /// Takes a stored slot count; fewer than the start slots reads as the start slots.
    void SetActiveSlotsCount(int stored);
    /// The queue has a free slot and its head is not moving.
    bool CouldAddToBuildQueue() const;
    /// Whether the head moves to the ovipositor.
    bool InMove() const { return _inMove; }
    /// Queues the kind when it can.
    void AddToBuildQueue(Spiders::Data::SpiderType type);
    /// The price of the next slot; 0 once every priced slot is bought.
    int GetNextSlotPrice() const;
    /// The head starts moving.
    void MoveBuildQueue();
    /// A laying starts.
    void StartLayingEgg(int havenID, Spiders::Data::SpiderType spider);
    /// A laid egg starts growing.
    void StartGrowingEgg(int havenID, int duration, ::HealthHandler* eggHealth);
    /// A haven was bought on the screen.
    void BuyNest(int nestID, const engine::Vector3& nestPosition);
    /// The game screen shows its ovipositor button.
    void ShowButton();
    /// The first price record of a haven, or null.
    const NestPrice* FindNestPrice(int nestID) const;

private:
    bool _inMove = false;
};

} // namespace Nest::Ovipositor
