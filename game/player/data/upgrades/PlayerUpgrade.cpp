#include "game/player/data/upgrades/PlayerUpgrade.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <limits>

namespace Player::Data::Upgrades
{

void PlayerUpgrade::Price::Init()
{
    Value = basePrice;
}

void PlayerUpgrade::Price::UpdatePrice()
{
    // Tuned in single precision; a geometric band soon passes the int range, where it stops at the limit
    // instead of wrapping, and a price never turns into a payment to the player.
    const float next = priceModifier * static_cast<float>(Value) + priceAdditive;
    Value = std::max(0, engine::Mathf::ClampToInt(next));
}

void PlayerUpgrade::Init(int32_t level)
{
    // A stored level outside the authored range (an edited save, a lowered maximum) would otherwise charge
    // for levels that do not exist, or spin through billions of price steps.
    UpgradeLevel = std::clamp(level, 0, std::max(0, MaxLevel));
    for (Price& band : UpgradePrice)
        band.Init();
    for (int32_t paid = 0; paid < UpgradeLevel; ++paid)
        for (Price& band : UpgradePrice)
            if (band.StepsAt(paid)) band.UpdatePrice();
    Initialized = true;
}

bool PlayerUpgrade::LevelUp()
{
    if (UpgradeLevel >= MaxLevel) return false;
    UpgradeLevel += 1;
    // The bands step on the level reached, where the restore counts the levels paid for: a band that starts
    // at a level above 0 is one step dearer in a running game than after a restore, as the game has always
    // charged it.
    for (Price& band : UpgradePrice)
        if (band.StepsAt(UpgradeLevel)) band.UpdatePrice();
    return true;
}

void PlayerUpgrade::Clear()
{
    Initialized = false;
    UpgradeLevel = 0;
}

int32_t PlayerUpgrade::GetValue() const
{
    return engine::Mathf::SaturateToInt(static_cast<int64_t>(IncreaseValue) *
                                        static_cast<int64_t>(UpgradeLevel));
}

std::string PlayerUpgrade::ParameterName(Parameter parameter)
{
    switch (parameter)
    {
    case Parameter::Health:
        return "Health";
    case Parameter::Damage:
        return "Damage";
    case Parameter::Speed:
        return "Speed";
    case Parameter::Capacity:
        return "Capacity";
    case Parameter::Regeneration:
        return "Regeneration";
    case Parameter::ArmySize:
        return "ArmySize";
    case Parameter::Cocooning_time:
        return "Cocooning_time";
    case Parameter::Weaving_time:
        return "Weaving_time";
    case Parameter::None:
        return "None";
    }
    return std::to_string(static_cast<int32_t>(parameter));
}

} // namespace Player::Data::Upgrades
