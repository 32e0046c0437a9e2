/*
 * Moves units from the object pools onto the spider, human and egg lists and answers distance
 * questions about them. The lists belong to controllers reached through handles, and a missing
 * controller turns a call into a no-op or an empty answer. Spawning goes through GetSpider and
 * GetHuman, which register the unit before returning it, so callers only place or configure it.
 * Save counts the registered spiders, while Load makes them again through the same spawn path and
 * keeps in keptArmy what the pools could not supply, which the next Save adds back.
 */
#include "game/world/units/UnitsManager.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/pooling/IGameLoadedSource.h"
#include "game/world/spiders/Child.h"
#include "game/world/spiders/ScorpionRecruit.h"
#include "game/world/spiders/Shooter.h"
#include "game/world/spiders/Warrior.h"
#include "game/world/spiders/Worker.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/units/IArmyUnit.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/IHumanUnit.h"
#include "game/world/units/humans/CivilHuman.h"
#include "game/world/units/humans/FireHuman.h"
#include "game/world/units/humans/MeleeHuman.h"
#include "game/world/units/humans/RangeHuman.h"
#include "game/world/scorpions/Scorpion.h"

#include <algorithm>
#include <string>
#include <utility>

SILK_REGISTER_COMPONENT(UnitsManager);

using Spiders::Data::SpiderType;

namespace
{

// A world in which nothing provides IGameLoadedSource counts as not loaded, so the searches that
// ask here find nothing until a source exists and reports true.
bool GameLoaded(engine::World& world)
{
    const auto* source = engine::SingleInstances::Of(world).Get<PoolingSystem::IGameLoadedSource>();
    return source && source->IsGameLoaded();
}

// The adult kinds in the order the restore makes them.
constexpr SpiderType LOAD_ORDER[] = {SpiderType::Warrior, SpiderType::Worker,  SpiderType::Knight,
                                     SpiderType::Shooter, SpiderType::Warlord, SpiderType::ScorpionRecruit};

// Turns a negative saved count into 0 and logs it, so the restore loops can rely on a count of at
// least 0: -3 becomes 0, and 7 stays 7. The text in `what` only names the counted things in the
// log line.
int32_t ValidCount(int32_t count, const char* what)
{
    if (count >= 0) return count;
    engine::Log::Info(std::string("[UnitsManager] A saved count of ") + what + " below zero (" +
                      std::to_string(count) + ") is read as none");
    return 0;
}

} // namespace

IHealth* UnitsManager::Player() const
{
    // The reference names the player's object: its unit is whichever of its components is one.
    engine::Component* named = player.Get();
    if (!named) return nullptr;
    // The named component is tried first; only if it is not a unit itself are the components of
    // its object walked, and the first one that is a unit wins.
    if (auto* unit = dynamic_cast<IHealth*>(named)) return unit;
    for (const auto& component : named->GetGameObject().Components())
        if (auto* unit = dynamic_cast<IHealth*>(component.get())) return unit;
    return nullptr;
}

engine::Transform* UnitsManager::PlayerTransform() const
{
    engine::Component* component = player.Get();
    return component ? &component->GetTransform() : nullptr;
}

int UnitsManager::HumansCount() const
{
    const HumansController* humans = humansController.Get();
    return humans ? static_cast<int>(humans->Units().size()) : 0;
}

std::vector<IHealth*> UnitsManager::Spiders() const
{
    std::vector<IHealth*> adults;
    if (const SpidersController* spiders = spidersController.Get())
        for (IHealth* unit : spiders->Units())
        {
            // The spider side also holds entries that are not army units, such as nest structures.
            // The cast drops those and the kind test drops the babies.
            const auto* spider = dynamic_cast<const Units::IArmyUnit*>(unit);
            if (spider && spider->ArmyKind() != SpiderType::Child) adults.push_back(unit);
        }
    return adults;
}

int UnitsManager::SpidersCount() const
{
    const SpidersController* spiders = spidersController.Get();
    return spiders ? spiders->UnitsCount() : 0;
}

// A single cage spider on the side makes this false. Without a spider controller there is nothing
// to find, so the answer is true.
bool UnitsManager::IsCageSpiderAvailable() const
{
    if (const SpidersController* spiders = spidersController.Get())
        for (IHealth* unit : spiders->Units())
        {
            const auto* spider = dynamic_cast<const Units::IArmyUnit*>(unit);
            if (spider && spider->IsFromCage()) return false;
        }
    return true;
}

