#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "engine/render/Material.h"
#include "game/core/saves/SaveData.h"
#include "game/core/saves/SpiderType.h"

#include <cstdint>
#include <span>
#include <string>

namespace Spiders::Data
{

/// The name of a kind as the localisation keys spell it ("Warrior"); a number no kind has reads as that
/// number, so a hand-edited value still gives a stable key.
std::string SpiderTypeName(SpiderType type);

/// One breed of the army: its looks, its tuning and its level. The level belongs to the breed, not to a
/// unit, so raising it strengthens every unit of the kind at once; it starts locked (-1) until the save
/// document says otherwise.
class SpiderModel : public engine::SettingsAsset
{
    SILK_TYPE(SpiderModel)

    /// The table the names and descriptions are read from.
    static constexpr const char* LOCALIZATION_TABLE_NAME = "LocalizationTable";
    /// Distance at which a walking unit counts as arrived (compared squared).
    static constexpr float REACH_DISTANCE = 1.0f;
    /// Seconds before a dead unit's body sinks.
    static constexpr float REMOVE_DELAY = 50.0f;

    /// Raised after every level increase.
    engine::Event<> OnLevelUp;

    /// The breed's kind.
    SpiderType Type = SpiderType::Warrior;
    /// Picture of the unlocked breed.
    std::string Icon;
    /// Picture of the locked breed.
    std::string GreyIcon;
    /// Army capacity one unit of the breed books.
    int32_t RequiredSlots = 0;
    /// Description text.
    std::string Description = "Increase power of whole breed";
    /// Highest level.
    int32_t MaxLevel = 2;
    /// Attack at level 0.
    int32_t baseAttack = 0;
    /// Health at level 0.
    int32_t baseHealth = 0;
    /// Attack gained per level.
    float attackIncreaser = 0.0f;
    /// Health gained per level.
    float healthIncreaser = 0.0f;
    /// Player level from which the breed can be unlocked and upgraded.
    int32_t UnlockLevel = 0;
    /// Walking speed of the agent.
    float Speed = 0.0f;
    /// Turning speed of the agent, degrees per second.
    float RotationSpeed = 180.0f;
    /// Radius of the wander points.
    float WalkingRadius = 7.0f;
    /// Seconds an egg of this breed needs to hatch.
    float HatchingTime = 0.0f;
    /// Scale of the breed's egg.
    float EggScale = 0.0f;
    /// Mesh of the unhatched egg.
    std::string BaseEggMesh;
    /// Mesh of the hatched egg.
    std::string HatchedEggMesh;
    /// The egg's material, or null for the renderer's own.
    engine::Material* EggMaterial = nullptr;
    /// The units' reach allowance.
    float Width = 0.0f;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("Icon", Icon);
        v("GreyIcon", GreyIcon);
        v("RequiredSlots", RequiredSlots);
        v("Description", Description);
        v("MaxLevel", MaxLevel);
        v("baseAttack", baseAttack);
        v("baseHealth", baseHealth);
        v("attackIncreaser", attackIncreaser);
        v("healthIncreaser", healthIncreaser);
        v("UnlockLevel", UnlockLevel);
        v("Speed", Speed);
        v("RotationSpeed", RotationSpeed);
        v("WalkingRadius", WalkingRadius);
        v("HatchingTime", HatchingTime);
        v("EggScale", EggScale);
        v("BaseEggMesh", BaseEggMesh);
        v("HatchedEggMesh", HatchedEggMesh);
        v("EggMaterial", EggMaterial);
        v("Width", Width);
        v("_level", level);
    }

    /// The breed's level: -1 locked, 0 unlocked, up to MaxLevel.
    int32_t Level() const { return level; }
    /// Health of a unit at the current level: healthIncreaser × level + baseHealth, cut towards zero and
    /// held to the int range.
    int32_t GetHealth() const;
    /// Attack of a unit at the current level, by the same rule as GetHealth.
    int32_t GetAttack() const;
    /// Whether the level has reached MaxLevel.
    bool IsMaxLevel() const { return level >= MaxLevel; }
    /// One level up (from -1 this unlocks the breed), then OnLevelUp. At MaxLevel nothing changes and
    /// nothing is raised: the breed has no further level to buy.
    void IncreaseLevel();
    /// Takes the level from the breed's record in the document; a level below -1 reads as locked.
    void InitModel(const Saves::SpiderData& data);
    /// Writes the level into the breed's record in the document.
    void Save(Saves::SpiderData& data) const;
    /// The localised name: the entry "<asset name>_<kind name>".
    std::string LocalizedName() const;
    /// The localised description: the entry "<asset name>_Description".
    std::string LocalizedDescription() const;

    /// The document record that holds a kind's level: children share the warriors' record.
    static Saves::SpiderData::SpiderType& RecordOf(Saves::SpiderData& data, SpiderType type);
    /// RecordOf on a document that is only read.
    static const Saves::SpiderData::SpiderType& RecordOf(const Saves::SpiderData& data, SpiderType type);
    /// InitModel for every model of a list (null entries are skipped).
    static void InitModels(std::span<SpiderModel* const> models, const Saves::SpiderData& data);
    /// Save for every model of a list (null entries are skipped). A child model writes the warriors' record
    /// only when the list holds no warrior model: the warriors' own level is the one bought and upgraded,
    /// and the child model only mirrors it from the last restore.
    static void SaveModels(std::span<SpiderModel* const> models, Saves::SpiderData& data);

private:
    int32_t level = -1;
};

} // namespace Spiders::Data
