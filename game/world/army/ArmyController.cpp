/*
 * Keeps the count of booked and added army slots and answers questions about the breeds. Capacity
 * is computed on demand from the added places and the player's parameter, so no total is stored
 * that could go stale. Changes to the two counters go through saturating sums and end in
 * SendChangeSizeEvent, which hands listeners the finished counter text. The breed queries walk the
 * flat list that Load builds from the groups, so Load has to run before they can find anything.
 */
#include "game/world/army/ArmyController.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/core/util/Currency.h"
#include "game/world/spiders/prices/SpidersPrices.h"

#include <algorithm>

SILK_REGISTER_ASSET(ArmyController);

using Spiders::Data::GroupData;
using Spiders::Data::SpiderModel;
using Spiders::Data::SpiderType;

int ArmyController::MaxArmySize() const
{
    const PlayerProgress::IPlayerParameters* player = Player();
    const int fromPlayer = player ? player->ArmySizeParameter() : 0;
    // Saturating, so a huge bonus stops at the int limit and does not wrap to a negative capacity.
    // Without a player only the added places count.
    return engine::Mathf::SaturatingAdd(_additionalArmySize, fromPlayer);
}

int ArmyController::RemainedCapacity() const
{
    // With a maximum of 10, 8 booked slots leave 2 and 12 booked slots leave -2; callers must
    // expect the negative result.
    return engine::Mathf::SaturatingSubtract(MaxArmySize(), _bookedCapacity);
}

std::string ArmyController::CounterValue() const
{
    return engine::Format(COUNTER_FORMAT, _bookedCapacity, MaxArmySize());
}

void ArmyController::Load()
{
    _bookedCapacity = 0;
    _additionalArmySize = 0;
    _spidersModels = GroupData::AllModels(GroupsData);
    // Raised last, so listeners get the reset state: with a player parameter of 5 the text is
    // "0/5".
    SendChangeSizeEvent();
}

void ArmyController::ChangeSlots(int slotsCount)
{
    _bookedCapacity = engine::Mathf::SaturatingAdd(_bookedCapacity, slotsCount);
    SendChangeSizeEvent();
}

void ArmyController::IncreaseAdditionalArmySize(int count)
{
    _additionalArmySize = engine::Mathf::SaturatingAdd(_additionalArmySize, count);
    SendChangeSizeEvent();
}

void ArmyController::SendChangeSizeEvent()
{
    OnArmySizeChange.Raise(CounterValue());
}

void ArmyController::ArmySizeIncrease(const engine::Vector3& from, int count, bool fromWorld,
                                      bool increaseAdditionalSize)
{
    // Neither counter changes here; the places count only once IncreaseAdditionalArmySize is
    // called.
    OnArmySizeIncrease.Raise(from, count, fromWorld, increaseAdditionalSize);
}

void ArmyController::ArmyLimitAchieved()
{
    OnArmyLimitAchieved.Raise();
}

SpiderModel* ArmyController::GetModelByType(SpiderType type) const
{
    // Also keeps front() below from being called on an empty list, which would be undefined.
    if (_spidersModels.empty()) return nullptr;
    if (type == SpiderType::Child) return _spidersModels.front();
    for (SpiderModel* model : _spidersModels)
        if (model->Type == type) return model;
    return nullptr;
}

std::vector<SpiderModel*> ArmyController::GetAvailableSpiders() const
{
    std::vector<SpiderModel*> available;
    const int remained = RemainedCapacity();
    // A level below 0 means locked. With 2 slots left a breed needing 2 is taken and one needing 3
    // is not. The find drops a breed that is listed more than once.
    for (SpiderModel* model : _spidersModels)
        if (model->Level() >= 0 && model->RequiredSlots <= remained &&
            std::find(available.begin(), available.end(), model) == available.end())
            available.push_back(model);
    return available;
}

bool ArmyController::IsAnySpiderAvailableForUpgrade(int mutagenCount) const
{
    const int level = PlayerLevel();
    for (const SpiderModel* model : _spidersModels)
    {
        const int price =
            spidersPrices ? spidersPrices->GetPrice(model->Type, model->Level(), Currency::Currency::Mutagen)
                          : 0;
        // Price, player level and maximum level must all pass for the same breed. A price of 50
        // passes with 50 mutagen and fails with 49.
        if (price <= mutagenCount && level >= model->UnlockLevel && !model->IsMaxLevel()) return true;
    }
    return false;
}

bool ArmyController::IsAnySpidersForUnlock() const
{
    const int level = PlayerLevel();
    for (const SpiderModel* model : _spidersModels)
        if (model->Level() < 0 && level >= model->UnlockLevel) return true;
    return false;
}

std::string ArmyController::GetIconCircleBackground(GroupData::GroupType type) const
{
    for (const GroupData& group : GroupsData)
        if (group.Type == type) return group.IconCircleBackground;
    return {};
}

std::string ArmyController::GetIconCircleBackground(const SpiderModel* model) const
{
    // Matches by pointer, so the model must be the very object the group holds; an equal copy
    // finds nothing.
    for (const GroupData& group : GroupsData)
        if (std::find(group.SpiderModels.begin(), group.SpiderModels.end(), model) !=
            group.SpiderModels.end())
            return group.IconCircleBackground;
    return {};
}

int ArmyController::PlayerLevel() const
{
    const PlayerProgress::IPlayerParameters* player = Player();
    // Without a player the level is 0, so breeds with a higher unlock level count as not yet
    // reachable.
    return player ? player->Level() : 0;
}

const PlayerProgress::IPlayerParameters* ArmyController::Player() const
{
    return playerModel;
}
