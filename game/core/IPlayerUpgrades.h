#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "game/core/util/Currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace PlayerProgress
{

/// The player parameters; the numbers are what content, saves and mutation branches store.
enum class UpgradeParameter : int32_t
{
    Health = 0,
    Damage = 1,
    Speed = 2,
    Capacity = 3,
    Regeneration = 4,
    ArmySize = 5,
    Cocooning_time = 6,
    Weaving_time = 7,
    None = 99,
};

/// What the upgrade dialogs show and charge for one upgrade (a copy: it stays valid whatever happens to the
/// upgrades afterwards).
struct UpgradeContext
{
    /// The parameter.
    UpgradeParameter ParameterType = UpgradeParameter::None;
    /// The upgrade's sprite.
    std::string IconSprite;
    /// Parameter gain per level.
    int32_t IncreaseValue = 0;
    /// Prices as (count, currency), in band order.
    std::vector<::Currency::CurrencyPrice> Prices;
    /// Every level has been bought.
    bool IsMax = false;
};

/// What the interface reads and buys of the player's upgrades without depending on the player code; the
/// player's upgrades asset implements it.
class IPlayerUpgrades : public engine::SettingsAsset
{
public:
    /// The name asset references check against.
    static constexpr const char* TYPE_NAME = "IPlayerUpgrades";

    /// Buys one level of the upgrade of that parameter; whether a level was bought.
    virtual bool UpgradeLevelUp(UpgradeParameter p) = 0;
    /// The upgrade of that parameter with the prices that charge its next level; none without one.
    virtual std::optional<UpgradeContext> GetUpgrade(UpgradeParameter p) const = 0;
    /// Every upgrade offered at this player level and shown in the dialog, in authoring order.
    virtual std::vector<UpgradeContext> GetAvailableUpgrades(int32_t playerLevel) const = 0;
    /// Whether some upgrade offered at this level is below its maximum and covered by the counts given.
    virtual bool IsAnyAvailableUpgrade(int32_t playerLevel, int32_t meat, int32_t mutagen) const = 0;
};

/// What the interface and the world (the army's capacity book, the civilians) read of the player's model without
/// depending on the player code; the player's model asset implements it.
class IPlayerParameters : public engine::SettingsAsset
{
public:
    /// The name asset references check against.
    static constexpr const char* TYPE_NAME = "IPlayerParameters";

    /// Raised at every level-up of the player (the player's model raises it).
    engine::Event<> OnLevelUp;

    /// The player's level.
    virtual int32_t Level() const = 0;
    /// The starting value of a parameter.
    virtual int32_t GetStarterParameter(UpgradeParameter p) const = 0;
    /// The current value of a parameter, upgrades and level included.
    virtual int32_t GetParameterValue(UpgradeParameter p) const = 0;
    /// The player's sight (its reach toward its prey), which civilians judge their distance by.
    virtual float DetectionRadius() const = 0;
    /// The value of the army-size parameter (the army's slots before places are added).
    virtual int32_t ArmySizeParameter() const = 0;
};

} // namespace PlayerProgress
