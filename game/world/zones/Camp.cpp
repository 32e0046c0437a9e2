/*
 * Runs a camp's life from placement to payout. Spawn stands the buildings up and starts a routine
 * that links each one to the camp and fills the reward panel. A falling building then calls
 * DisableStructure, which runs Death once no core building is left; Death brings down the rest
 * and, after a delay, raises the static OnDeath. The static list of camps lets that announcement
 * reach the others. The notified camp adds an edge icon refreshed in Update, and the boss camp
 * starts the same chain from its boss's death.
 */
#include "game/world/zones/Camp.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/EventsManager.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/sound/AudioManager.h"
#include "game/services/analytics/AnalyticsWrapper.h"
#include "engine/scene/SingleInstances.h"
#include "game/core/INotifyCanvas.h"
#include "game/world/spawners/UnitSpawner.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/zones/QuestLine.h"

#include <algorithm>

namespace Zones::Camps
{

SILK_REGISTER_COMPONENT(Camp);
SILK_REGISTER_COMPONENT(NotifiedCamp);
SILK_REGISTER_COMPONENT(BossCamp);

void Camp::Awake()
{
    all.push_back(this);
}

void Camp::OnDestroy()
{
    // The list holds raw pointers and keeps pooled camps too, so a destroyed camp must leave it or
    // Announce would follow a dangling pointer.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

IRewardPanel* Camp::RewardPanel() const
{
    // Null for an empty handle and also for a component that is not an IRewardPanel.
    return dynamic_cast<IRewardPanel*>(rewardPanel.Get());
}

void Camp::OnDespawn()
{
    PoolableObject::OnDespawn();
    if (IRewardPanel* panel = RewardPanel()) panel->DisablePanel();
}

void Camp::Spawn(const engine::Transform& point)
{
    // Entries left from the previous life would count as fallen cores in DisableStructure and
    // could kill the new camp at its first loss.
    _destroyedStructures.clear();
    isDead = false;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(point.Position());
    transform.SetRotation(point.Rotation());
    if (Spawners::UnitSpawner* defenders = spawner.Get()) defenders->Enable();
    StartRoutine(SetUpRoutine());
    SpawnStructures();
}

engine::Routine Camp::SetUpRoutine()
{
    for (const engine::Handle<CampStructure>& handle : structures)
        if (CampStructure* building = handle.Get()) building->SetUp(*this);
    engine::World& world = GetWorld();
    co_yield engine::WaitUntil{[&world] { return QuestLine(world) != nullptr; }};
    // Heal potions are the reward of the quest that teaches them, and of bonus camps.
    const IQuestGate::IDPairValue at = QuestLine(world)->IDPair();
    // Potions stay only at block 2, quest 0, or in a bonus camp: a small camp at block 2, quest 1
    // gives up one per building. This comes before SetData so the panel lists what is left.
    if ((at.block != 2 || at.quest != 0) && Variant != CampVariant::Bonus)
        for (const engine::Handle<CampStructure>& handle : structures)
            if (CampStructure* building = handle.Get()) building->RemovePotionReward();
    // A camp that fell while it waited shows nothing.
    IRewardPanel* panel = isDead ? nullptr : RewardPanel();
    if (panel)
    {
        panel->ShowPanel();
        panel->SetData(coreStructures);
    }
}

void Camp::SpawnStructures()
{
    UnitsManager* units = UnitsManager::Of(GetWorld());
    for (const engine::Handle<CampStructure>& handle : structures)
    {
        CampStructure* building = handle.Get();
        if (!building) continue;
        // A building that finished sinking was switched off, so a camp back from the pool has to
        // show it again.
        building->GetGameObject().SetActive(true);
        if (::HealthHandler* health = building->HealthHandler()) health->ResetHealth();
        if (units && AttackableStructures()) units->AddCampStructure(building);
    }
}

void Camp::DisableStructure(CampStructure& structure)
{
    if (UnitsManager* units = UnitsManager::Of(GetWorld())) units->RemoveCampStructure(&structure);
    // CampStructure::Kill runs the fall twice, so the same building can arrive here again; it is
    // listed once.
    if (std::find(_destroyedStructures.begin(), _destroyedStructures.end(), &structure) ==
        _destroyedStructures.end())
        _destroyedStructures.push_back(&structure);
    // With cores A and B, A's fall leaves B unlisted and the camp stands; B's fall completes the
    // set. An expired handle counts as fallen, and an empty core list passes at the first loss of
    // any building.
    const bool allCoreFallen =
        std::all_of(coreStructures.begin(), coreStructures.end(),
                    [this](const engine::Handle<CampStructure>& core)
                    {
                        return !core.Get() || std::find(_destroyedStructures.begin(), _destroyedStructures.end(),
                                                        core.Get()) != _destroyedStructures.end();
                    });
    if (allCoreFallen) Death();
}

void Camp::Death()
{
    if (isDead) return;
    // Set before the loop below, because each Kill comes back through DisableStructure into Death,
    // and this flag ends that recursion.
    isDead = true;
    if (eventsManager) eventsManager->RaiseActionWithParam(this);
    if (IRewardPanel* panel = RewardPanel()) panel->DisablePanel();
    for (const engine::Handle<CampStructure>& handle : structures)
        if (CampStructure* building = handle.Get(); building && !building->IsDead()) building->Kill();
    if (analyticsWrapper) analyticsWrapper->DestroyCamp(Variant == CampVariant::Lab);
    if (_statistics) _statistics->AddCamp(1);
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::DestroyCamp, GetTransform().Position());
    StartRoutine(AnnounceRoutine());
}

engine::Routine Camp::AnnounceRoutine()
{
    // The wait is longer than the 3 seconds a building takes to sink, so the fall plays out before
    // listeners pool the camp.
    co_yield engine::WaitSeconds{ANNOUNCE_DELAY};
    Announce();
}

void Camp::Announce()
{
    OnDeath.Raise(this);
    // Potions stay a rare reward: once a camp falls, every other ordinary camp made so far gives its
    // potion up (those waiting in the pool too, so none brings one back). A standing camp's panel loses
    // the potion of each core building that gave one up, so it keeps showing what the camp pays.
    for (Camp* other : std::vector<Camp*>(all))
    {
        if (other == this || other->Variant == CampVariant::Bonus) continue;
        IRewardPanel* panel = other->IsInPool() ? nullptr : other->RewardPanel();
        for (const engine::Handle<CampStructure>& handle : other->structures)
        {
            CampStructure* building = handle.Get();
            // The removal is tested before the panel, so a pooled camp's building still gives up
            // its potion.
            if (!building || !building->RemovePotionReward() || !panel) continue;
            const bool core = std::any_of(other->coreStructures.begin(), other->coreStructures.end(),
                                          [building](const engine::Handle<CampStructure>& c)
                                          { return c.Get() == building; });
            if (core) panel->RemovePotionReward();
        }
    }
}

// ---- NotifiedCamp

IEdgeIcon* NotifiedCamp::Icon() const
{
    return dynamic_cast<IEdgeIcon*>(icon.Get());
}

void NotifiedCamp::Start()
{
    const INotifyCanvas* ui = engine::SingleInstances::Of(GetWorld()).Get<INotifyCanvas>();
    engine::Component* notify = icon.Get();
    if (ui && notify && ui->NotifiesContainer())
    {
        notify->GetTransform().SetParent(ui->NotifiesContainer(), false);
        notify->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    }
}

void NotifiedCamp::Update()
{
    UpdateIcon();
}

void NotifiedCamp::UpdateIcon()
{
    const INotifyCanvas* ui = engine::SingleInstances::Of(GetWorld()).Get<INotifyCanvas>();
    IEdgeIcon* notify = Icon();
    if (!ui || !notify) return;
    const engine::Vector2 position = ui->WorldToCanvasPosition(GetTransform().Position());
    // A dead camp takes the hiding branch even off screen. ShowIcon runs just on the change to
    // visible, while the position is refreshed on each pass.
    if (ui->IsPointOffScreen(position) && !isDead)
    {
        if (!_isIconVisible)
        {
            notify->ShowIcon();
            _isIconVisible = true;
        }
        notify->UpdatePosition(ui->CanvasSize(), position);
    }
    else
        HideIcon();
}

void NotifiedCamp::HideIcon()
{
    if (!_isIconVisible) return;
    _isIconVisible = false;
    if (IEdgeIcon* notify = Icon()) notify->HideIcon();
}

void NotifiedCamp::Death()
{
    HideIcon();
    Camp::Death();
}

// ---- BossCamp

void BossCamp::Spawn(const engine::Transform& point)
{
    // The base spawn goes first because it enables the spawner that sets down the boss looked up
    // below.
    Camp::Spawn(point);
    // Dropped before the lookup, so a spawn that finds no boss does not keep listening to the
    // previous one.
    bossDeath.Disconnect();
    UnitsManager* units = UnitsManager::Of(GetWorld());
    _boss = units ? units->Boss() : nullptr;
    bossObject = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(_boss));
    ::HealthHandler* health = _boss ? _boss->HealthHandler() : nullptr;
    if (!health)
    {
        engine::Log::Error("[BossCamp] '" + GetGameObject().Name() +
                           "' has no boss to stand around; its buildings stay until the next spawn");
        return;
    }
    bossDeath = health->OnDeath.Add(this, &BossCamp::Kill);
}

void BossCamp::Kill(bool)
{
    bossDeath.Disconnect();
    // Killing the cores is enough: the last to fall makes DisableStructure call Death, which kills
    // the remaining buildings.
    for (const engine::Handle<CampStructure>& handle : coreStructures)
        if (CampStructure* building = handle.Get()) building->Kill();
}

void BossCamp::OnDestroy()
{
    bossDeath.Disconnect();
    Camp::OnDestroy();
}

} // namespace Zones::Camps
