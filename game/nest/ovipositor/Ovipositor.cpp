/*
 * Runs the egg-laying organ from its purchase to its saved record. Buying it moves the living eggs
 * of the earlier places into its own havens, place k to haven k, and switches those places off. A
 * planting goes from SpiderSelect through the body's animation to Planting, which spawns the egg.
 * Save and Load split on the lock: while locked, the earlier places and the part payment are
 * stored, afterwards the unlocked havens. The havens are matched by the IDs handed out in Awake,
 * so that must run before a purchase on the screen or a restore.
 */
#include "game/nest/ovipositor/Ovipositor.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/EventsManager.h"
#include "game/core/IGameSession.h"
#include "game/core/ovipositor/IOvipositorScreen.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "game/nest/purchaseable/IPurchasingArea.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"

#include <algorithm>
#include <string>

namespace Nest::Ovipositor
{

SILK_REGISTER_COMPONENT(Ovipositor);

using Nest::Eggs::Havens::HavenWrapper;
using Nest::Eggs::Havens::OvipositorHaven;

void Ovipositor::Awake()
{
    PurchaseableObject::Awake();
    // The ID is the index in the list, and saved egg records are matched by it: reordering the
    // list would put stored eggs into other havens. An empty handle still uses up its number.
    for (size_t k = 0; k < OvipositorHavens.size(); ++k)
        if (OvipositorHaven* haven = OvipositorHavens[k].Get()) haven->SetID(static_cast<int>(k));
    // The model outlives the scene: a new game scene starts from an empty queue until a restore says
    // otherwise. The screens wait for the new game or the restore (a few frames after the game manager is
    // ready) to mark it set up, so that they read the restored slots and the bought ovipositor.
    if (ovipositorModel)
    {
        ovipositorModel->Init(false);
        ovipositorModel->Initialized = false;
    }
    if (engine::GameObject* container = ovipositorHavensContainer.Get()) container->SetActive(!IsLocked);
    engine::SingleInstances::Of(GetWorld()).Provide<IOvipositorHavens>(*this);
}

void Ovipositor::OnDestroy()
{
    engine::SingleInstances::Of(GetWorld()).Release<IOvipositorHavens>(*this);
}

HavenView Ovipositor::Haven(int id) const
{
    HavenView view;
    const OvipositorHaven* haven = FindHaven(id);
    // An unknown ID gives the view as constructed, with exists not set.
    if (!haven) return view;
    view.exists = true;
    view.locked = haven->IsLocked;
    const HavenWrapper* wrapper = haven->HavenWrapper.Get();
    const Nest::Eggs::Egg* egg = wrapper ? wrapper->Egg.Get() : nullptr;
    // A haven counts as occupied when its wrapper is active and the egg knows its kind; otherwise
    // kind, cooldown and health keep their defaults.
    if (wrapper && wrapper->IsActive && egg && egg->TargetSpider())
    {
        view.occupied = true;
        view.kind = egg->TargetSpider()->Type;
        view.cooldown = egg->Cooldown();
        view.health = egg->HealthHandler();
    }
    return view;
}

Nest::Purchaseable::IPurchasingArea* Ovipositor::Area() const
{
    return area.Get();
}

OvipositorHaven* Ovipositor::GetHaven() const
{
    // List order decides which free haven is filled first. An active wrapper means an egg is
    // there, and a haven without a wrapper cannot take one, so it is passed over.
    for (const engine::Handle<OvipositorHaven>& handle : OvipositorHavens)
    {
        OvipositorHaven* haven = handle.Get();
        if (!haven || haven->IsLocked) continue;
        const HavenWrapper* wrapper = haven->HavenWrapper.Get();
        if (wrapper && !wrapper->IsActive) return haven;
    }
    return nullptr;
}

OvipositorHaven* Ovipositor::FindHaven(int id) const
{
    for (const engine::Handle<OvipositorHaven>& handle : OvipositorHavens)
        if (OvipositorHaven* haven = handle.Get(); haven && haven->ID == id) return haven;
    return nullptr;
}

void Ovipositor::OpenOvipositorScreen()
{
    engine::SingleInstances& instances = engine::SingleInstances::Of(GetWorld());
    if (IGameSession* session = instances.Get<IGameSession>()) session->PauseGame(true);
    if (IOvipositorScreen* screen = instances.Get<IOvipositorScreen>()) screen->Open();
}

void Ovipositor::Purchase(Nest::Purchaseable::PurchasingArea*, bool withAnimation)
{
    Purchase(withAnimation);
}

void Ovipositor::Purchase(bool withAnimation)
{
    PurchaseableObject::Purchase(nullptr, withAnimation);
    // Runs on both paths below, so a restored ovipositor takes over the egg places just as one
    // bought in play does.
    ChangeHavens();
    // The quiet path, which Load uses: the army size goes up without the visible increase, the
    // body is put straight at its height, and the model's active flag and button are left alone.
    if (!withAnimation)
    {
        if (armyController) armyController->IncreaseAdditionalArmySize(additionalArmySize);
        if (Components::OvipositorAnimator* body = animator.Get()) body->Purchasing(false);
        return;
    }
    if (armyController) armyController->ArmySizeIncrease(GetTransform().Position(), additionalArmySize, true, true);
    if (ovipositorModel)
    {
        ovipositorModel->IsOvipositorActive = true;
        ovipositorModel->ShowButton();
    }
    ShowWithAnimation(GetTransform(), false);
    if (Components::OvipositorAnimator* body = animator.Get()) body->Purchasing(true);
}

void Ovipositor::ChangeHavens()
{
    if (engine::GameObject* container = ovipositorHavensContainer.Get()) container->SetActive(true);
    Nest::Purchaseable::EggsPurchasingController* places = eggsController.Get();
    const int placesCount = places ? places->ObjectsCount() : 0;
    for (size_t k = 0; k < OvipositorHavens.size(); ++k)
    {
        OvipositorHaven* haven = OvipositorHavens[k].Get();
        if (!haven) continue;
        const int index = static_cast<int>(k);
        // Place and haven are paired by index. With five havens and three places, havens 3 and 4
        // get a null place and are switched off below, as are havens whose place is still locked.
        // They stay locked until BuyHaven opens them.
        Nest::Eggs::Havens::PurchaseableEggsHaven* place = index < placesCount ? places->Place(index) : nullptr;
        if (!place || place->IsLocked)
        {
            haven->GetGameObject().SetActive(false);
            continue;
        }
        haven->GetGameObject().SetActive(true);
        haven->Unlock();
        // The bought place already gave its army place, bought in play or at start: the haven takes it
        // over and adds none of its own.

        HavenWrapper* from = place->Wrapper() ? place->Wrapper() : place->GetComponent<HavenWrapper>();
        HavenWrapper* to = haven->HavenWrapper.Get();
        Nest::Eggs::Egg* oldEgg = from ? from->Egg.Get() : nullptr;
        // A dead egg still sinking keeps its place occupied, but there is nothing left to move: moving it
        // would hand its army places back twice and leave the haven occupied for good.
        if (!from || !from->IsActive || !to || !oldEgg || oldEgg->IsDead()) continue;
        Nest::Eggs::Egg* newEgg = to->Egg.Get();
        if (!newEgg) continue;
        // The kind is read before the old egg is disabled. The new egg must know its kind before
        // it spawns, and the clone comes last so that spawning cannot overwrite what it copies.
        Spiders::Data::SpiderModel* kind = oldEgg->TargetSpider();
        oldEgg->Disable();
        newEgg->SetTargetSpider(kind);
        to->SpawnEgg(true);
        newEgg->Clone(*oldEgg);
    }
    // Switched off after the loop, because the loop still reads the eggs and wrappers of these
    // places.
    if (places) places->GetGameObject().SetActive(false);
}

void Ovipositor::BuyHaven(int id, const engine::Vector3& nestPosition, bool withAnimation)
{
    for (const engine::Handle<OvipositorHaven>& handle : OvipositorHavens)
    {
        OvipositorHaven* haven = handle.Get();
        // The lock test makes a repeated purchase of the same haven do nothing, so its army place
        // is not added twice.
        if (!haven || haven->ID != id || !haven->IsLocked) continue;
        haven->GetGameObject().SetActive(true);
        haven->Unlock();
        if (!armyController) return;
        // The position is read for the visible increase alone; Load passes a zero vector with the
        // animation off.
        if (withAnimation)
            armyController->ArmySizeIncrease(nestPosition, additionalArmySizeForNest, false, true);
        else
            armyController->IncreaseAdditionalArmySize(additionalArmySizeForNest);
        return;
    }
}

void Ovipositor::SpiderSelect(Spiders::Data::SpiderModel* model, HavenWrapper* haven,
                              std::function<void()> onStartGrowing)
{
    // Remembered here because Planting runs later, from the animation's callback, and gets the
    // haven but not the kind.
    _selectedSpiderModel = model;
    Components::OvipositorAnimator* body = animator.Get();
    if (!model || !haven || !body || body->IsInPlanting()) return;
    const engine::Vector3 at = haven->GetTransform().Position();
    // The body calls back after it has bent down, by which time the haven or this object may be
    // destroyed; the handles then give null. The caller's action runs before Planting, so it sees
    // the haven before the new egg is spawned.
    engine::Handle<HavenWrapper> target(haven);
    engine::Handle<Ovipositor> self(this);
    body->PlantingAnimation(at.x, at.z,
                            [self, target, onStartGrowing = std::move(onStartGrowing)]
                            {
                                if (onStartGrowing) onStartGrowing();
                                if (Ovipositor* ovipositor = self.Get()) ovipositor->Planting(target.Get());
                            });
}

void Ovipositor::Planting(HavenWrapper* haven)
{
    if (!haven) return;
    // The kind has to be set before SpawnEgg, the same order as when eggs are moved in
    // ChangeHavens.
    haven->SetTargetSpider(_selectedSpiderModel);
    // The screen booked the army places when it queued the kind: the egg hands back the second booking.
    haven->SpawnEgg(false);
    if (eventsManager) eventsManager->PlantEgg();
}

void Ovipositor::NewGame()
{
    if (ovipositorModel) ovipositorModel->Init(false);
    if (Nest::Purchaseable::EggsPurchasingController* places = eggsController.Get()) places->BuyStartAreas();
}

void Ovipositor::Save(Saves::NestData& data) const
{
    data.ovipositor.isLocked = IsLocked;
    // Without a model the slot count already in the record is kept.
    data.ovipositor.slots = ovipositorModel ? ovipositorModel->ActiveSlotsCount : data.ovipositor.slots;
    // Until the purchase the earlier places own the egg records and write them themselves; the
    // ovipositor adds what is left to pay, or 0 when it has no area.
    if (IsLocked)
    {
        if (Nest::Purchaseable::EggsPurchasingController* places = eggsController.Get()) places->Save(data);
        const Nest::Purchaseable::IPurchasingArea* seller = Area();
        data.ovipositor.remainedPrice = seller ? seller->MeatRemainder() : 0;
        return;
    }
    data.ovipositor.remainedPrice = 0;
    // The havens append their records, so old ones have to go first or saving twice into the same
    // data would double them.
    data.eggs.clear();
    for (const engine::Handle<OvipositorHaven>& handle : OvipositorHavens)
    {
        const OvipositorHaven* haven = handle.Get();
        // A locked haven writes no record, and on loading a haven without a record is not bought.
        if (!haven || haven->IsLocked) continue;
        if (const HavenWrapper* wrapper = haven->HavenWrapper.Get()) data.eggs.push_back(wrapper->Save(haven->ID));
    }
}

void Ovipositor::RestorePayment(Nest::Purchaseable::IPurchasingArea& seller, int32_t remainedPrice)
{
    // Only a record of a partly paid ovipositor carries a payment; the mutagen counts as paid with it.
    Nest::Purchaseable::RestoreMeatPayment(seller, remainedPrice);
}

void Ovipositor::Load(const Saves::NestData& data)
{
    // Bought: the area sells it again without animation, which also shows it (an ovipositor hidden until
    // then is created now, before the model takes up the stored queue state).
    if (!data.ovipositor.isLocked && IsLocked)
    {
        if (Nest::Purchaseable::IPurchasingArea* seller = Area())
            seller->Purchase(false);
        else
            Purchase(false);
    }
    if (ovipositorModel)
    {
        // The stored slot count is set after Init, so that the initialisation does not replace it.
        ovipositorModel->Init(!data.ovipositor.isLocked);
        ovipositorModel->SetActiveSlotsCount(data.ovipositor.slots);
    }
    if (data.ovipositor.isLocked)
    {
        if (Nest::Purchaseable::EggsPurchasingController* places = eggsController.Get())
        {
            // The places owned from the start are bought before the stored state is laid over
            // them.
            places->BuyStartAreas();
            places->Load(data);
        }
        if (Nest::Purchaseable::IPurchasingArea* seller = Area())
            RestorePayment(*seller, data.ovipositor.remainedPrice);
        return;
    }
    // Covers the case where asking the area left the ovipositor locked: the havens below need
    // ChangeHavens to have shown their container.
    if (IsLocked) Purchase(false);
    for (const engine::Handle<OvipositorHaven>& handle : OvipositorHavens)
    {
        OvipositorHaven* haven = handle.Get();
        if (!haven) continue;
        for (const Saves::NestData::EggData& entry : data.eggs)
        {
            // Records are matched by ID, not by their order in the data. Locked ones are passed
            // over, leaving that haven as it is.
            if (entry.id != haven->ID || entry.locked) continue;
            // Unlocks the haven and adds its army place before the egg is restored into it; a
            // haven already open is left as it is.
            BuyHaven(entry.id, engine::Vector3(0, 0, 0), false);
            HavenWrapper* wrapper = haven->HavenWrapper.Get();
            if (wrapper) wrapper->Restore(entry);
        }
    }
    // A separate pass that changes nothing: it reports records whose ID no haven has, such as ID 7
    // when the list holds five havens.
    for (const Saves::NestData::EggData& entry : data.eggs)
        if (!FindHaven(entry.id))
            engine::Log::Warning("[Ovipositor] A stored egg place " + std::to_string(entry.id) +
                                 " is not among the havens; the record is skipped");
}

} // namespace Nest::Ovipositor
