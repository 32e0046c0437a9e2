#pragma once

#include <cstdint>

/// Where the quest line stands, for the gates that open parts of the game by quest progress. The quest
/// line serves it once it runs; until then the game manager serves the position restored from the save.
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
    /// The live quest position.
    virtual IDPairValue IDPair() const = 0;
    /// The current quest's index over the whole line; -1 while the line cannot tell (no gate waiting on it
    /// opens then).
    virtual int32_t GlobalIndex() const { return -1; }
};
