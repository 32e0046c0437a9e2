#pragma once

#include <cstdint>

namespace QuestSystem
{

/// The eighteen quest kinds; the kind decides the quest's class, the event that advances it and the
/// object that event must carry.
enum class QuestType : int32_t
{
    UpgradeYourself = 0,
    UnlockKnight = 1,
    CollectCocoon = 2,
    CollectMutagenFromGenerator = 3,
    ProtectEgg = 4,
    FillBarn = 5,
    FillHole = 6,
    LevelUp = 7,
    BuildNest = 8,
    BuildTower = 9,
    KillHuman = 10,
    PlantEgg = 11,
    CollectMeat = 12,
    DestroyCamp = 13,
    Transformation = 14,
    DestroyLaboratory = 15,
    BuildOvipositor = 16,
    KillHumanByType = 17,
};

/// The number of quest kinds.
inline constexpr int32_t QUEST_TYPE_COUNT = 18;

/// Where a quest is in its life cycle.
enum class QuestState : int32_t
{
    Pending = 0,
    Active = 1,
    Completed = 2,
    Failed = 3,
};

} // namespace QuestSystem
