#pragma once

#include "engine/assets/SettingsAsset.h"
#include "game/quests/Quest.h"
#include "game/quests/data/QuestData.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace QuestSystem::Data
{

/// One block of the line: its quests in order.
struct QuestBlock
{
    /// The block's quest assets.
    std::vector<QuestData*> data;

    template <class V> void Fields(V& v) { v("data", data); }

    /// The number of quests.
    int32_t Count() const { return static_cast<int32_t>(data.size()); }
    /// The index of an asset in the block, -1 when absent.
    int32_t IndexOf(const QuestData* quest) const;
};

/// The quest line: blocks of quest assets in line order, and at run time the queue of quests still to
/// play and the stack of finished ones. A broken line (an empty block, a missing or duplicated quest, an
/// unknown kind, a target below 1, a typed kill quest without its type) is a content error at load.
class QuestList : public engine::SettingsAsset
{
    SILK_TYPE(QuestList)

    /// The blocks in line order.
    std::vector<QuestBlock> blocks;

    template <class V> void Fields(V& v) { v("blocks", blocks); }

    /// Checks the line.
    void OnLoaded() override;

    /// Builds the quests: those before (blockID, questID) go on the finished stack, the rest are queued. A
    /// questID at or beyond its block's size finishes the whole block.
    void Init(int32_t blockID, int32_t questID, const QuestServices& services);
    /// The quest to play: the queue's head; for a failed head, the head is reset and the last finished quest
    /// is replayed first (the head itself when none has finished). None when the queue is empty.
    Quest* GetNextQuest();
    /// A finished quest: a completed head leaves the queue; every completed quest goes on the stack; a
    /// failed one changes nothing.
    void CompleteQuest(Quest* quest);
    /// Disposes and drops every quest.
    void Reset();

    /// The number of queued quests.
    int32_t Count() const { return static_cast<int32_t>(_quests.size()); }
    /// The number of blocks.
    int32_t BlocksCount() const { return static_cast<int32_t>(blocks.size()); }
    /// The number of quests in all blocks.
    int32_t GetQuestsCount() const;
    /// The quest's running index over all blocks, -1 when no block holds its asset.
    int32_t GetGlobalIndex(const Quest& quest) const;
    /// The queue's head, or null.
    Quest* Head() const { return _quests.empty() ? nullptr : _quests.front(); }

private:
    std::vector<std::unique_ptr<Quest>> _all;
    std::deque<Quest*> _quests;
    std::vector<Quest*> _completedQuest;
};

} // namespace QuestSystem::Data
