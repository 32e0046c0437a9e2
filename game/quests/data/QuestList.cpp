/*
 * Checks the authored blocks when the asset loads and, at run time, keeps one object per quest:
 * _all owns them, while the queue and the finished stack hold plain pointers into it. Init splits
 * the line between the two at a position, and CompleteQuest and GetNextQuest then move quests
 * between them. A caller reports a finished quest before it asks for the next, since only
 * CompleteQuest takes the head off the queue.
 */
#include "game/quests/data/QuestList.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/fields/ContentError.h"
#include "game/quests/kinds/QuestKinds.h"

#include <algorithm>
#include <set>
#include <string>

namespace QuestSystem::Data
{

SILK_REGISTER_ASSET(QuestList);

int32_t QuestBlock::IndexOf(const QuestData* quest) const
{
    auto at = std::find(data.begin(), data.end(), quest);
    return at == data.end() ? -1 : static_cast<int32_t>(at - data.begin());
}

void QuestList::OnLoaded()
{
    const std::string file = "assets/" + ResourcePath() + ".json";
    std::set<const QuestData*> seen;
    std::set<std::string> ids;
    for (size_t b = 0; b < blocks.size(); ++b)
    {
        const std::string blockPath = "fields.blocks[" + std::to_string(b) + "].data";
        if (blocks[b].data.empty())
            throw engine::ContentError(file, blockPath, "a quest block needs at least one quest");
        for (size_t i = 0; i < blocks[b].data.size(); ++i)
        {
            const std::string path = blockPath + "[" + std::to_string(i) + "]";
            const QuestData* quest = blocks[b].data[i];
            if (!quest) throw engine::ContentError(file, path, "a quest block entry needs a quest asset");
            const int32_t type = static_cast<int32_t>(quest->Type);
            if (type < 0 || type >= QUEST_TYPE_COUNT)
                throw engine::ContentError(file, path + ".Type",
                                           "unknown quest kind " + std::to_string(type));
            if (quest->TargetCount < 1)
                throw engine::ContentError(file, path + ".TargetCount",
                                           "a quest's target count must be 1 or more");
            // KillHumanByTypeQuest reads its human type through the same cast and would find none
            // in a plain QuestData.
            if (quest->Type == QuestType::KillHumanByType && !dynamic_cast<const KillHumanQuestData*>(quest))
                throw engine::ContentError(file, path, "a typed kill quest must be a KillHumanQuestData");
            // Positions are looked up by asset address, so an asset standing at both 0, 1 and 2, 0
            // would be reported at 0, 1 in either place.
            if (!seen.insert(quest).second)
                throw engine::ContentError(
                    file, path, "the quest " + quest->ResourcePath() + " stands twice in the line");
            if (!ids.insert(quest->UniqueID).second)
                throw engine::ContentError(file, path + ".UniqueID",
                                           "duplicated quest id '" + quest->UniqueID + "'");
        }
    }
}

void QuestList::Init(int32_t blockID, int32_t questID, const QuestServices& services)
{
    Reset();
    // Runs on across blocks and also counts skipped null entries: with 3 quests in block 0, the
    // quest at block 1 index 2 gets 5.
    int32_t globalID = 0;
    for (int32_t b = 0; b < BlocksCount(); ++b)
        for (int32_t i = 0; i < blocks[b].Count(); ++i, ++globalID)
        {
            const QuestData* info = blocks[b].data[i];
            if (!info) continue;
            _all.push_back(Quests::CreateQuest(*info, services, globalID));
            Quest* quest = _all.back().get();
            // For position 1, 2 all of block 0 and the first two quests of block 1 go on the
            // stack. They are built like the rest because a failure can bring the last one back.
            if (b < blockID || (b == blockID && i < questID))
                _completedQuest.push_back(quest);
            else
                _quests.push_back(quest);
        }
}

Quest* QuestList::GetNextQuest()
{
    if (_quests.empty()) return nullptr;
    Quest* head = _quests.front();
    // If B fails after A was finished, B is reset but stays at the head, and A leaves the stack to
    // be played again.
    if (head->State() != QuestState::Failed) return head;
    head->Reset();
    if (_completedQuest.empty()) return head;
    Quest* previous = _completedQuest.back();
    _completedQuest.pop_back();
    previous->Reset();
    return previous;
}

void QuestList::CompleteQuest(Quest* quest)
{
    if (!quest || quest->State() == QuestState::Failed) return;
    // A replayed quest is not the head, so the comparison leaves the queue alone and the quest
    // only returns to the stack; the failed one behind it is then next.
    if (!_quests.empty() && _quests.front()->GlobalID() == quest->GlobalID()) _quests.pop_front();
    _completedQuest.push_back(quest);
}

void QuestList::Reset()
{
    // Each quest is disposed while all of them still exist, and the plain pointers are cleared
    // before _all frees the objects.
    for (const std::unique_ptr<Quest>& quest : _all)
        quest->Dispose();
    _quests.clear();
    _completedQuest.clear();
    _all.clear();
}

int32_t QuestList::GetQuestsCount() const
{
    int32_t total = 0;
    for (const QuestBlock& block : blocks)
        total += block.Count();
    return total;
}

int32_t QuestList::GetGlobalIndex(const Quest& quest) const
{
    int32_t before = 0;
    for (const QuestBlock& block : blocks)
    {
        const int32_t index = block.IndexOf(quest.QuestInfo());
        if (index >= 0) return before + index;
        before += block.Count();
    }
    return -1;
}

} // namespace QuestSystem::Data
