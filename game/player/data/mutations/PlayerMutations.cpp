/*
 * Tracks which branch of the mutation tree the player is on and moves level and experience between
 * the live branches and the cached save document. Init picks the current branch, experience and
 * level gains go to that live branch, and ChangeBranch writes them into the document before it
 * moves on. currentBranch can be null, for which the queries have fallback results. The document
 * is looked up through Writer at each use; without one, a branch change still takes effect in
 * memory.
 */
#include "game/player/data/mutations/PlayerMutations.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"
#include "game/core/saves/SaveDataObjectPrefs.h"

#include <algorithm>

namespace Player::Data::Mutations
{

SILK_REGISTER_ASSET(PlayerMutations);

int32_t PlayerMutations::Level() const
{
    if (!currentBranch) return 1;
    // Levels count from 0 within a branch, and each ancestor adds its full number of levels. Under
    // a four-level root, a child at level 2 gives 2 + 4 = 6; a child just entered at level 0 gives
    // 4, one above the root's last index of 3.
    int64_t level = currentBranch->Level;
    const Branch* branch = currentBranch;
    // A tree whose parents loop would never reach the root: no path is longer than the tree.
    for (size_t steps = 0; branch->ParentId != -1 && steps < branches.size(); ++steps)
    {
        const Branch* parent = GetBranch(branch->ParentId);
        if (!parent) break;
        level += static_cast<int64_t>(parent->PlayerLevels.size());
        branch = parent;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(level, INT32_MIN, INT32_MAX));
}

Branch* PlayerMutations::GetBranch(int32_t id) const
{
    for (BranchData* data : branches)
        if (data && data->Branch.Id == id) return &data->Branch;
    return nullptr;
}

BranchData* PlayerMutations::GetCurrentBranchData() const
{
    if (!currentBranch) return nullptr;
    for (BranchData* data : branches)
        if (data && data->Branch.Id == currentBranch->Id) return data;
    return nullptr;
}

int32_t PlayerMutations::MinLevelExperience() const
{
    return currentBranch ? GetBranchMinLevelExperience(*currentBranch) : 0;
}

int32_t PlayerMutations::GetBranchMinLevelExperience(const Branch& b) const
{
    // A level starts where the one before it ended: at level 3 this is the threshold of level 2.
    if (b.Level != 0) return b.GetLevelExperience(engine::Mathf::SaturatingAdd(b.Level, -1));
    const Branch* parent = b.ParentId == -1 ? nullptr : GetBranch(b.ParentId);
    // The root's level 0 only marks where its level 1 starts; a parent the tree lacks counts as the root.
    if (!parent) return b.GetLevelExperience(0);
    // A child's level 0 starts where the parent was left, taken from the parent's saved record and
    // not its live level. With parent thresholds 0, 100 and 250 and a saved level of 2 the result
    // is 250; without a record it is the threshold of level 0.
    int32_t parentLevel = 0;
    if (const Saves::PlayerData* saved = SavedPlayer())
        if (auto record = parent->FindBranch(saved->mutationBranches)) parentLevel = record->level;
    return parent->GetLevelExperience(parentLevel);
}

void PlayerMutations::Init(int32_t id, int32_t level, int32_t experience)
{
    if (Branch* branch = GetBranch(id))
    {
        currentBranch = branch;
        currentBranch->SetData(level, experience);
        return;
    }
    // An unknown id falls back to the first filled slot, at level 1 without experience. Clearing
    // first leaves null when there is no such slot.
    currentBranch = nullptr;
    for (BranchData* data : branches)
    {
        if (!data) continue;
        currentBranch = &data->Branch;
        currentBranch->SetData(1, 0);
        return;
    }
}

void PlayerMutations::AddExperience(int32_t e)
{
    if (currentBranch) currentBranch->AddExperience(e);
}

void PlayerMutations::LevelUp()
{
    if (currentBranch) currentBranch->LevelUp();
}

void PlayerMutations::ChangeBranch(int32_t newBranchId, bool showLevelUpText)
{
    Branch* target = GetBranch(newBranchId);
    if (!target) return;
    if (!SavedPlayer())
        engine::Log::Error("[PlayerMutations] No cached save document: the branch change is not stored");

    // Growing into a child starts it afresh; another target is a switch, handled below by
    // restoring its saved state.
    if (currentBranch && currentBranch != target && currentBranch->ContainChild(target->Id))
    {
        Branch& parent = *currentBranch;
        // The child carries on with the total experience, including what went beyond the parent's
        // threshold.
        target->SetData(0, parent.Experience);

        // Read before the parent's SetData below, because the result depends on its current level.
        const int32_t end = parent.MaxLevelExperience();
        const int32_t last =
            static_cast<int32_t>(std::min<size_t>(parent.PlayerLevels.size(), INT32_MAX)) - 1;
        parent.SetData(std::max(last, 0), end);
        UpdateInSaves(parent);

        // The other children start at the parent's last threshold and are saved, so they can be switched to.
        for (int32_t childId : parent.ChildrenIds)
        {
            Branch* sibling = GetBranch(childId);
            // Resetting the target here would replace its carried experience, and a parent listed
            // as its own child would lose the level just set.
            if (!sibling || sibling == target || sibling == &parent) continue;
            sibling->SetData(0, end);
            UpdateInSaves(*sibling);
        }

        currentBranch = target;
        if (Saves::PlayerData* saved = SavedPlayer()) saved->currentBranchId = target->Id;
        UpdateInSaves(*target);
        StoreWithoutFlush();
    }
    else
    {
        if (currentBranch)
        {
            // The branch being left is recorded first, so switching back finds its progress. If
            // the target is the current branch, its values are written and read back unchanged.
            UpdateInSaves(*currentBranch);
            StoreWithoutFlush();
        }
        if (const Saves::PlayerData* saved = SavedPlayer())
            if (auto record = target->FindBranch(saved->mutationBranches))
                target->SetData(record->level, record->experience);
        // The document's current id still names the previous branch until the game's next save.
        currentBranch = target;
    }

    // Raised last, so listeners already see the new current branch and its data.
    OnChangeBranch.Raise(currentBranch->Id, showLevelUpText);
}

std::string PlayerMutations::CurrentBranchName() const
{
    return currentBranch ? currentBranch->LocalizedBranchName() : std::string();
}

std::string PlayerMutations::CurrentBranchDescription() const
{
    return currentBranch ? currentBranch->LocalizedBranchDescription() : std::string();
}

PlayerMutations::SwitchCandidate PlayerMutations::GetAvailableBranchForSwitch() const
{
    if (!currentBranch || currentBranch->ParentId == -1) return {};
    const Branch* parent = GetBranch(currentBranch->ParentId);
    const Saves::PlayerData* saved = SavedPlayer();
    if (!parent || !saved) return {};
    // The first sibling in child order with a saved record is the answer; one without a record is
    // not offered.
    for (int32_t childId : parent->ChildrenIds)
    {
        if (childId == currentBranch->Id) continue;
        const Branch* sibling = GetBranch(childId);
        if (!sibling) continue;
        const auto record = sibling->FindBranch(saved->mutationBranches);
        if (!record) continue;
        const float progress = LevelProgress(sibling->Experience, GetBranchMinLevelExperience(*sibling),
                                             sibling->MaxLevelExperience());
        return {childId, record->level, progress};
    }
    return {};
}

std::vector<Saves::MutationContext> PlayerMutations::GetAllSavedBranchesData() const
{
    std::vector<Saves::MutationContext> contexts;
    const Saves::PlayerData* saved = SavedPlayer();
    if (!saved) return contexts;
    contexts.reserve(saved->mutationBranches.size());
    for (const Saves::PlayerData::MutationBranch& record : saved->mutationBranches)
    {
        const Branch* branch = GetBranch(record.id);
        if (!branch) continue;
        Saves::MutationContext context;
        context.Id = record.id;
        // The current branch may have moved on since its record was written, so its live level is
        // used.
        context.CurrentLevel = branch == currentBranch ? branch->Level : record.level;
        // The index goes along with the icon because levels without one are left out: icons on
        // levels 1 and 3 give entries numbered 1 and 3.
        for (size_t i = 0; i < branch->PlayerLevels.size() && i <= INT32_MAX; ++i)
            if (!branch->PlayerLevels[i].SpiderIcon.empty())
                context.LevelContexts.push_back(
                    {branch->PlayerLevels[i].SpiderIcon, static_cast<int32_t>(i)});
        contexts.push_back(std::move(context));
    }
    return contexts;
}

PlayerMutations::BranchDefaultData PlayerMutations::GetBranchDefaultData(int32_t id) const
{
    const Branch* branch = GetBranch(id);
    if (!branch) return {};
    return {branch->LocalizedBranchName2(), branch->Icon};
}

Saves::SavesDataObject* PlayerMutations::Writer() const
{
    // An assigned writer comes first; otherwise the loaded assets are searched, at each call, for
    // one that points back to this tree.
    if (savesDataScriptableObject) return savesDataScriptableObject;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    for (const auto& [path, asset] : world->Assets().Loaded())
        if (auto* writer = dynamic_cast<Saves::SaveDataObjectPrefs*>(asset.get());
            writer && writer->playerMutations == this)
            return writer;
    return nullptr;
}

bool PlayerMutations::HasBranch(int32_t id) const
{
    return GetBranch(id) != nullptr;
}

bool PlayerMutations::HasChildBranches(int32_t id) const
{
    const Branch* branch = GetBranch(id);
    return branch && !branch->ChildrenIds.empty();
}

int32_t PlayerMutations::GetLevelExperience(int32_t id, int32_t level) const
{
    const Branch* branch = GetBranch(id);
    return branch ? branch->GetLevelExperience(level) : 0;
}

Saves::PlayerData* PlayerMutations::SavedPlayer() const
{
    Saves::SavesDataObject* writer = Writer();
    if (!writer || !writer->CachedSaves()) return nullptr;
    return &writer->CachedSaves()->player;
}

void PlayerMutations::UpdateInSaves(const Branch& branch) const
{
    // The list is moved out and the result assigned back, which avoids copying the records.
    if (Saves::PlayerData* saved = SavedPlayer())
        saved->mutationBranches = branch.UpdateBranchInSaves(std::move(saved->mutationBranches));
}

void PlayerMutations::StoreWithoutFlush() const
{
    if (Saves::SavesDataObject* writer = Writer(); writer && writer->CachedSaves()) writer->Save(false);
}

} // namespace Player::Data::Mutations
