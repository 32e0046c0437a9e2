// The purchase checks in the player's contact dispatch: an unpaid purchasing area the player can afford
// starts the paying, and a crashed tower starts its repair.
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/nest/purchaseable/IPurchasingArea.h"
#include "game/nest/purchaseable/PurchasingArea.h"
#include "game/nest/towers/Tower.h"
#include "game/player/Player.h"
#include "game/player/data/PlayerModel.h"

namespace Player
{

namespace
{

/// The player holds the remaining meat and mutagen and has the area's level.
bool CouldBeBuilt(Player& player, const Nest::Purchaseable::PurchasingArea& area)
{
    // Without a game session or a player model nothing can be afforded.
    const IGameSession* game = engine::SingleInstances::Of(player.GetWorld()).Get<IGameSession>();
    const Data::PlayerModel* model = player.Model();
    if (!game || !model) return false;
    // All three conditions must hold, and exact amounts are enough: with 40 meat remaining to pay,
    // holding 40 passes and 39 fails. Comparing remainders means that what was already paid into
    // the area counts.
    return game->Meat() >= area.MeatRemainder() && game->Mutagen() >= area.MutagenRemainder() &&
           model->Level() >= area.UnlockLevel();
}

void PurchasingAreaContact(Player& player, engine::Collider& other)
{
    auto* area = other.GetGameObject().GetComponent<Nest::Purchaseable::PurchasingArea>();
    if (!area || area->IsPurchased() || !CouldBeBuilt(player, *area)) return;
    // The flag is raised before the request, so it is already set when the machine handles it. It
    // goes up even if there is no machine yet, and OnTriggerExit lowers it.
    player.IsOnPurchasingArea = true;
    if (StateMachine::PlayerStateMachine* machine = player.Machine())
        machine->ToPurchasingState(static_cast<Nest::Purchaseable::IPurchasingArea*>(area));
}

// A crashed tower is recognized as one that is unlocked but not active. Once Enable has made it
// active, the check stops asking for repairs.
void TowerContact(Player& player, engine::Collider& other)
{
    auto* tower = other.GetGameObject().GetComponent<Nest::Towers::Tower>();
    if (!tower || tower->IsLocked || tower->IsActive) return;
    // The tower may disappear while the repair is running, so the callback resolves a handle and
    // skips a tower that is gone.
    engine::Handle<Nest::Towers::Tower> target(tower);
    if (StateMachine::PlayerStateMachine* machine = player.Machine())
        machine->ToLongActionState(tower->RepairTime,
                                   [target]
                                   {
                                       if (Nest::Towers::Tower* repaired = target.Get()) repaired->Enable();
                                   });
}

// Runs at static initialization. The places decide when the checks run: purchasing comes before
// skulls and webs, and the tower check comes last.
[[maybe_unused]] const bool registered = []
{
    Player::RegisterContact(Player::ContactOrder::PurchasingArea, PurchasingAreaContact);
    Player::RegisterContact(Player::ContactOrder::Tower, TowerContact);
    return true;
}();

} // namespace

} // namespace Player
