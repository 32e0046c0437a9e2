#pragma once

#include "game/quests/Quest.h"

#include <memory>

namespace QuestSystem::Quests
{

/// UpgradeYourself and UnlockKnight: the hand points at the button first; the upgrades quest also waits
/// for some meat.
class UpgradeQuest : public Quest
{
public:
    using Quest::Quest;
    /// The level requirement; for the upgrades quest also meat above 0.
    bool IsMeetsTheRequirements() const override;
    /// Requirements, 0.3 s, the hand, then the life cycle.
    engine::Routine Execute() override;
};

/// CollectMutagenFromGenerator: after a long wait the generator drops its mutagen and the camera shows it;
/// a tap on the banner shows the generator again.
class MutagenGeneratorQuest : public Quest
{
public:
    using Quest::Quest;
    /// Seconds the quest waits before the drop.
    static constexpr double DROP_WAIT = 16.0;
    /// Requirements, the wait, the drop and the camera, then the life cycle.
    engine::Routine Execute() override;
};

/// FillHole: the camera flies to the hole, which is revealed, before the life cycle.
class FillHoleQuest : public Quest
{
public:
    using Quest::Quest;
    /// The hole's reveal, then the life cycle.
    engine::Routine Execute() override;
};

/// LevelUp: counts the level-ups that take the level above the requirement; done at once when it is so
/// already.
class LevelUpQuest : public Quest
{
public:
    using Quest::Quest;
    /// Completed at once above the requirement, else the life cycle.
    engine::Routine Execute() override;
    /// Listens to the player's level-ups.
    void EventSubscribe() override;
    /// Counts a level-up that took the level above the requirement.
    void CheckLevel();
};

/// ProtectEgg: a peasant comes for the tutorial egg; killing it completes, the egg's death fails the
/// quest.
class KillConcreteHumanQuest : public Quest
{
public:
    using Quest::Quest;
    /// Seconds before the peasant comes.
    static constexpr double SPAWN_WAIT = 3.0;
    /// The failure hook, the spawn, then the life cycle.
    engine::Routine Execute() override;

protected:
    /// Counts the spawned human only.
    void TryToComplete(const engine::Object* param) override;

private:
    engine::ScopedConnection eggDeath;
};

/// BuildNest, BuildTower, BuildOvipositor: done at once when the structure is already bought.
class BuildStructureQuest : public Quest
{
public:
    using Quest::Quest;
    /// The bought check, the area unlocks, then the life cycle.
    engine::Routine Execute() override;

protected:
    /// Counts the structure of the kind.
    void TryToComplete(const engine::Object* param) override;
};

/// KillHuman: any human's death counts.
class KillHumanQuest : public Quest
{
public:
    using Quest::Quest;

protected:
    /// Counts a human.
    void TryToComplete(const engine::Object* param) override;
};

/// CollectMeat: a meat pickup counts.
class CollectMeatQuest : public Quest
{
public:
    using Quest::Quest;

protected:
    /// Counts a meat pickup.
    void TryToComplete(const engine::Object* param) override;
};

/// DestroyCamp and DestroyLaboratory: the camp of the kind's variant counts; the line's tutorial camps
/// are spawned at their quests.
class DestroyCampQuest : public Quest
{
public:
    using Quest::Quest;
    /// The global ids whose quest spawns a tutorial camp.
    static constexpr int32_t TUTORIAL_CAMP_QUEST = 13;
    /// See TUTORIAL_CAMP_QUEST.
    static constexpr int32_t TUTORIAL_LAB_QUEST = 19;
    /// The banner tap, the tutorial camp, then the life cycle.
    engine::Routine Execute() override;
    /// Flies the camera to a camp of the kind's variant.
    void CameraSlide();
    /// The camp variant this quest counts.
    int32_t Variant() const;

protected:
    /// Counts a camp of the variant.
    void TryToComplete(const engine::Object* param) override;
};

/// Transformation: the tutorial egg hatches at once; the transformed child counts.
class TransformationQuest : public Quest
{
public:
    using Quest::Quest;
    /// The hatch, then the life cycle.
    engine::Routine Execute() override;
    /// Counts the children, and asks the hatch again for an egg planted while the quest runs.
    void EventSubscribe() override;

protected:
    /// Counts a child spider.
    void TryToComplete(const engine::Object* param) override;

private:
    engine::ScopedConnection replanted;
};

/// KillHumanByType: only humans of the asset's type count; a tap shows a camp of the matching type.
class KillHumanByTypeQuest : public Quest
{
public:
    /// A quest of a KillHumanQuestData asset.
    KillHumanByTypeQuest(const Data::QuestData& questInfo, const QuestServices& services, int32_t globalID);
    /// The banner tap, then the life cycle.
    engine::Routine Execute() override;
    /// Flies the camera to a camp of the type matching the human type.
    void CameraSlide();
    /// The camp type that matches a human type.
    static int32_t CampTypeFor(int32_t humanType);

protected:
    /// Counts a human of the type.
    void TryToComplete(const engine::Object* param) override;

private:
    int32_t _humanType = 0;
};

/// Makes the quest of an asset's kind.
std::unique_ptr<Quest> CreateQuest(const Data::QuestData& questInfo, const QuestServices& services,
                                   int32_t globalID);

} // namespace QuestSystem::Quests
