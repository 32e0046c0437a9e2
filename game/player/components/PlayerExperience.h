#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "game/ui/hud/IExperienceView.h"
#include "game/world/units/ExperienceController.h"

namespace Analytics
{
class AnalyticsWrapper;
}
namespace Statistics
{
class StatisticsDataObject;
}
namespace Player::Data::Mutations
{
class PlayerMutations;
class Branch;
}
class ExperienceBar;

namespace Player::Components
{

/// The player's experience on the current mutation branch: gains with the cap at the end of a leaf branch,
/// one level per gain, the mutation when a branch with children is complete, and the death penalty.
class PlayerExperience : public ExperienceController, public IExperienceView
{
    SILK_TYPE(PlayerExperience)

    /// Level milestones.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// The tree.
    ::Player::Data::Mutations::PlayerMutations* playerMutations = nullptr;
    /// Running totals.
    Statistics::StatisticsDataObject* statistics = nullptr;

    /// A level was gained within the branch.
    engine::Event<> OnLevelUp;
    /// The branch's last level was completed and the branch has children.
    engine::Event<> OnMutation;

    template <class V> void Fields(V& v)
    {
        ExperienceController::Fields(v);
        v("analyticsWrapper", analyticsWrapper);
        v("playerMutations", playerMutations);
        v("statistics", statistics);
    }

    /// The tree's level.
    int Level() const;
    /// The branch's last level index.
    int MaxLevel() const;
    /// See IExperienceView.
    int MaxLevelExperience() const override;
    int MinLevelExperience() const override;
    int ExperienceLevel() const override { return Level(); }
    int CurrentExperience() const override { return experience; }
    bool IsPlayerDead() const override;

    /// Reads the branch's experience and shows it.
    void Init();
    /// A gain (see the class).
    void Add(int gain) override;
    /// Counts a gain everywhere it is kept.
    void AddExperience(int gain);
    /// A level, or the mutation.
    void LevelUp();
    /// The death penalty: a quarter of the level's span, never below the level's start.
    void ResetExperience() override;
    /// A gain of experienceRate percent of the level's span.
    void AddWithCheats(int experienceRate);
    /// The bar after a level-up or a mutation.
    void UpdateBarOnLevelUp(const std::string& mutationName);
    /// Handler of the tree's branch change.
    void ChangeBranch(int id, bool showLevelUpText);
    /// Whether the player is dead: told by the spider.
    void SetDeadTest(std::function<bool()> test) { deadTest = std::move(test); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    ::Player::Data::Mutations::Branch* CurrentBranch() const;
    ExperienceBar* Bar() const;

    engine::ScopedConnection branchConnection;
    std::function<bool()> deadTest;
};

} // namespace Player::Components
