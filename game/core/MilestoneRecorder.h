#pragma once

#include "engine/assets/SettingsAsset.h"

namespace Statistics
{

/// What the running statistics report to whenever one of six totals grows: the analytics milestone
/// recorder derives from this, so the statistics need nothing else of it.
class MilestoneRecorder : public engine::SettingsAsset
{
    SILK_TYPE(MilestoneRecorder)

    /// The meat total after a collection.
    virtual void CollectMeat(int count) = 0;
    /// The mutagen total after a collection.
    virtual void CollectMutagen(int count) = 0;
    /// The ticket total after a collection.
    virtual void CollectHopletsRVTickets(int count) = 0;
    /// The killed-humans total after a kill.
    virtual void KillHuman(int killCount) = 0;
    /// The births total after a hatch.
    virtual void SpiderBirth(int spidersCount) = 0;
    /// The deaths total after a spider died.
    virtual void SpiderDeath(int spidersCount) = 0;
};

} // namespace Statistics
