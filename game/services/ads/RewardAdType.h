#pragma once

namespace Ads::RewardAd
{

/// What a rewarded ad pays for.
enum class RewardAdType : int
{
    MeatIcon = 0,
    MutagenIcon = 1,
    ExperienceIcon = 2,
    PlayerDeath = 3,
    Cage = 4,
    MeatUpgrade = 5,
    HoleBonus = 6,
    ArmySize = 7,
    HealPotionIcon = 8,
    MutagenShop = 9,
    RVMeatShop = 10,
    RVHealPotionShop = 11,
};

/// The kind's name as written in console lines ("MeatIcon"), or its number for a value outside the kinds.
const char* RewardAdTypeName(RewardAdType type);

} // namespace Ads::RewardAd
