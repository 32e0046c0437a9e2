#pragma once

#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/core/IChildSpawner.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/saves/SaveData.h"
#include "game/world/spiders/data/ChildConfig.h"
#include "game/world/units/Fraction.h"
#include "game/world/units/UnitsController.h"

#include <span>
#include <vector>

class IHealth;

namespace Units
{
class Human;
class HumanConfig;
} // namespace Units

namespace Spiders
{
class Spider;
class Child;
} // namespace Spiders

/// The scene's registry of everything that fights: the spider side, the human side, the eggs and the
/// corpses. It answers the nearest-target, nearest-corpse and nearest-egg searches from spatial indexes
/// that give exactly the result of a scan in registration order, and saves and restores the army.
class UnitsManager : public engine::Component, public Nest::Eggs::IChildSpawner
{
    SILK_TYPE(UnitsManager)

    /// The player's spider (registered on the spider side when the registry starts).
    engine::Handle<engine::Component> player;
    /// The spider side.
    engine::Handle<SpidersController> spidersController;
    /// The human side and the corpses.
    engine::Handle<HumansController> humansController;
    /// The eggs laid in the nest.
    engine::Handle<UnitsController> eggsController;
    /// The points between which civilians walk.
    std::vector<engine::Handle<engine::Transform>> civilWaypoints;
    /// Running totals (eggs laid).
    Statistics::StatisticsDataObject* _statistics = nullptr;
    /// The baby configurations, one per adult kind that babies can become.
    std::vector<Spiders::Data::ChildConfig*> Configs;
    /// Whether the scorpion boss's reward has been accepted once; saved.
    bool IsBossDefeated = false;

    template <class V> void Fields(V& v)
    {
        v("player", player);
        v("spidersController", spidersController);
        v("humansController", humansController);
        v("eggsController", eggsController);
        v("civilWaypoints", civilWaypoints);
        v("_statistics", _statistics);
        v("Configs", Configs);
        v("IsBossDefeated", IsBossDefeated);
        v("keptArmy", keptArmy);
    }

    /// The player's spider as a unit, or null.
    IHealth* Player() const;
    /// The player's root transform, or null.
    engine::Transform* PlayerTransform() const;
    /// Entries of the human side: humans, camp buildings and scorpions together.
    int HumansCount() const;
    /// The adult army spiders (a new list on each read).
    std::vector<IHealth*> Spiders() const;
    /// The number of adult army spiders.
    int SpidersCount() const;
    /// True when no spider of the spider side came from a cage.
    bool IsCageSpiderAvailable() const;

    /// The first configuration of a kind, or null.
    Spiders::Data::ChildConfig* GetChildConfig(Spiders::Data::SpiderType type) const;

    /// Registration: the human side.
    void AddPresetHuman(IHealth* human);
    void AddCampStructure(IHealth* structure);
    void RemoveCampStructure(IHealth* structure);
    /// Registration: the spider side.
    void AddNestStructure(IHealth* structure);
    void RemoveNestStructure(IHealth* structure);
    /// Registration: a spider-side unit.
    void AddSpider(IHealth* spider);
    /// An army spider of the class that serves the kind (a baby for Child and any unknown kind), taken from
    /// the pool Spider, added to the spider side and put at the world origin; the caller places it. Null,
    /// with a console line, when the pool has no template of that class.
    Spiders::Spider* GetSpider(Spiders::Data::SpiderType type);
    /// A baby that grows into `adultType`: GetSpider with Child, then the kind's configuration.
    Spiders::Child* GetChild(Spiders::Data::SpiderType adultType);
    /// A hatching egg's baby: a child growing into the adult kind, placed at the egg (null when the pools
    /// cannot make one).
    engine::Component* SpawnChild(Spiders::Data::SpiderType adultType, const engine::Vector3& position) override;
    /// Shows every army spider's level marks as the breeds stand now (the restore sets the levels after it
    /// made the spiders).
    void RefreshArmyLevels();
    /// Registration: a human or scorpion of the human side.
    void AddHuman(IHealth* human);
    /// A human of the class that serves the configuration's kind, taken from the pool Human and added to
    /// the human side; the caller applies the configuration. Null, with a console line, when the pool has
    /// no template of that class.
    Units::Human* GetHuman(const Units::HumanConfig& config);
    /// A scorpion of exactly class T from the pool Scorpion, added to the human side; null when the pool
    /// gives none.
    template <class T> T* GetScorpion()
    {
        PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance();
        T* scorpion = pools ? pools->GetItem<T>(PoolingSystem::PoolType::Scorpion) : nullptr;
        if (scorpion) AddHuman(scorpion);
        return scorpion;
    }
    /// The living scorpion boss: its death is heard until it dies.
    void SpawnBoss(IHealth* boss);
    /// The living boss, or null.
    IHealth* Boss() const { return bossObject.Get() ? boss : nullptr; }
    /// Raised at a boss's death while its reward has not been accepted: the reward's offer answers it
    /// with AcceptBossReward.
    engine::Event<> OnBossRewardOffered;
    /// The boss's reward accepted (saved).
    void AcceptBossReward() { IsBossDefeated = true; }
    /// Eggs; adding one counts it in the statistics.
    void AddEgg(IHealth* egg);
    void RemoveEgg(IHealth* egg);
    /// A human that died: off the human side and onto the corpse list.
    void RemoveHuman(IHealth* human);
    /// A corpse wrapped or removed: off the corpse list and back to the pool Human.
    template <class T> void RemoveDeadHuman(T* human)
    {
        if (HumansController* humans = humansController.Get())
        {
            humans->DeadHumans().Remove(human);
            if (PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance())
                pools->ReturnToPool<T>(PoolingSystem::PoolType::Human, human);
        }
    }
    /// A dead spider leaves the spider side at once and goes back to its pool after `delay` seconds.
    template <class T> void RemoveSpider(T* spider, float delay)
    {
        if (SpidersController* spiders = spidersController.Get())
            spiders->DelayedRemove(spider, delay, PoolingSystem::PoolType::Spider);
    }
    /// A dead scorpion leaves the human side at once and goes back to its pool after `delay` seconds.
    template <class T> void RemoveScorpion(T* scorpion, float delay)
    {
        if (HumansController* humans = humansController.Get())
            humans->DelayedRemove(scorpion, delay, PoolingSystem::PoolType::Scorpion);
    }