Spiders::Data::ChildConfig* UnitsManager::GetChildConfig(SpiderType type) const
{
    // Empty entries in Configs are passed over. If two entries share a type, the later one is
    // never reached.
    for (Spiders::Data::ChildConfig* config : Configs)
        if (config && config->Type == type) return config;
    return nullptr;
}

// Registers exactly as AddHuman does and marks nothing on the unit: ClearHumans later asks the
// unit itself whether it is preset.
void UnitsManager::AddPresetHuman(IHealth* human)
{
    AddHuman(human);
}

// Structures share the list with the humans, so a search for the human side can return one unless
// its type is excluded. ClearHumans passes over entries that are not an IHumanUnit.
void UnitsManager::AddCampStructure(IHealth* structure)
{
    AddHuman(structure);
}

void UnitsManager::RemoveCampStructure(IHealth* structure)
{
    if (HumansController* humans = humansController.Get()) humans->Remove(structure);
}

void UnitsManager::AddNestStructure(IHealth* structure)
{
    AddSpider(structure);
}

void UnitsManager::RemoveNestStructure(IHealth* structure)
{
    if (SpidersController* spiders = spidersController.Get()) spiders->Remove(structure);
}

void UnitsManager::AddSpider(IHealth* spider)
{
    if (SpidersController* spiders = spidersController.Get()) spiders->Add(spider);
}

void UnitsManager::SpawnBoss(IHealth* value)
{
    // The link to an earlier boss is cut first, so that a late death of that boss cannot clear the
    // new one. Passing null therefore simply forgets the current boss.
    bossDeath.Disconnect();
    boss = value;
    // Boss() hands out the raw pointer only while this handle still resolves, so a boss destroyed
    // without a death event reads as null. A value that is not a component leaves the handle
    // empty, and Boss() then returns null as well.
    bossObject = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(value));
    if (HealthHandler* health = value ? value->HealthHandler() : nullptr)
        bossDeath = health->OnDeath.Add(this, &UnitsManager::OnBossDefeated);
}

void UnitsManager::OnBossDefeated(bool)
{
    // All boss state is cleared before the event is raised. A listener that calls SpawnBoss from
    // the event keeps its new boss, which clearing afterwards would wipe out.
    bossDeath.Disconnect();
    boss = nullptr;
    bossObject = {};
    // Until the reward is accepted, every boss killed offers it again.
    if (!IsBossDefeated) OnBossRewardOffered.Raise();
}

// Picks the pooled class by kind and registers the spider before handing it out. The spider counts
// as part of the army from then on, so a caller that only wants to look at one must not use this.
Spiders::Spider* UnitsManager::GetSpider(SpiderType type)
{
    SpidersController* spiders = spidersController.Get();
    if (!spiders) return nullptr;
    Spiders::Spider* spider = nullptr;
    switch (type)
    {
    case SpiderType::Warrior:
        spider = spiders->GetUnit<Spiders::Warrior>();
        break;
    case SpiderType::Knight:
        spider = spiders->GetUnit<Spiders::Knight>();
        break;
    case SpiderType::Shooter:
        spider = spiders->GetUnit<Spiders::Shooter>();
        break;
    case SpiderType::Worker:
        spider = spiders->GetUnit<Spiders::Worker>();
        break;
    case SpiderType::Warlord:
        spider = spiders->GetUnit<Spiders::Warlord>();
        break;
    case SpiderType::ScorpionRecruit:
        spider = spiders->GetUnit<Spiders::Recruits::ScorpionRecruit>();
        break;
    case SpiderType::Child:
    default:
        spider = spiders->GetUnit<Spiders::Child>();
        break;
    }
    if (!spider)
    {
        engine::Log::Warning("[UnitsManager] No pooled spider serves kind " +
                             Spiders::Data::SpiderTypeName(type));
        return nullptr;
    }
    AddSpider(spider);
    // Gives each spider the same starting place, wherever the pooled object stood before.
    // SpawnChild overwrites it with the egg's position, while Load leaves it as it is.
    spider->GetTransform().SetPosition(engine::Vector3(0, 0, 0));
    return spider;
}

Spiders::Child* UnitsManager::GetChild(SpiderType adultType)
{
    auto* child = dynamic_cast<Spiders::Child*>(GetSpider(SpiderType::Child));
    // The argument is the kind the baby will become, not Child. A kind without a configuration
    // reaches SetConfig as null; Load looks the configuration up before it calls this.
    if (child) child->SetConfig(GetChildConfig(adultType));
    return child;
}

engine::Component* UnitsManager::SpawnChild(SpiderType adultType, const engine::Vector3& position)
{
    Spiders::Child* child = GetChild(adultType);
    if (child) child->GetTransform().SetPosition(position);
    return child;
}

