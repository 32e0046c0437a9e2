#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/core/saves/SaveData.h"
#include "game/player/data/PlayerParameter.h"
#include "game/player/data/upgrades/PlayerUpgrade.h"

#include <cstdint>
#include <vector>

namespace Player::Data
{

namespace Mutations
{
class PlayerMutations;
}
namespace Upgrades
{
class PlayerUpgrades;
}

/// The player's spider: its fixed tuning, its body size, and the rules that turn the level (from the
/// mutation tree), the current branch and the bought upgrades into the parameter values the states use.
/// Also the sender of the level-up event most of the game listens to.
class PlayerModel : public PlayerProgress::IPlayerParameters
{
    SILK_TYPE(PlayerModel)

    /// Level whose shape a restore at that level or above gives.
    static constexpr int32_t MAX_SHAPE_LEVEL = 4;
    /// Highest level a level-up in play still grows the body to.
    static constexpr int32_t MAX_GROWTH_LEVEL = 3;
    /// The body scale on each axis at level 1.
    static constexpr float BASE_GROW_SCALE = 0.8f;

    /// Added to the colony power when the spider is set up.
    int32_t Strength = 60;
    /// Base reach of the spider's searches and bites.
    float DetectingRadius = 8.0f;
    /// Turning rate while moving, per second, as a fraction of the remaining turn.
    float RotationSpeed = 15.0f;
    /// Seconds between death and the death dialog.
    float ResurrectTime = 5.0f;
    /// Seconds of one swing.
    float AttackDelay = 1.2f;
    /// Seconds into a swing at which the bite lands.
    float DamageDelay = 0.25f;
    /// Growth of body size and reach per level step.
    float ShapeModifier = 0.12f;
    /// The mutation tree (the level and the branch modifiers), or null.
    Mutations::PlayerMutations* Mutations = nullptr;
    /// The upgrades, or null.
    Upgrades::PlayerUpgrades* playerUpgrades = nullptr;
    /// The level-1 value of each parameter; the first entry of a type counts.
    std::vector<Mutations::PlayerParameter> starterParameters;
    /// The spider's full body scale at its current shape.
    engine::Vector3 GrowScale{BASE_GROW_SCALE, BASE_GROW_SCALE, BASE_GROW_SCALE};

    template <class V> void Fields(V& v)
    {
        v("Strength", Strength);
        v("DetectingRadius", DetectingRadius);
        v("RotationSpeed", RotationSpeed);
        v("ResurrectTime", ResurrectTime);
        v("AttackDelay", AttackDelay);
        v("DamageDelay", DamageDelay);
        v("ShapeModifier", ShapeModifier);
        v("Mutations", Mutations);
        v("playerUpgrades", playerUpgrades);
        v("starterParameters", starterParameters);
        v("GrowScale", GrowScale);
        v("_radiusModifier", radiusModifier);
    }

    /// The player's level: the mutation tree's level, 1 without a tree.
    int32_t Level() const override;
    /// DetectingRadius × the reach factor of the current shape.
    float DetectionRadius() const override { return DetectingRadius * radiusModifier; }
    /// The army-size parameter's value.
    int32_t ArmySizeParameter() const override { return GetParameterValue(Upgrades::PlayerUpgrade::Parameter::ArmySize); }
    /// The reach factor of the current shape.
    float RadiusModifier() const { return radiusModifier; }

    /// The Value of the first starter entry of type p, 0 if none.
    int32_t GetStarterParameter(Upgrades::PlayerUpgrade::Parameter p) const override;
    /// starter + the current branch's modifier × (Level − 1) + the upgrades' value, held to the int range.
    int32_t GetParameterValue(Upgrades::PlayerUpgrade::Parameter p) const override;
    /// Restore at start: the saved current branch with its level and experience (level 1 and no experience
    /// without a record), then the shape of that level, growth stopping at MAX_SHAPE_LEVEL.
    void InitModel(const Saves::PlayerData& data);
    /// The shape of a level: reach factor 1 + ShapeModifier × (level − 1), body scale 0.8 + the same growth.
    void SetShapesValue(int32_t level);
    /// One step of growth at a level-up (called once the level has risen) up to MAX_GROWTH_LEVEL; a
    /// restore at MAX_SHAPE_LEVEL or above gives a body one step larger than play reaches.
    void UpgradeShapesValue();
    /// Raises OnLevelUp.
    void RaiseLevelUp();

private:
    float radiusModifier = 1.0f;
};

} // namespace Player::Data
