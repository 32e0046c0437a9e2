/*
 * Turns experience gains into progress on the current mutation branch and passes the result to the
 * bar, the statistics and analytics. A gain enters through Add, is booked by AddExperience and may
 * end in LevelUp, which raises either the level event or the mutation event. The total is held
 * both in the inherited experience field and in the branch, so code that changes one must change
 * the other. A branch change reloads the field through Init.
 */
#include "game/player/components/PlayerExperience.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/core/StatisticsDataObject.h"
#include "game/player/data/mutations/Branch.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/ui/hud/ExperienceBar.h"

#include <algorithm>
#include <cmath>

namespace Player::Components
{

SILK_REGISTER_COMPONENT(PlayerExperience);

Player::Data::Mutations::Branch* PlayerExperience::CurrentBranch() const
{
    return playerMutations ? playerMutations->CurrentBranch() : nullptr;
}

ExperienceBar* PlayerExperience::Bar() const
{
    return ExperienceBar::Instance();
}

int PlayerExperience::Level() const
{
    return playerMutations ? playerMutations->Level() : 1;
}

int PlayerExperience::MaxLevel() const
{
    // Level indices start at zero: a branch with five entries in PlayerLevels gives 4.
    const auto* branch = CurrentBranch();
    return branch ? static_cast<int>(branch->PlayerLevels.size()) - 1 : 0;
}

int PlayerExperience::MaxLevelExperience() const
{
    const auto* branch = CurrentBranch();
    return branch ? branch->MaxLevelExperience() : 0;
}

int PlayerExperience::MinLevelExperience() const
{
    return playerMutations ? playerMutations->MinLevelExperience() : 0;
}

bool PlayerExperience::IsPlayerDead() const
{
    // The test is optional. Calling an empty std::function throws, so without one the player
    // counts as alive.
    return deadTest && deadTest();
}

void PlayerExperience::Init()
{
    auto* branch = CurrentBranch();
    experience = branch ? branch->Experience : 0;
    if (ExperienceBar* bar = Bar())
    {
        bar->UpdateExperienceBar(*this);
        if (branch) bar->SetIcon(branch->GetSpiderIcon());
    }
}

void PlayerExperience::Add(int gain)
{
    auto* branch = CurrentBranch();
    const int e = experience;
    const int max = MaxLevelExperience();
    const bool lastLevel = branch && branch->Level >= static_cast<int>(branch->PlayerLevels.size()) - 1;
    // The sum is widened to 64 bits so that a huge gain cannot wrap and miss the cap. With a last
    // threshold of 100, 90 experience and a gain of 50, only 10 is booked and LevelUp is not
    // called.
    if (static_cast<int64_t>(e) + gain > max && lastLevel && branch->ChildrenIds.empty())
    {
        // The end of a leaf branch: the experience stops at the last threshold.
        AddExperience(max - e);
        return;
    }
    AddExperience(gain);
    // The threshold was read before the gain, so one call gains at most one level even if the new
    // total passes the next threshold too. Without a branch it is 0, and LevelUp stops at its own
    // null check.
    if (experience >= max) LevelUp();
}

void PlayerExperience::AddExperience(int gain)
{
    ExperienceController::Add(gain);
    if (ExperienceBar* bar = Bar()) bar->SetExperience(*this);
    if (statistics) statistics->AddPlayerExp(gain);
    if (auto* branch = CurrentBranch()) branch->AddExperience(gain);
}

void PlayerExperience::LevelUp()
{
    auto* branch = CurrentBranch();
    if (!branch) return;
    if (branch->Level < static_cast<int>(branch->PlayerLevels.size()) - 1)
    {
        // The branch advances first, so the bar is redrawn for the new level before listeners of
        // OnLevelUp run.
        branch->LevelUp();
        UpdateBarOnLevelUp("");
        OnLevelUp.Raise();
    }
    else if (!branch->ChildrenIds.empty())
        OnMutation.Raise();
}

void PlayerExperience::ResetExperience()
{
    auto* branch = CurrentBranch();
    const int max = MaxLevelExperience();
    const int min = MinLevelExperience();
    const int penalty = static_cast<int>(std::trunc((static_cast<double>(max) - min) * 0.25));
    int start = min;
    if (branch && branch->Level > 0 && branch->Level - 1 < static_cast<int>(branch->PlayerLevels.size()))
        start = branch->PlayerLevels[static_cast<size_t>(branch->Level - 1)].Experience;
    // With a start of 100 and a maximum of 200 the penalty is 25: 160 experience drops to 135,
    // while 110 would land at 85 and is held at 100.
    const int64_t kept = std::max<int64_t>(0, static_cast<int64_t>(experience) - start - penalty);
    experience = static_cast<int>(std::min<int64_t>(start + kept, INT32_MAX));
    if (branch) branch->UpdateExperience(experience);
    if (ExperienceBar* bar = Bar()) bar->UpdateExperienceBar(*this);
}

void PlayerExperience::AddWithCheats(int experienceRate)
{
    // A share in floating point: whole-number division would make every rate below 100 nothing.
    const double span = static_cast<double>(MaxLevelExperience()) - MinLevelExperience();
    Add(engine::Mathf::ClampToInt(std::trunc(experienceRate / 100.0 * span)));
}

void PlayerExperience::UpdateBarOnLevelUp(const std::string& mutationName)
{
    if (ExperienceBar* bar = Bar())
    {
        bar->UpdateExperienceBar(*this);
        if (auto* branch = CurrentBranch()) bar->SetIcon(branch->GetSpiderIcon());
    }
    if (analyticsWrapper) analyticsWrapper->LevelUp(Level(), mutationName);
}

void PlayerExperience::ChangeBranch(int, bool)
{
    // Both arguments are ignored, because Init reads the new branch from the tree itself.
    Init();
}

void PlayerExperience::Start()
{
    if (analyticsWrapper) analyticsWrapper->LevelUp(1, "");
    if (playerMutations)
        branchConnection = playerMutations->OnChangeBranch.Add(this, &PlayerExperience::ChangeBranch);
}

void PlayerExperience::Update()
{
#if SILK_DEVELOPER_BUILD
    const engine::Input& input = GetWorld().GetInput();
    if (input.KeyboardPresent() && input.GetKeyDown(engine::KeyCode::Space)) AddWithCheats(15);
#endif
}

void PlayerExperience::OnDestroy()
{
    branchConnection.Disconnect();
}

} // namespace Player::Components