// Goes over the whole spider side without the kind filter used in Spiders(), so babies are
// refreshed too.
void UnitsManager::RefreshArmyLevels()
{
    if (SpidersController* spiders = spidersController.Get())
        for (IHealth* unit : spiders->Units())
            if (auto* spider = dynamic_cast<Units::IArmyUnit*>(unit)) spider->RefreshLevel();
}

void UnitsManager::AddHuman(IHealth* human)
{
    if (HumansController* humans = humansController.Get()) humans->Add(human);
}

Units::Human* UnitsManager::GetHuman(const Units::HumanConfig& config)
{
    HumansController* humans = humansController.Get();
    if (!humans) return nullptr;
    Units::Human* human = nullptr;
    // Several kinds share one class: a Miner and a Peasant both come out as MeleeHuman and differ
    // only by the configuration the caller applies. There is no default case, so a kind not listed
    // leaves `human` null and ends in the warning below.
    switch (config.Type)
    {
    case Units::HumanType::Peasant:
    case Units::HumanType::Lumberjack:
    case Units::HumanType::Miner:
    case Units::HumanType::Stonemason:
        human = humans->GetUnit<Units::MeleeHuman>();
        break;
    case Units::HumanType::TorchBearer:
        human = humans->GetUnit<Units::FireHuman>();
        break;
    case Units::HumanType::Musketeer:
        human = humans->GetUnit<Units::RangeHuman>();
        break;
    case Units::HumanType::Civil:
    case Units::HumanType::Laborant:
    case Units::HumanType::HammerMan:
        human = humans->GetUnit<Units::CivilHuman>();
        break;
    }
    if (!human)
    {
        engine::Log::Warning("[UnitsManager] No pooled human serves kind " +
                             std::to_string(static_cast<int>(config.Type)) + " (" + config.Name() + ")");
        return nullptr;
    }
    AddHuman(human);
    return human;
}

void UnitsManager::AddEgg(IHealth* egg)
{
    UnitsController* eggs = eggsController.Get();
    // The membership test comes before the statistics, so registering the same egg twice counts it
    // once. An egg that was removed and is added again counts again.
    if (!eggs || eggs->Contains(egg)) return;
    eggs->Add(egg);
    if (_statistics) _statistics->AddEgg(1);
}

void UnitsManager::RemoveEgg(IHealth* egg)
{
    if (UnitsController* eggs = eggsController.Get()) eggs->Remove(egg);
}

// The human is put on the corpse list whether or not it was on the side before. It is not pooled
// here: RemoveDeadHuman does that once the corpse is used up.
void UnitsManager::RemoveHuman(IHealth* human)
{
    HumansController* humans = humansController.Get();
    if (!humans) return;
    humans->Remove(human);
    humans->DeadHumans().Add(human);
}

IHealth* UnitsManager::GetNearestTarget(const engine::Transform& origin, Units::Fraction targetFraction,
                                        float radius, bool withRadius,
                                        std::span<const Units::UnitTypeTest> excludedTypes)
{
    return GetNearestTarget(origin.Position(), targetFraction, radius, withRadius, excludedTypes);
}

IHealth* UnitsManager::GetNearestTarget(const engine::Vector3& origin, Units::Fraction targetFraction,
                                        float radius, bool withRadius,
                                        std::span<const Units::UnitTypeTest> excludedTypes)
{
    if (!GameLoaded(GetWorld())) return nullptr;
    // Every fraction other than Human searches the spider side. The casts give both branches the
    // common base type that the conditional operator needs, and an empty handle stays null.
    UnitsController* side = targetFraction == Units::Fraction::Human
                                ? static_cast<UnitsController*>(humansController.Get())
                                : static_cast<UnitsController*>(spidersController.Get());
    return side ? side->GetNearestUnit(origin, radius, withRadius, excludedTypes) : nullptr;
}

IHealth* UnitsManager::GetNearestDeadHuman(const engine::Vector3& origin, float radius, bool withRadius)
{
    if (!GameLoaded(GetWorld())) return nullptr;
    HumansController* humans = humansController.Get();
    return humans ? humans->DeadHumans().GetNearest(origin, radius, withRadius) : nullptr;
}

