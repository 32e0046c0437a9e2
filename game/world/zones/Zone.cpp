/*
 * Runs one zone's camps. While a block has room, its timer runs down and starts a routine that
 * waits for a free slot, sets up the spawner and passes the new camp to the manager. A camp's
 * death arrives through a shared event, lowers the count at once and reopens the slot later. Awake
 * builds the slots that spawning, filling and restoring work on, so it has to run before them.
 * Routines keep pointers into `blocks`, which must not be resized while they run.
 */
#include "game/world/zones/Zone.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/IPlayerLevelSource.h"
#include "game/core/util/LocalizedFormat.h"
#include "game/world/spawners/CampSpawner.h"
#include "game/world/zones/Camp.h"
#include "game/world/zones/QuestLine.h"
#include "game/world/zones/ZonesManager.h"

#include <algorithm>
#include <cmath>

namespace Zones
{

SILK_REGISTER_COMPONENT(Zone);

using Camps::CampType;
using Camps::CampVariant;

void Zone::Awake()
{
    // The nearest manager above the zone is taken; the zone's own object is not searched. With
    // none, new camps are not passed to AddCamp.
    for (engine::Transform* parent = GetTransform().Parent(); parent; parent = parent->Parent())
        if (ZonesManager* manager = parent->GetGameObject().GetComponent<ZonesManager>())
        {
            _zoneManager = engine::Handle<ZonesManager>(manager);
            break;
        }
    for (ZoneBlock& block : blocks)
    {
        block._slots.clear();
        for (const engine::Handle<engine::Transform>& point : block.slotsPoints)
            block._slots.push_back(CampSlot{point, {}, true});
        block.timer.Reset(block.spawnCooldown);
    }
    // OnDeath is one event for all camps, so this zone also hears of deaths in other zones.
    deathConnection = Camps::Camp::OnDeath.Add(this, &Zone::OnCampDeath);
    if (engine::Text* label = lockText.Get())
        label->SetText(Utils::LocalizedFormat::Of(GetWorld())
                           .GetLocalizedString("LocalizationTable", "UnlockLevelRequired", UnlockLevel));
}

void Zone::Start()
{
    // A zone's lock plane fades on its own copy of the material (GetMaterial makes it).
    if (startZone)
        IsEnabled = true;
    else if (engine::Renderer* plane = lockPlane.Get())
        plane->GetMaterial();
}

void Zone::OnDestroy()
{
    deathConnection.Disconnect();
}

ZonesManager* Zone::Manager() const
{
    return _zoneManager.Get();
}

int Zone::PlayerLevel() const
{
    const auto* level = engine::SingleInstances::Of(GetWorld()).Get<IPlayerLevelSource>();
    return level ? level->PlayerLevel() : 0;
}

ZoneBlock* Zone::Item(CampVariant variant)
{
    for (ZoneBlock& block : blocks)
        if (block.CampVariant == variant) return &block;
    return nullptr;
}

bool Zone::GatePasses(CampVariant variant, int block, int quest)
{
    // Small camps pass from block 2 on. The others need block 4, or block 3 past its first quest:
    // (3, 1) fails, while (3, 2) and (4, 0) pass.
    if (variant == CampVariant::Small) return block > 1;
    return block >= 4 || (block == 3 && quest > 1);
}

bool Zone::BlockTicks(const ZoneBlock& block) const
{
    const IQuestGate* gate = QuestLine(GetWorld());
    if (!gate) return false;
    const IQuestGate::IDPairValue at = gate->IDPair();
    return GatePasses(block.CampVariant, at.block, at.quest) && block.CampsCount < block.MaxCampsCount &&
           PlayerLevel() > 1;
}

void Zone::Update()
{
    if (!IsEnabled) return;
    const float deltaTime = GetWorld().GetTime().DeltaTime();
    for (ZoneBlock& block : blocks)
    {
        // A full block has no running timer, so the cooldown starts from its full length once a
        // camp falls.
        if (block.CampsCount >= block.MaxCampsCount)
        {
            if (block.timer.IsRunning()) block.timer.Stop();
        }
        else if (!block.timer.IsRunning())
            block.timer.Reset(block.spawnCooldown);
        // A closed gate freezes the timer where it stands, and the time left is kept until the
        // gate opens.
        if (!BlockTicks(block)) continue;
        // A camp is due only when a running timer ends in this very tick.
        const bool wasRunning = block.timer.IsRunning();
        block.timer.Update(false, deltaTime);
        if (wasRunning && !block.timer.IsRunning()) SpawnCamp(block);
    }
}

void Zone::SpawnCamp(ZoneBlock& block)
{
    // One spawn at most waits per block: two calls made while no slot is free yield a single camp.
    if (block._spawnRoutine.IsRunning()) StopRoutine(block._spawnRoutine);
    block._spawnRoutine = StartRoutine(SpawnRoutine(&block));
}

engine::Routine Zone::SpawnRoutine(ZoneBlock* block)
{
    std::vector<size_t> free;
    // Looks again once a frame until a slot is free. If one is free already, the loop ends without
    // suspending.
    while (true)
    {
        free.clear();
        for (size_t i = 0; i < block->_slots.size(); ++i)
            if (block->_slots[i].isFree) free.push_back(i);
        if (!free.empty()) break;
        co_yield engine::WaitNextFrame{};
    }
    CampSlot& slot = block->_slots[engine::Random::Shared().Pick(free)];
    slot.isFree = false;
    // Restore can leave a laboratory timer with a shorter duration than the cooldown, say 15 s
    // instead of 60 s; the next spawn puts the full one back.
    if (block->CampVariant == CampVariant::Lab && block->timer.Duration() < block->spawnCooldown)
        block->timer.Reset(block->spawnCooldown);
    SetUpSpawner(*block, slot);
    block->CampsCount += 1;
}

void Zone::SetUpSpawner(ZoneBlock& block, CampSlot& slot)
{
    Spawners::CampSpawner* campSpawner = spawner.Get();
    if (!campSpawner)
    {
        engine::Log::Error("[Zone] '" + GetGameObject().Name() + "' has no camp spawner");
        return;
    }
    // More types join with the level: at level 4 the pick is among Default, Woodcutter and Shaft,
    // and Mine joins at level 6.
    if (startZone && block.CampVariant == CampVariant::Small)
    {
        const int level = PlayerLevel();
        std::vector<CampType> types{CampType::Default};
        if (level > 2) types.push_back(CampType::Woodcutter);
        if (level > 3) types.push_back(CampType::Shaft);
        if (level > 5) types.push_back(CampType::Mine);
        campSpawner->SetConfig(engine::Random::Shared().Pick(types), CampVariant::Small, true);
    }
    else
        campSpawner->SetConfig(campsType, block.CampVariant, false);
    campSpawner->SetSlot(&slot);
    Camps::Camp* camp = campSpawner->SpawnCamp();
    if (!camp) return;
    // Listeners hear of the camp before the manager lists it, so the manager's random picks cannot
    // return it yet.
    OnSpawn.Raise(camp);
    if (ZonesManager* manager = Manager()) manager->AddCamp(*camp);
}

void Zone::OnCampDeath(Camps::Camp* camp)
{
    if (!camp) return;
    for (ZoneBlock& block : blocks)
        for (size_t i = 0; i < block._slots.size(); ++i)
        {
            CampSlot& slot = block._slots[i];
            if (slot.camp.Get() != camp) continue;
            slot.camp = {};
            // The count drops now but the place stays closed, so the cooldown may end first: with
            // one slot, a 10 s cooldown and a 20 s delay, the next spawn waits in SpawnRoutine.
            block.CampsCount = std::max(block.CampsCount - 1, 0);
            StartRoutine(ReleaseSlot(&block, i));
        }
}

engine::Routine Zone::ReleaseSlot(ZoneBlock* block, size_t slot)
{
    co_yield engine::WaitSeconds{static_cast<double>(releaseSlotDelay)};
    // The slot travels as an index and is checked after the wait, because a pointer would dangle
    // if `_slots` were rebuilt meanwhile.
    if (slot < block->_slots.size()) block->_slots[slot].isFree = true;
}

void Zone::FillBlock(ZoneBlock& block)
{
    // A negative limit becomes 0 before the cast would turn it into a huge size. With 5 slots and
    // a limit of 3, the first three are tried; a taken one is passed over and the fourth does not
    // replace it.
    const size_t count = std::min(block._slots.size(), static_cast<size_t>(std::max(block.MaxCampsCount, 0)));
    for (size_t i = 0; i < count; ++i)
    {
        CampSlot& slot = block._slots[i];
        if (!slot.isFree) continue;
        slot.isFree = false;
        SetUpSpawner(block, slot);
        block.CampsCount += 1;
    }
}

void Zone::HideFence(bool restoring)
{
    if (startZone || fenceHidden) return;
    fenceHidden = true;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    if (engine::Text* label = lockText.Get())
        tweens.Value<float>(label->Alpha(), 0.0f, LOCK_FADE,
                            [handle = engine::Handle<engine::Text>(label)](float alpha)
                            {
                                // The fade outlives this call, so the label is looked up at each
                                // step and may be gone.
                                if (engine::Text* text = handle.Get()) text->SetAlpha(alpha);
                            });
    if (engine::Renderer* plane = lockPlane.Get())
        if (engine::Material* material = plane->GetMaterial())
            tweens.Value<float>(material->MainColor().a, 0.0f, LOCK_FADE,
                                [handle = engine::Handle<engine::Renderer>(plane)](float alpha)
                                {
                                    engine::Renderer* renderer = handle.Get();
                                    engine::Material* copy = renderer ? renderer->GetMaterial() : nullptr;
                                    if (!copy) return;
                                    engine::Color color = copy->MainColor();
                                    color.a = alpha;
                                    copy->SetMainColor(color);
                                });
    engine::Handle<Zone> self(this);
    auto done = [self, restoring]
    {
        Zone* zone = self.Get();
        if (!zone) return;
        if (engine::Transform* wall = zone->fence.Get()) wall->GetGameObject().SetActive(false);
        // Restore places the saved camps itself, so the blocks must not be filled here as well.
        if (restoring) return;
        // Laboratories are filled at once only in a zone with neither small nor bonus camps.
        const bool hasSmallOrBonus = zone->Item(CampVariant::Small) || zone->Item(CampVariant::Bonus);
        for (ZoneBlock& block : zone->blocks)
            if (block.CampVariant != CampVariant::Lab || !hasSmallOrBonus) zone->FillBlock(block);
    };
    engine::Transform* wall = fence.Get();
    if (!wall)
    {
        done();
        return;
    }
    tweens.MoveY(*wall, wall->Position().y - FENCE_DEPTH, FENCE_DURATION)
        .SetDelay(FENCE_DELAY)
        .SetEase(engine::Ease::InSine)
        .OnComplete(done);
}

void Zone::Restore(const Saves::ZoneData& data, const engine::DateTime* savedAt, engine::DateTime now)
{
    IsEnabled = true;
    // A clock set back counts as no time away.
    const double away = savedAt ? std::max(0.0, (now - *savedAt).TotalSeconds()) : 0.0;
    const int level = PlayerLevel();
    struct Saved
    {
        CampVariant variant;
        int count;
        float remaining;
        int minLevel;
    };
    const Saved saved[] = {{CampVariant::Small, data.sml, data.smlTime, 1},
                           {CampVariant::Lab, data.lab, data.labTime, 2},
                           {CampVariant::Bonus, data.bonus, data.bonusTime, 1}};
    for (const Saved& entry : saved)
    {
        ZoneBlock* block = Item(entry.variant);
        if (!block) continue;
        // Spawn requests replace each other while they wait: the saved camps are placed one by one.
        const int count = std::clamp(entry.count, 0, static_cast<int>(block->_slots.size()));
        for (int i = 0; i < count; ++i)
        {
            SpawnCamp(*block);
            // The spawn is still waiting; another call would cancel it instead of adding a camp.
            if (block->_spawnRoutine.IsRunning()) break;
        }
        // The block keeps its present timer when it is full, when the level is too low
        // (laboratories need level 3, the others level 2) or when the save gives no usable time.
        // This follows the spawns, since placing a laboratory may reset its timer.
        if (block->CampsCount >= block->MaxCampsCount || level <= entry.minLevel || !savedAt ||
            !std::isfinite(entry.remaining))
            continue;
        // With 40 s left and 25 s away, 15 s remain; after an hour away the value is cut to -1.
        const double left = static_cast<double>(entry.remaining) - away;
        // A gap of any length can only run the timer out: it then ends at the next tick.
        block->timer.Reset(static_cast<float>(std::max(left, -1.0)));
    }
}

Saves::ZoneData Zone::CastData() const
{
    Saves::ZoneData data;
    data.id = ID;
    data.locked = !IsEnabled;
    for (const ZoneBlock& block : blocks)
    {
        // What is saved is the time left, not a moment, so Restore needs the save's date to
        // subtract the time away.
        const float remaining = std::max(block.timer.Remained(), 0.0f);
        switch (block.CampVariant)
        {
        case CampVariant::Small:
            data.sml = block.CampsCount;
            data.smlTime = remaining;
            break;
        case CampVariant::Bonus:
            data.bonus = block.CampsCount;
            data.bonusTime = remaining;
            break;
        case CampVariant::Lab:
            data.lab = block.CampsCount;
            data.labTime = remaining;
            break;
        }
    }
    return data;
}

} // namespace Zones
