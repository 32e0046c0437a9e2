/*
 * Holds the build queue and planting state and tells listeners of changes through events. Init
 * resets everything, so a stored slot count has to be applied after it. The _inMove flag ties the
 * queue to the laying cycle: MoveBuildQueue closes it to additions and StartLayingEgg opens it
 * again.
 */
#include "game/core/ovipositor/OvipositorModel.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <string>

namespace Nest::Ovipositor
{

SILK_REGISTER_ASSET(OvipositorModel);

void OvipositorModel::Init(bool isOvipositorActive)
{
    BuildQueue.clear();
    PlantingProgress = 0.0f;
    PlantingTimeLeft = 0.0f;
    IsOvipositorActive = isOvipositorActive;
    ActiveSlotsCount = StartSlotsCount;
    Initialized = true;
    _inMove = false;
}

void OvipositorModel::SetActiveSlotsCount(int stored)
{
    // Slots are only ever bought, never sold: fewer than the start slots is a damaged record.
    if (stored < StartSlotsCount)
        engine::Log::Warning("[OvipositorModel] A stored queue of " + std::to_string(stored) +
                             " slots reads as the " + std::to_string(StartSlotsCount) + " start slots");
    // With 3 start slots a stored 1 becomes 3, while a stored 5 stays 5; there is no upper limit
    // here.
    ActiveSlotsCount = std::max(stored, StartSlotsCount);
}

bool OvipositorModel::CouldAddToBuildQueue() const
{
    return static_cast<int64_t>(BuildQueue.size()) < ActiveSlotsCount && !_inMove;
}

void OvipositorModel::AddToBuildQueue(Spiders::Data::SpiderType type)
{
    // A full or moving queue drops the request without an event, so callers that need to know ask
    // CouldAddToBuildQueue first.
    if (!CouldAddToBuildQueue()) return;
    BuildQueue.push_back(type);
    OnAddToBuildQueue.Raise(type);
}

int OvipositorModel::GetNextSlotPrice() const
{
    const int count = static_cast<int>(slotPrices.size());
    // The slots bought so far index the next price: 5 active with 3 at the start reads
    // slotPrices[2]. Past the last price, or with an empty list, the result is 0.
    const int k = std::clamp(engine::Mathf::SaturatingSubtract(ActiveSlotsCount, StartSlotsCount), 0, count);
    return k < count ? slotPrices[static_cast<size_t>(k)] : 0;
}

// Leaves the queue's entries as they are; only the flag and the event change here.
void OvipositorModel::MoveBuildQueue()
{
    OnMoveBuildQueue.Raise();
    _inMove = true;
}

void OvipositorModel::StartLayingEgg(int havenID, Spiders::Data::SpiderType spider)
{
    _inMove = false;
    // Raised before the two fields below are set, so handlers must use the arguments; the fields
    // still describe the previous egg.
    OnStartLayingEgg.Raise(havenID, spider);
    CurrentPlantingNestID = havenID;
    CurrentPlantingSpider = spider;
}

void OvipositorModel::StartGrowingEgg(int havenID, int duration, ::HealthHandler* eggHealth)
{
    OnStartGrowingEgg.Raise(havenID, duration, eggHealth);
}

void OvipositorModel::BuyNest(int nestID, const engine::Vector3& nestPosition)
{
    OnBuyNest.Raise(nestID, nestPosition);
}

void OvipositorModel::ShowButton()
{
    OnShowButton.Raise();
}

const OvipositorModel::NestPrice* OvipositorModel::FindNestPrice(int nestID) const
{
    // The first entry wins if an ID appears twice. The result points into NestPrices itself, so it
    // must not outlive a change to that list.
    for (const NestPrice& price : NestPrices)
        if (price.NestID == nestID) return &price;
    return nullptr;
}

} // namespace Nest::Ovipositor