// Runs in three stages, and the spider side comes before the eggs: a spider in reach wins even if
// an egg is closer. Unlike the other searches, this one does not ask whether the game is loaded.
IHealth* UnitsManager::GetNearestEgg(const engine::Vector3& origin, float radius, bool isPreset)
{
    SpidersController* spiders = spidersController.Get();
    if (!spiders) return nullptr;
    if (IHealth* inReach = spiders->GetNearestUnit(origin, radius, true)) return inReach;
    if (isPreset) return nullptr;
    UnitsController* eggs = eggsController.Get();
    if (eggs && eggs->UnitsCount() > 0) return eggs->GetNearestUnit(origin, radius, false);
    return spiders->GetNearestUnit(origin, radius, false);
}

std::vector<IHealth*> UnitsManager::FindAllSpidersInRadius(float radius) const
{
    std::vector<IHealth*> found;
    const engine::Transform* center = PlayerTransform();
    if (!center) return found;
    const engine::Vector3 origin = center->Position();
    // The radius is squared here and the limit is included: with radius 5, a spider at squared
    // distance 25 is found. The unit's body radius plays no part, unlike in
    // UnitsIndex::WithinReach.
    for (IHealth* spider : Spiders())
        if ((Units::UnitsIndex::PositionOf(*spider) - origin).SqrMagnitude() <= radius * radius)
            found.push_back(spider);
    return found;
}

void UnitsManager::ClearHumans(const engine::Vector3& center, float radius, bool withPreset)
{
    HumansController* humans = humansController.Get();
    if (!humans) return;
    // A death moves the human onto the corpse list: walk a copy of the side, not the side itself.
    const std::vector<IHealth*> side = humans->Units();
    for (IHealth* unit : side)
    {
        auto* human = dynamic_cast<Units::IHumanUnit*>(unit);
        if (!human || (human->IsPreset() && !withPreset)) continue;
        // The radius is compared with the squared distance as it stands, so a caller passes 100 to
        // clear humans nearer than 10 units. A human exactly on the limit is spared.
        if ((Units::UnitsIndex::PositionOf(*unit) - center).SqrMagnitude() >= radius) continue;
        human->Kill();
        human->ReturnToPool();
    }
}

engine::Transform* UnitsManager::GetRandomWaypoint() const
{
    // Without waypoints a civilian keeps the destination it has.
    if (civilWaypoints.empty()) return nullptr;
    // The entries are handles, so the chosen one can still give null if its waypoint no longer
    // exists; callers have to check the result.
    return civilWaypoints[engine::Random::Shared().Index(civilWaypoints.size())].Get();
}

void UnitsManager::Save(Saves::SaveData& data) const
{
    Saves::SpiderData& spiders = data.spiders;
    spiders.children.clear();
    // Each configured kind gets a record at zero, because the counting below only raises records
    // it finds. With three warrior babies and configurations for Warrior and Worker, the document
    // gets Warrior 3 and Worker 0.
    for (const Spiders::Data::ChildConfig* config : Configs)
        if (config) spiders.children.push_back({config->Type, 0});
    // The adult records start afresh: the spider models write the levels into them afterwards.
    for (SpiderType kind : LOAD_ORDER)
        Spiders::Data::SpiderModel::RecordOf(spiders, kind) = Saves::SpiderData::SpiderType{};

    if (const SpidersController* side = spidersController.Get())
        for (IHealth* unit : side->Units())
        {
            const auto* spider = dynamic_cast<const Units::IArmyUnit*>(unit);
            if (!spider) continue;
            if (spider->ArmyKind() == SpiderType::Child)
            {
                // A baby's ArmyKind is Child, so the record is chosen by ConfigType, the kind it
                // grows into.
                if (Saves::SpiderData::Children* record = spiders[spider->ConfigType()]) ++record->count;
                continue;
            }
            Saves::SpiderData::SpiderType& record = Spiders::Data::SpiderModel::RecordOf(spiders, spider->ArmyKind());
            ++record.count;
            if (spider->IsFromCage()) ++record.fromCage;
        }

    // Spiders restored from the document that no unit stands for yet go back as they came.
    for (const Saves::SpiderData::Children& kept : keptArmy.children)
        if (Saves::SpiderData::Children* record = spiders[kept.type]) record->count += kept.count;
    for (SpiderType kind : LOAD_ORDER)
    {
        // Adding rather than assigning keeps the total stable over a load and save: with 3 spiders
        // made and 2 kept back, 5 are written.
        const Saves::SpiderData::SpiderType& kept = Spiders::Data::SpiderModel::RecordOf(keptArmy, kind);
        Saves::SpiderData::SpiderType& record = Spiders::Data::SpiderModel::RecordOf(spiders, kind);
        record.count += kept.count;
        record.fromCage += kept.fromCage;
    }
    data.isBossDefeated = IsBossDefeated;
}

