#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/world/pickups/Provider.h"

#include <string>

namespace Zones::Camps::UI
{

/// One reward on a camp's panel, from the pool Other: the reward's icon and its count.
class CampRewardElement : public PoolingSystem::PoolableObject
{
    SILK_TYPE(CampRewardElement)

    /// The reward's icon.
    engine::Handle<engine::Image> icon;
    /// The count.
    engine::Handle<engine::Text> text;
    /// The icon of each reward kind.
    std::string meatSprite;
    std::string mutagenSprite;
    std::string experienceSprite;
    std::string potionSprite;
    /// What it shows.
    PickupObjects::Providers::RewardType Type = PickupObjects::Providers::RewardType::Meat;

    template <class V> void Fields(V& v)
    {
        v("icon", icon);
        v("text", text);
        v("meatSprite", meatSprite);
        v("mutagenSprite", mutagenSprite);
        v("experienceSprite", experienceSprite);
        v("potionSprite", potionSprite);
        v("Type", Type);
    }

    /// Shows a reward: its kind's icon and the count as the counters write numbers.
    void SetData(PickupObjects::Providers::RewardType type, int count);
    /// The icon of a reward kind.
    const std::string& SpriteOf(PickupObjects::Providers::RewardType type) const;
};

} // namespace Zones::Camps::UI
