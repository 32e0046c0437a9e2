#pragma once

#include "engine/event/Event.h"
#include "game/core/saves/IMutationTree.h"
#include "game/core/saves/SaveData.h"
#include "game/core/saves/SavesDataObject.h"
#include "game/player/data/mutations/Branch.h"
#include "game/player/data/mutations/BranchData.h"
#include "game/core/saves/MutationContext.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Player::Data::Mutations
{

/// The player's mutation tree: every branch, the branch the spider is on, the player's level over the
/// whole tree, and the branch changes, which write the branch records into the cached save document at
/// once. The save document's migration reads the tree through Saves::IMutationTree.
///
/// The writer reference may be left empty in content (the writer already refers to the tree, and asset
/// references may not loop): the tree then uses the loaded writer whose playerMutations names it.
class PlayerMutations : public Saves::IMutationTree
{
    SILK_TYPE(PlayerMutations)

    using SwitchCandidate = Saves::IMutationTree::SwitchCandidate;
    using BranchDefaultData = Saves::IMutationTree::BranchDefaultData;

    /// The stored-data writer with the cached document.
    Saves::SavesDataObject* savesDataScriptableObject = nullptr;
    /// Every branch of the tree (assets shared with the rest of the game).
    std::vector<BranchData*> branches;
    /// Raised after every branch change with the new current branch's id and whether to show the level-up
    /// text.
    engine::Event<int32_t, bool> OnChangeBranch;

    template <class V> void Fields(V& v)
    {
        v("savesDataScriptableObject", savesDataScriptableObject);
        v("branches", branches);
    }

    /// The branch the spider is on (null before Init, or in a tree without branches).
    Branch* CurrentBranch() const { return currentBranch; }
    /// Sets the branch the spider is on (a branch of this tree, or null).
    void SetCurrentBranch(Branch* branch) { currentBranch = branch; }

    /// The player's level: the current branch's level plus the level count of every ancestor; 1 without
    /// a current branch.
    int32_t Level() const override;
    /// The current branch's experience (0 without a current branch).
    int32_t CurrentExperience() const override { return currentBranch ? currentBranch->Experience : 0; }
    /// The experience at which the current branch's level ends (0 without a current branch).
    int32_t MaxLevelExperience() const override
    {
        return currentBranch ? currentBranch->MaxLevelExperience() : 0;
    }
    /// The branch with that id (the first one), or null.
    Branch* GetBranch(int32_t id) const;
    /// The asset of the current branch, or null.
    BranchData* GetCurrentBranchData() const;
    /// The experience at which the current level starts (0 without a current branch).
    int32_t MinLevelExperience() const override;
    /// The experience at which b's current level starts: the previous level's threshold; at level 0 the
    /// root's first threshold, or for a child the parent's threshold at its saved level.
    int32_t GetBranchMinLevelExperience(const Branch& b) const;

    /// Makes the branch with that id current at that level and experience; without such a branch, the
    /// first branch at level 1 with experience 0.
    void Init(int32_t id, int32_t level, int32_t experience);
    /// Adds experience to the current branch.
    void AddExperience(int32_t e);
    /// One level more on the current branch.
    void LevelUp();

    /// Mutates into a child of the current branch or switches to another branch, writes the records into
    /// the cached document and raises OnChangeBranch; an id the tree does not hold does nothing.
    void ChangeBranch(int32_t newBranchId, bool showLevelUpText) override;
    /// The first saved sibling of the current branch, or {-1, -1, 0} at the root or without one.
    SwitchCandidate GetAvailableBranchForSwitch() const override;
    /// One context per saved branch record, in record order (records of branches the tree does not hold
    /// are left out).
    std::vector<Saves::MutationContext> GetAllSavedBranchesData() const override;
    /// The localised second name and the icon of a branch; both empty when there is none.
    BranchDefaultData GetBranchDefaultData(int32_t id) const override;
    /// The current branch's id, level, shown name and description.
    int32_t CurrentBranchId() const override { return currentBranch ? currentBranch->Id : -1; }
    int32_t CurrentBranchLevel() const override { return currentBranch ? currentBranch->Level : 0; }
    std::string CurrentBranchName() const override;
    std::string CurrentBranchDescription() const override;

    /// The writer in use: the reference, else the loaded writer that names this tree (null when none).
    Saves::SavesDataObject* Writer() const;

    /// Whether the tree holds a branch with this id.
    bool HasBranch(int32_t id) const override;
    /// Whether that branch lists child branches.
    bool HasChildBranches(int32_t id) const override;
    /// The threshold of a level of that branch, clamped into its levels.
    int32_t GetLevelExperience(int32_t id, int32_t level) const override;

private:
    // The cached document's branch records, or null when there is no document.
    Saves::PlayerData* SavedPlayer() const;
    // Writes a branch into the cached document's records (nothing without a document).
    void UpdateInSaves(const Branch& branch) const;
    void StoreWithoutFlush() const;

    Branch* currentBranch = nullptr;
    mutable Saves::SavesDataObject* foundWriter = nullptr;
};

} // namespace Player::Data::Mutations
