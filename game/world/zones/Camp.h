#pragma once

#include "game/core/EventsManager.h"
#include "game/core/IQuestSubject.h"
#include "game/core/StatisticsDataObject.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Transform.h"
#include "game/core/pooling/ICampPoolItem.h"
#include "game/core/pooling/PoolableObject.h"
#include "game/world/zones/CampStructure.h"
#include "game/world/zones/CampTypes.h"
#include "game/world/zones/IRewardPanel.h"

#include <vector>

class IEdgeIcon;

namespace Spawners
{
class UnitSpawner;
}

namespace Zones::Camps
{

/// A pooled group of human buildings guarded by defenders. When every core building has fallen the camp
/// dies: the rest of its buildings collapse and pay, the quests, analytics and statistics hear of it, and
/// five seconds later OnDeath tells the zones (which free its place) and the camp spawners (which pool it).
///
/// Life: pooled -> spawned (alive) -> dead (buildings falling, 5 s) -> announced -> pooled again.
class Camp : public PoolingSystem::PoolableObject, public PoolingSystem::ICampPoolItem, public IQuestSubject
{
    SILK_TYPE(Camp)

public:
    /// The quests count camps by their variant.
    Kind QuestSubjectKind() const override { return Kind::Camp; }
    /// The camp variant's value.
    int32_t QuestSubjectVariant() const override { return static_cast<int32_t>(Variant); }

    /// Seconds from a camp's death to its announcement.
    static constexpr float ANNOUNCE_DELAY = 5.0f;

    /// Raised 5 s after a camp died, with the camp; shared by every camp.
    static inline engine::Event<Camp*> OnDeath;

    /// The camp kind's type.
    CampType Type = CampType::Default;
    /// The camp kind's variant.
    CampVariant Variant = CampVariant::Small;
    /// The defender spawner switched on at each spawn.
    engine::Handle<Spawners::UnitSpawner> spawner;
    /// Every building.
    std::vector<engine::Handle<CampStructure>> structures;
    /// The buildings whose fall kills the camp.
    std::vector<engine::Handle<CampStructure>> coreStructures;
    /// Running totals (camps destroyed).
    Statistics::StatisticsDataObject* _statistics = nullptr;
    /// Milestones.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// The event hub (the quests count destroyed camps).
    EventsManager* eventsManager = nullptr;
    /// The panel of its core buildings' rewards (a component that is an IRewardPanel).
    engine::Handle<engine::Component> rewardPanel;

    template <class V> void Fields(V& v)
    {
        v("Type", Type);
        v("Variant", Variant);
        v("spawner", spawner);
        v("structures", structures);
        v("coreStructures", coreStructures);
        v("_statistics", _statistics);
        v("analyticsWrapper", analyticsWrapper);
        v("eventsManager", eventsManager);
        v("rewardPanel", rewardPanel);
        v("isDead", isDead);
    }

    // ICampPoolItem
    int CampTypeValue() const override { return static_cast<int>(Type); }
    int CampVariantValue() const override { return static_cast<int>(Variant); }
    bool IsNotifiedCamp() const override { return false; }

    /// The reward panel, or null.
    IRewardPanel* RewardPanel() const;
    /// Whether the camp has died in this life.
    bool IsDead() const { return isDead; }
    /// The buildings fallen since it appeared.
    const std::vector<CampStructure*>& DestroyedStructures() const { return _destroyedStructures; }

    /// Appears at a point: alive, placed, its defenders switched on, its buildings set up and standing.
    virtual void Spawn(const engine::Transform& point);
    /// A building fell: it leaves the human side and joins the fallen list; the death test follows.
    void DisableStructure(CampStructure& structure);
    /// The camp's death (nothing when already dead).
    virtual void Death();

    /// Every camp made so far in this process, spawned or pooled.
    static const std::vector<Camp*>& All() { return all; }

    /// Given back to the pool: its panel empties and hides with it.
    void OnDespawn() override;
    void Awake() override;
    void OnDestroy() override;

protected:
    /// Shows every building, resets its health and, in an ordinary camp, puts it on the human side.
    virtual void SpawnStructures();
    /// Whether buildings go on the human side, where spiders find them.
    virtual bool AttackableStructures() const { return true; }

    bool isDead = false;
    std::vector<CampStructure*> _destroyedStructures;

private:
    engine::Routine SetUpRoutine();
    engine::Routine AnnounceRoutine();
    void Announce();

    static inline std::vector<Camp*> all;
};

/// A camp that shows an icon at the screen's edge while it stands off screen.
class NotifiedCamp : public Camp
{
    SILK_TYPE(NotifiedCamp)

    /// The edge icon (a component that is an IEdgeIcon).
    engine::Handle<engine::Component> icon;

    template <class V> void Fields(V& v)
    {
        Camp::Fields(v);
        v("icon", icon);
    }

    bool IsNotifiedCamp() const override { return true; }
    /// Hides the icon, then the base death.
    void Death() override;
    /// Shows or hides and places the icon.
    void UpdateIcon();
    /// Whether the icon is shown.
    bool IsIconVisible() const { return _isIconVisible; }

    /// Moves the icon under the interface's notification container.
    void Start() override;
    void Update() override;

private:
    IEdgeIcon* Icon() const;
    void HideIcon();
    bool _isIconVisible = false;
};

/// The camp around the scorpion boss: its buildings cannot be attacked and fall, with their rewards,
/// when the boss dies.
class BossCamp : public Camp
{
    SILK_TYPE(BossCamp)

    /// The base spawn, then the boss its spawner has just set down is watched.
    void Spawn(const engine::Transform& point) override;
    /// The boss watched, or null.
    IHealth* Boss() const { return bossObject.Get() ? _boss : nullptr; }

    void OnDestroy() override;

protected:
    bool AttackableStructures() const override { return false; }

private:
    void Kill(bool playerAttack);
    IHealth* _boss = nullptr;
    engine::Handle<engine::Component> bossObject;
    engine::ScopedConnection bossDeath;
};

} // namespace Zones::Camps
