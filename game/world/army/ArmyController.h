#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "game/core/saves/SpiderType.h"
#include "game/world/spiders/data/GroupData.h"

#include <string>
#include <vector>

#include "game/core/IPlayerUpgrades.h"

namespace Spiders::Prices
{
class SpidersPrices;
}

/// The army's capacity book: how many army slots exist (the player's army-size parameter plus the places
/// bought and built), how many are booked by living, hatching and planned spiders, and the flat list of
/// every breed. An asset, so it outlives scene reloads; the game manager's restore runs Load each time.
class ArmyController : public engine::SettingsAsset
{
    SILK_TYPE(ArmyController)

    /// The format of CounterValue: booked, then maximum.
    static constexpr const char* COUNTER_FORMAT = "{0}/{1}";

    /// Breed prices.
    Spiders::Prices::SpidersPrices* spidersPrices = nullptr;
    /// The player's model (the army-size parameter, the level); read through IPlayerParameters.
    PlayerProgress::IPlayerParameters* playerModel = nullptr;
    /// The breed groups.
    std::vector<Spiders::Data::GroupData> GroupsData;

    /// The capacity changed; carries CounterValue.
    engine::Event<std::string> OnArmySizeChange;
    /// A spider or egg found no room in the army.
    engine::Event<> OnArmyLimitAchieved;
    /// Places are about to be added (from, count, fromWorld, increaseAdditionalSize); the interface flies
    /// an icon per place before they count.
    engine::Event<engine::Vector3, int, bool, bool> OnArmySizeIncrease;

    template <class V> void Fields(V& v)
    {
        v("spidersPrices", spidersPrices);
        v("playerModel", playerModel);
        v("GroupsData", GroupsData);
        v("_bookedCapacity", _bookedCapacity);
        v("_additionalArmySize", _additionalArmySize);
    }

    /// Slots that exist: the added places plus the player's army-size parameter.
    int MaxArmySize() const;
    /// Slots left; negative when more are booked than exist.
    int RemainedCapacity() const;
    /// Slots booked.
    int BookedCapacity() const { return _bookedCapacity; }
    /// Places added by purchases and nest buildings.
    int AdditionalArmySize() const { return _additionalArmySize; }
    /// "booked/maximum".
    std::string CounterValue() const;
    /// Every group's breeds, in group order and then display order.
    const std::vector<Spiders::Data::SpiderModel*>& SpidersModels() const { return _spidersModels; }

    /// Zeroes the booked and added slots, rebuilds the breed list and announces the capacity.
    void Load();
    /// Books (positive) or releases (negative) slots and announces the capacity.
    void ChangeSlots(int slotsCount);
    /// Adds places and announces the capacity.
    void IncreaseAdditionalArmySize(int count);
    /// Announces the capacity as it stands.
    void SendChangeSizeEvent();
    /// Announces places about to be added (only the event).
    void ArmySizeIncrease(const engine::Vector3& from, int count, bool fromWorld,
                          bool increaseAdditionalSize);
    /// Announces that the army has no room.
    void ArmyLimitAchieved();

    /// For Child the first breed of the list, whatever its kind; otherwise the first breed of the kind; null
    /// when there is none.
    Spiders::Data::SpiderModel* GetModelByType(Spiders::Data::SpiderType type) const;
    /// The unlocked breeds whose slots fit in what is left, without duplicates (a new list).
    std::vector<Spiders::Data::SpiderModel*> GetAvailableSpiders() const;
    /// Whether some breed below its maximum level, unlocked for the player's level, has a mutagen price for
    /// its current level (the unlock price while locked) of at most `mutagenCount`.
    bool IsAnySpiderAvailableForUpgrade(int mutagenCount) const;
    /// Whether some breed is locked although the player's level has reached its unlock level.
    bool IsAnySpidersForUnlock() const;
    /// The round icon background of the first group of the type, or "" when none matches.
    std::string GetIconCircleBackground(Spiders::Data::GroupData::GroupType type) const;
    /// The round icon background of the first group holding the breed, or "" when none does.
    std::string GetIconCircleBackground(const Spiders::Data::SpiderModel* model) const;

private:
    int PlayerLevel() const;
    const PlayerProgress::IPlayerParameters* Player() const;

    std::vector<Spiders::Data::SpiderModel*> _spidersModels;
    int _bookedCapacity = 0;
    int _additionalArmySize = 0;
};