    /// The nearest unit of a side (none while the game is not loaded).
    IHealth* GetNearestTarget(const engine::Transform& origin, Units::Fraction targetFraction, float radius,
                              bool withRadius, std::span<const Units::UnitTypeTest> excludedTypes = {});
    /// The same from a point.
    IHealth* GetNearestTarget(const engine::Vector3& origin, Units::Fraction targetFraction, float radius,
                              bool withRadius, std::span<const Units::UnitTypeTest> excludedTypes = {});
    /// The nearest corpse (none while the game is not loaded).
    IHealth* GetNearestDeadHuman(const engine::Vector3& origin, float radius, bool withRadius);
    /// The humans' target: the nearest spider-side unit in reach; otherwise, unless preset, the nearest egg
    /// anywhere when there are eggs, else the nearest spider-side unit anywhere.
    IHealth* GetNearestEgg(const engine::Vector3& origin, float radius, bool isPreset);
    /// The adult spiders within `radius` of the player.
    std::vector<IHealth*> FindAllSpidersInRadius(float radius) const;
    /// Kills without reward and pools every human (not camp buildings or scorpions) whose squared distance
    /// from center is below `radius` (given squared), preset humans only with `withPreset`.
    void ClearHumans(const engine::Vector3& center, float radius, bool withPreset);
    /// A random civilian waypoint, or null when there is none.
    engine::Transform* GetRandomWaypoint() const;

    /// Counts the army into the document's spider records, with the spiders of kinds this game cannot make
    /// yet that were restored; then the boss flag.
    void Save(Saves::SaveData& data) const;
    /// Restores the army from the document as pooled spiders (the first `fromCage` of a kind as cage
    /// spiders), and the boss flag. Spiders the pools cannot make are kept as counts.
    void Load(const Saves::SaveData& data);
    /// The army restored from the document that no unit stands for yet, kept so the next save writes it
    /// back unchanged.
    const Saves::SpiderData& KeptArmy() const { return keptArmy; }

    /// The registry of a world's game scene, or null.
    static UnitsManager* Of(engine::World& world);

    /// Takes the world's single-instance slot (the first registry wins).
    void Awake() override;
    /// Registers the player on the spider side.
    void Start() override;
    /// Developer builds, with a keyboard: A a baby of a random configured kind, S a warrior, D a worker, F a
    /// knight, G a shooter, H a warlord, L an ordinary scorpion, each at the world origin.
    void Update() override;
    /// Leaves the slot.
    void OnDestroy() override;

private:
    void DeveloperKeys();
    void LoadSpidersByType(Spiders::Data::SpiderType kind, const Saves::SpiderData::SpiderType& record);

    void OnBossDefeated(bool playerAttack);

    IHealth* boss = nullptr;
    engine::Handle<engine::Component> bossObject;
    engine::ScopedConnection bossDeath;
    Saves::SpiderData keptArmy{{}, {0, -1, 0}, {}, {}, {}, {}, {}};
    bool isInstance = false;
};