void UnitsManager::LoadSpidersByType(SpiderType kind, const Saves::SpiderData::SpiderType& record)
{
    const int32_t count = ValidCount(record.count, "spiders");
    // ValidCount has already made `count` at least 0, which std::clamp needs for its bounds to be
    // in order. A record of 2 spiders with 5 from cages is read as 2 from cages.
    int32_t fromCage = std::clamp(record.fromCage, 0, count);
    Saves::SpiderData::SpiderType& kept = Spiders::Data::SpiderModel::RecordOf(keptArmy, kind);
    for (int32_t i = 0; i < count; ++i)
    {
        Spiders::Spider* spider = GetSpider(kind);
        if (!spider)
        {
            // What the pools cannot make is written back as it came.
            kept.count += count - i;
            // `fromCage` has been counted down for each cage spider made, so only the rest is
            // kept. For 5 spiders with 2 from cages and a pool that gives out after one, 4 are
            // kept, 1 of them from a cage.
            kept.fromCage += fromCage;
            return;
        }
        if (fromCage > 0)
        {
            spider->SetCageSpider();
            --fromCage;
        }
    }
}

void UnitsManager::Load(const Saves::SaveData& data)
{
    // Starting afresh keeps counts held back by an earlier load from being added again. Spiders
    // already on the side are not removed, so the restored ones join them.
    keptArmy = Saves::SpiderData{{}, {0, -1, 0}, {}, {}, {}, {}, {}};
    for (const Saves::SpiderData::Children& record : data.spiders.children)
    {
        if (!GetChildConfig(record.type))
        {
            engine::Log::Info("[UnitsManager] Saved babies of kind " +
                              std::to_string(static_cast<int>(record.type)) +
                              " have no baby configuration and are not restored");
            continue;
        }
        const int32_t count = ValidCount(record.count, "babies");
        for (int32_t i = 0; i < count; ++i)
        {
            // GetChild has already registered the baby, so its result needs no further handling.
            // The first failure ends the loop: with 4 babies saved and one made, `left` is 3.
            if (GetChild(record.type)) continue;
            const int32_t left = count - i;
            if (Saves::SpiderData::Children* kept = keptArmy[record.type])
                kept->count += left;
            else
                keptArmy.children.push_back({record.type, left});
            break;
        }
    }
    for (SpiderType kind : LOAD_ORDER)
        LoadSpidersByType(kind, Spiders::Data::SpiderModel::RecordOf(data.spiders, kind));
    IsBossDefeated = data.isBossDefeated;
}

UnitsManager* UnitsManager::Of(engine::World& world)
{
    return engine::SingleInstances::Of(world).Get<UnitsManager>();
}

void UnitsManager::Awake()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    // The result is remembered because OnDestroy must release the slots only for the registry that
    // holds them. Only that registry is offered as the world's child spawner.
    isInstance = instances.ClaimFirst(*this);
    if (isInstance) instances.Provide<Nest::Eggs::IChildSpawner>(*this);
}

void UnitsManager::OnDestroy()
{
    if (!isInstance) return;
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    instances.Release<Nest::Eggs::IChildSpawner>(*this);
    instances.Release(*this);
}

void UnitsManager::Start()
{
    if (IHealth* unit = Player()) AddSpider(unit);
}

void UnitsManager::Update()
{
#if SILK_DEVELOPER_BUILD
    DeveloperKeys();
#endif
}

void UnitsManager::DeveloperKeys()
{
    const engine::Input& input = GetWorld().GetInput();
    if (!input.KeyboardPresent()) return;
    // Configs must not be empty when a random index is drawn, and the drawn entry may itself be
    // null, hence the two tests.
    if (input.GetKeyDown(engine::KeyCode::A) && !Configs.empty())
        if (const Spiders::Data::ChildConfig* config = Configs[engine::Random::Shared().Index(Configs.size())])
            GetChild(config->Type);
    constexpr std::pair<engine::KeyCode, SpiderType> SPIDER_KEYS[] = {
        {engine::KeyCode::S, SpiderType::Warrior}, {engine::KeyCode::D, SpiderType::Worker},
        {engine::KeyCode::F, SpiderType::Knight},  {engine::KeyCode::G, SpiderType::Shooter},
        {engine::KeyCode::H, SpiderType::Warlord}};
    for (const auto& [key, kind] : SPIDER_KEYS)
        if (input.GetKeyDown(key)) GetSpider(kind);
    if (input.GetKeyDown(engine::KeyCode::L))
        if (Scorpions::Scorpion* scorpion = GetScorpion<Scorpions::Scorpion>())
            scorpion->SetStartPoint(engine::Vector3(0, 0, 0));
}
