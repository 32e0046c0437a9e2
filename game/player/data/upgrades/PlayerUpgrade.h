#pragma once

#include "game/core/IPlayerUpgrades.h"
#include "game/core/util/Currency.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Player::Data::Upgrades
{

/// One of the player's parameter upgrades: authored tuning (what it raises, from which player level, how far,
/// by how much, at which prices) plus the levels bought in this game.
struct PlayerUpgrade
{
    /// The player parameters; the numbers are what content, saves and mutation branches store.
    using Parameter = PlayerProgress::UpgradeParameter;

    /// A price band: the price in one currency over a range of upgrade levels, growing one step per level.
    struct Price
    {
        /// The currency of this band.
        ::Currency::Currency PriceCurrency = ::Currency::Currency::Meat;
        /// First upgrade level the band charges.
        int32_t FromLevel = 0;
        /// The band charges the levels below this one.
        int32_t ToLevel = 0;
        /// Price at the band's first level.
        int32_t basePrice = 0;
        /// Factor of each price step.
        float priceModifier = 1.0f;
        /// Addend of each price step.
        float priceAdditive = 0.0f;
        /// The band's current price.
        int32_t Value = 0;

        /// Back to the base price.
        void Init();
        /// One price step: Value = (int)(priceModifier × Value + priceAdditive) in single precision,
        /// truncated toward zero and held to 0 .. int max (a NaN step gives 0).
        void UpdatePrice();
        /// Whether the band steps for `level`: FromLevel <= level <= ToLevel.
        bool StepsAt(int32_t level) const { return FromLevel <= level && level <= ToLevel; }
        /// Whether the band charges the step from `level` to the next: FromLevel <= level < ToLevel.
        bool Charges(int32_t level) const { return FromLevel <= level && level < ToLevel; }

        template <class V> void Fields(V& v)
        {
            v("PriceCurrency", PriceCurrency);
            v("FromLevel", FromLevel);
            v("ToLevel", ToLevel);
            v("basePrice", basePrice);
            v("priceModifier", priceModifier);
            v("priceAdditive", priceAdditive);
            v("Value", Value);
        }
    };

    /// Which parameter it raises.
    Parameter Type = Parameter::None;
    /// Listed by the upgrades dialog.
    bool ShowInUpgradeDialog = true;
    /// Player level from which it is offered.
    int32_t AvailableFromLevel = 0;
    /// Highest upgrade level.
    int32_t MaxLevel = 0;
    /// Parameter gain per level.
    int32_t IncreaseValue = 0;
    /// Sprite for the dialogs.
    std::string Icon;
    /// Price bands, in authoring order.
    std::vector<Price> UpgradePrice;
    /// Set by Init.
    bool Initialized = false;
    /// Levels bought.
    int32_t UpgradeLevel = 0;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("ShowInUpgradeDialog", ShowInUpgradeDialog);
        v("AvailableFromLevel", AvailableFromLevel);
        v("MaxLevel", MaxLevel);
        v("IncreaseValue", IncreaseValue);
        v("Icon", Icon);
        v("UpgradePrice", UpgradePrice);
        v("Initialized", Initialized);
        v("UpgradeLevel", UpgradeLevel);
    }

    /// Restores a saved level (held to 0 .. MaxLevel): prices from the base, one step for every level
    /// already paid for, then Initialized.
    void Init(int32_t level);
    /// Buys one level: false (nothing changes) at the maximum; otherwise the bands whose range holds the new
    /// level take one step. A band starting above level 0 is thus one step dearer in play than after a
    /// restore at the same level (Init steps on the levels paid for).
    bool LevelUp();
    /// Initialized = false, UpgradeLevel = 0.
    void Clear();
    /// IncreaseValue × UpgradeLevel, held to the int range.
    int32_t GetValue() const;
    /// Whether it is offered at this player level.
    bool IsAvailable(int32_t playerLevel) const { return playerLevel >= AvailableFromLevel; }
    /// Whether every level has been bought.
    bool IsMax() const { return UpgradeLevel >= MaxLevel; }

    /// The parameter's enumeration name ("Health", "Cocooning_time"), or its number for a value that is
    /// not one of the names.
    static std::string ParameterName(Parameter parameter);
};

} // namespace Player::Data::Upgrades
