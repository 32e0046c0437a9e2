/*
 * Decides which tower places are visible and carries their state to and from the nest record.
 * Initialize hides all groups and numbers the objects, ShowAreas then reveals places by purchase
 * and level, and each level-up runs ShowAreas again. Load repeats that sequence itself before
 * applying the stored records, so it does not depend on Awake having run.
 */
#include "game/nest/purchaseable/TowersPurchasingControllers.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/IPlayerUpgrades.h"

#include <string>

namespace Nest::Purchaseable
{

SILK_REGISTER_COMPONENT(TowersPurchasingControllers);

void TowersPurchasingControllers::Awake()
{
    Initialize();
}

void TowersPurchasingControllers::OnDestroy()
{
    _levelUp.Disconnect();
}

void TowersPurchasingControllers::Initialize()
{
    // Both Awake and Load come here, in either order. A second pass would hide the groups that a
    // load has already revealed.
    if (_isInitialized) return;
    _isInitialized = true;
    if (playerModel) _levelUp = playerModel->OnLevelUp.Add(this, &TowersPurchasingControllers::ShowAreas);
    for (int k = 0; k < static_cast<int>(areas.size()); ++k)
        if (engine::GameObject* group = Group(k)) group->SetActive(false);
    CollectObjects();
}

void TowersPurchasingControllers::ShowAreas()
{
    const int level = playerModel ? playerModel->Level() : 0;
    for (int k = 0; k < static_cast<int>(areas.size()); ++k)
    {
        const PurchasingArea* area = Area(k);
        engine::GameObject* group = Group(k);
        if (!area || !group) continue;
        const PurchasingArea* previous = Area(k - 1);
        const PurchaseableObject* object = area->Object();
        const bool bought = object && !object->IsLocked;
        // A place with unlock level 5 shows from level 4 on, provided the previous area is
        // purchased; the first place has no predecessor to wait for. Without a player model the
        // level counts as 0, so an unbought place needs an unlock level of 1 or less.
        const bool shown =
            bought || ((k == 0 || (previous && previous->IsPurchased())) && level >= area->UnlockLevel() - 1);
        group->SetActive(shown);
    }
}

void TowersPurchasingControllers::Save(Saves::NestData& data) const
{
    data.towers.clear();
    for (int k = 0; k < ObjectsCount(); ++k)
    {
        const PurchaseableObject* tower = Item(k);
        const PurchasingArea* area = Area(k);
        if (!tower || !area) continue;
        // An untouched place gets no record, so a missing record means locked with nothing paid. A
        // payment in either currency is enough to be stored.
        if (tower->IsLocked && area->PaidMeatAmount <= 0 && area->PaidMutagenAmount <= 0) continue;
        Saves::NestData::TowerData entry;
        entry.id = tower->ID;
        entry.locked = tower->IsLocked;
        entry.active = tower->IsActive;
        entry.remainedMeatPrice = area->MeatRemainder();
        entry.remainedMutagenPrice = area->MutagenRemainder();
        data.towers.push_back(entry);
    }
}

void TowersPurchasingControllers::Load(const Saves::NestData& data)
{
    // The objects must be collected first: until then ObjectsCount is 0 and the loop below would
    // restore nothing.
    Initialize();
    ShowAreas();
    for (int k = 0; k < ObjectsCount(); ++k)
    {
        PurchaseableObject* tower = Item(k);
        PurchasingArea* area = Area(k);
        if (!tower || !area) continue;
        for (const Saves::NestData::TowerData& entry : data.towers)
        {
            if (entry.id != tower->ID) continue;
            if (entry.locked)
            {
                // A record of a locked tower never takes back a purchase: if the tower is already
                // bought, the stored payment is ignored.
                if (tower->IsLocked)
                    RestorePayment(*area, entry.remainedMeatPrice, entry.remainedMutagenPrice);
                continue;
            }
            // The level rule may have left this group hidden, but a bought tower must be seen
            // whatever the player's level.
            if (engine::GameObject* group = Group(k)) group->SetActive(true);
            area->Purchase(false);
            // The purchase leaves a tower standing, so one saved as crashed is brought down again
            // afterwards.
            if (!entry.active && tower->IsActive) tower->Disable();
        }
    }
    for (const Saves::NestData::TowerData& entry : data.towers)
        if (!Item(entry.id) || Item(entry.id)->ID != entry.id)
            engine::Log::Warning("[TowersPurchasingControllers] A stored tower " + std::to_string(entry.id) +
                                 " is not in the nest; the record is skipped");
}

} // namespace Nest::Purchaseable
