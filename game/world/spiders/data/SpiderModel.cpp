/*
 * Turns a breed's level into health, attack and localisation keys, and carries that level to and
 * from the save document. InitModel reads the level, IncreaseLevel raises it, Save writes it back,
 * and both directions find their place through RecordOf. Health and attack are computed from the
 * current level at every call, so no cached value has to follow a level change.
 */
#include "game/world/spiders/data/SpiderModel.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/l10n/Localization.h"
#include "engine/math/Mathf.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Spiders::Data
{

SILK_REGISTER_ASSET(SpiderModel);

std::string SpiderTypeName(SpiderType type)
{
    // The switch has no default; a number outside the named kinds falls through to the numeric
    // text below.
    switch (type)
    {
    case SpiderType::Child: return "Child";
    case SpiderType::Warrior: return "Warrior";
    case SpiderType::Knight: return "Knight";
    case SpiderType::Shooter: return "Shooter";
    case SpiderType::Worker: return "Worker";
    case SpiderType::Warlord: return "Warlord";
    case SpiderType::ScorpionRecruit: return "ScorpionRecruit";
    }
    return std::to_string(static_cast<int32_t>(type));
}

namespace
{
// The power rule in single precision, as the tuning was balanced: 0.7 × 10 is 7 here, not 6.99...
int32_t Power(float increaser, int32_t level, int32_t base)
{
    // With increaser 2.5, level 3 and base 10 this is 17.5, which ends as 17. A locked breed (-1)
    // comes out below its base: 7.5, so 7.
    const float value = increaser * static_cast<float>(level) + static_cast<float>(base);
    return engine::Mathf::ClampToInt(static_cast<double>(value));
}

std::string Localized(const std::string& key)
{
    engine::World* world = engine::World::Current();
    // Without a world there is no table to read; the key is what a missing entry shows anyway.
    if (!world) return key;
    return world->Service<engine::Localization>().GetLocalizedString(SpiderModel::LOCALIZATION_TABLE_NAME, key);
}
} // namespace

int32_t SpiderModel::GetHealth() const
{
    return Power(healthIncreaser, level, baseHealth);
}

int32_t SpiderModel::GetAttack() const
{
    return Power(attackIncreaser, level, baseAttack);
}

void SpiderModel::IncreaseLevel()
{
    // Past the top level there is no price and no power to buy; the max test also keeps level + 1 in range.
    if (IsMaxLevel()) return;
    ++level;
    // Raised after the increment, so a listener that asks for the level or the power gets the new
    // one.
    OnLevelUp.Raise();
}

void SpiderModel::InitModel(const Saves::SpiderData& data)
{
    // A stored -5 becomes -1. There is no upper cut: a stored level above MaxLevel is kept, and
    // IsMaxLevel still holds for it.
    level = std::max<int32_t>(RecordOf(data, Type).level, -1);
}

void SpiderModel::Save(Saves::SpiderData& data) const
{
    RecordOf(data, Type).level = level;
}

std::string SpiderModel::LocalizedName() const
{
    return Localized(Name() + "_" + SpiderTypeName(Type));
}

std::string SpiderModel::LocalizedDescription() const
{
    return Localized(Name() + "_Description");
}

const Saves::SpiderData::SpiderType& SpiderModel::RecordOf(const Saves::SpiderData& data, SpiderType type)
{
    switch (type)
    {
    case SpiderType::Knight: return data.knight;
    case SpiderType::Shooter: return data.shooter;
    case SpiderType::Worker: return data.worker;
    case SpiderType::Warlord: return data.warlord;
    case SpiderType::ScorpionRecruit: return data.recruit;
    case SpiderType::Child:
    case SpiderType::Warrior: break;
    }
    // Warriors, children and any number without a case of its own end here, so there is a record
    // to return for every input.
    return data.warrior;
}

Saves::SpiderData::SpiderType& SpiderModel::RecordOf(Saves::SpiderData& data, SpiderType type)
{
    // Casting const away is allowed because the caller's document is not const; the kind-to-record
    // mapping stays in one place.
    return const_cast<Saves::SpiderData::SpiderType&>(RecordOf(static_cast<const Saves::SpiderData&>(data), type));
}

void SpiderModel::InitModels(std::span<SpiderModel* const> models, const Saves::SpiderData& data)
{
    for (SpiderModel* model : models)
        if (model) model->InitModel(data);
}

void SpiderModel::SaveModels(std::span<SpiderModel* const> models, Saves::SpiderData& data)
{
    // Looked up before any write, so the result doesn't depend on the order of the list. With the
    // warrior at 2 and the child still at 1 from the last restore, a child saved last would put
    // the shared record back to 1.
    const bool hasWarrior = std::any_of(models.begin(), models.end(), [](const SpiderModel* model)
                                        { return model && model->Type == SpiderType::Warrior; });
    for (SpiderModel* model : models)
    {
        if (!model) continue;
        if (model->Type == SpiderType::Child && hasWarrior) continue;
        model->Save(data);
    }
}

} // namespace Spiders::Data
