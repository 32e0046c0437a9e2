#pragma once

#include <cstdint>

/// Where the quest line stands, for the gates that open parts of the game by quest progress. The quest
/// line serves it from the world's single instances.
class IQuestGate
{
public:
    /// A quest position: the block and the quest's index within it.
    struct IDPairValue
    {
        /// The quest block.
        int32_t block = 0;
        /// The quest's index within the block.
        int32_t quest = 0;
    };

    virtual ~IQuestGate() = default;
    /// The live quest position: the current quest's, (-1, -1) with quests queued but none current, and
    /// (blocks, blocks) while nothing is queued (before the line is built and after its last quest).
    virtual IDPairValue IDPair() const = 0;
    /// The current quest's running index over all blocks; -1 with quests queued but none current, the
    /// number of quests while nothing is queued.
    virtual int32_t GlobalIndex() const = 0;
    /// Whether the line has been built; it stays so for the life of the scene.
    virtual bool IsQuestslineInitalized() const = 0;

    /// Whether a position is past (block, quest): a later block, or the same block at a later quest.
    static bool IsPast(IDPairValue at, int32_t block, int32_t quest)
    {
        return at.block > block || (at.block == block && at.quest > quest);
    }
};
