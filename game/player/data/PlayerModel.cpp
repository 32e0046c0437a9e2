#include "game/player/data/PlayerModel.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/math/Mathf.h"
#include "game/player/data/mutations/PlayerMutations.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"

#include <algorithm>

namespace Player::Data
{

SILK_REGISTER_ASSET(PlayerModel);

int32_t PlayerModel::Level() const
{
    return Mutations ? Mutations->Level() : 1;
}

int32_t PlayerModel::GetStarterParameter(Upgrades::PlayerUpgrade::Parameter p) const
{
    for (const Mutations::PlayerParameter& starter : starterParameters)
        if (starter.ParameterType == p) return starter.Value;
    return 0;
}

int32_t PlayerModel::GetParameterValue(Upgrades::PlayerUpgrade::Parameter p) const
{
    // The current branch's gain counts for every level above 1, those reached on earlier branches too.
    int64_t modifier = 0;
    if (Mutations)
        if (const Mutations::Branch* branch = Mutations->CurrentBranch()) modifier = branch->GetModifier(p);
    const int64_t steps = static_cast<int64_t>(Level()) - 1;
    const int64_t upgrade = playerUpgrades ? playerUpgrades->GetUpgradeValue(p) : 0;
    return engine::Mathf::SaturateToInt(GetStarterParameter(p) + modifier * steps + upgrade);
}

void PlayerModel::InitModel(const Saves::PlayerData& data)
{
    // A save without a record for its current branch starts that branch afresh.
    Saves::PlayerData::MutationBranch current{0, 1, 0};
    for (const Saves::PlayerData::MutationBranch& record : data.mutationBranches)
        if (record.id == data.currentBranchId)
        {
            current = record;
            break;
        }
    if (Mutations) Mutations->Init(data.currentBranchId, current.level, current.experience);
    SetShapesValue(std::min(Level(), MAX_SHAPE_LEVEL));
}

void PlayerModel::SetShapesValue(int32_t level)
{
    const float growth = ShapeModifier * (static_cast<float>(level) - 1.0f);
    radiusModifier = 1.0f + growth;
    const float scale = BASE_GROW_SCALE + growth;
    GrowScale = engine::Vector3{scale, scale, scale};
}

void PlayerModel::UpgradeShapesValue()
{
    // The level has already risen: only the steps to levels 2 and 3 grow the body. A restore at level 4 or
    // above is one step larger; that difference is how the game has always played, so it stays.
    if (Level() > MAX_GROWTH_LEVEL) return;
    radiusModifier += ShapeModifier;
    GrowScale.x += ShapeModifier;
    GrowScale.y += ShapeModifier;
    GrowScale.z += ShapeModifier;
}

void PlayerModel::RaiseLevelUp()
{
    OnLevelUp.Raise();
}

} // namespace Player::Data
