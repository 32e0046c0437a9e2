// The nest's checks in the player's contact dispatch: the barn and the hole take the stack's cocoons, a
// touched skull is collected, and an open web zone starts the weaving.
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/nest/Barn.h"
#include "game/nest/FillingZone.h"
#include "game/nest/NestMediator.h"
#include "game/player/Player.h"
#include "game/player/components/PlayerStack.h"
#include "game/world/pickups/Skull.h"

namespace Player
{

namespace
{

using namespace StateMachine::States;

// The barn itself comes from the nest mediator; the collider only supplies the tag. A full or
// missing barn leaves the stack untouched.
void BarnContact(Player& player, engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Barn")) return;
    Nest::NestMediator* nest = Nest::NestMediator::Of(player.GetWorld());
    Nest::Barn* barn = nest ? nest->Barn.Get() : nullptr;
    if (barn && !barn->IsFull())
        if (Components::PlayerStack* stack = player.stack.Get()) stack->UnloadToBarn();
}

// The tag is tested first so that other triggers cost no mediator lookup. An empty stack or a
// hidden hole ends the check.
void HoleContact(Player& player, engine::Collider& other)
{
    if (!other.GetGameObject().CompareTag("Hole")) return;
    Components::PlayerStack* stack = player.stack.Get();
    Nest::NestMediator* nest = Nest::NestMediator::Of(player.GetWorld());
    if (!stack || stack->CocoonsCount() < 1 || !nest || !nest->IsHoleVisible()) return;
    ::StateMachine::IState* state = player.CurrentState();
    // Walking across the hole never unloads. While a cocoon is being wrapped, only a full stack
    // unloads: with room left the wrapping goes on undisturbed. In a state that is neither of
    // these, such as idle, one cocoon is enough.
    const bool moving = dynamic_cast<MovementState*>(state) != nullptr;
    const bool wrapping = dynamic_cast<CocoonCreationState*>(state) != nullptr;
    if (!moving && (!wrapping || stack->IsFull())) stack->UnloadToHole();
}

// The player is not consulted, so a skull is collected in whatever state the spider is in.
void SkullContact(Player&, engine::Collider& other)
{
    if (auto* skull = other.GetGameObject().GetComponent<PickupObjects::Skull>();
        skull && skull->IsCanBePickedUp())
        skull->PickUp(engine::Vector3(0, 0, 0));
}

// Zones of another type share the component, so the type has to be tested before the request. A
// filled zone is ignored, which ends the repeated requests once the weaving is complete.
void WebContact(Player& player, engine::Collider& other)
{
    auto* zone = other.GetGameObject().GetComponent<Nest::FillingZone>();
    if (!zone || zone->Type != Nest::FillingZone::ZoneType::Web || !zone->Unlocked() || zone->IsFilled())
        return;
    if (StateMachine::PlayerStateMachine* machine = player.Machine()) machine->ToBuildingWebState(zone);
}

// Runs at static initialization. The order of these calls does not matter, because the dispatch
// sorts by ContactOrder.
[[maybe_unused]] const bool registered = []
{
    Player::RegisterContact(Player::ContactOrder::Barn, BarnContact);
    Player::RegisterContact(Player::ContactOrder::Hole, HoleContact);
    Player::RegisterContact(Player::ContactOrder::Skull, SkullContact);
    Player::RegisterContact(Player::ContactOrder::Web, WebContact);
    return true;
}();

} // namespace

} // namespace Player
