// The egg-laying checks in the player's contact dispatch: a free bought egg place opens the planting once
// the quest line allows it, and standing in the bought ovipositor opens the egg-laying screen once.
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IQuestGate.h"
#include "game/nest/eggs/havens/PurchaseableEggsHaven.h"
#include "game/nest/ovipositor/Ovipositor.h"
#include "game/player/Player.h"
#include "game/player/states/BuildingWebState.h"
#include "game/ui/screens/ScreenManager.h"

#include <cstring>

namespace Player
{

namespace
{

using namespace StateMachine::States;

// Quest progress is compared as a block and quest pair. In block 0, quest 2 is still too early and
// quest 3 opens planting; in a later block the quest number no longer matters. Without a quest
// gate planting stays closed.
bool PlantingOpen(engine::World& world)
{
    const IQuestGate* gate = engine::SingleInstances::Of(world).Get<IQuestGate>();
    if (!gate) return false;
    const IQuestGate::IDPairValue at = gate->IDPair();
    return at.block > 0 || (at.block == 0 && at.quest > 2);
}

// Nothing is remembered between steps, so the planting request is repeated on each physics step
// while the place is unlocked, its wrapper inactive and the quest line far enough.
void EggPlaceContact(Player& player, engine::Collider& other)
{
    auto* place = other.GetGameObject().GetComponent<Nest::Eggs::Havens::PurchaseableEggsHaven>();
    if (!place || place->IsLocked) return;
    Nest::Eggs::Havens::HavenWrapper* wrapper = place->Wrapper();
    if (!wrapper || wrapper->IsActive || !PlantingOpen(player.GetWorld())) return;
    if (StateMachine::PlayerStateMachine* machine = player.Machine())
        machine->ToPlantingState(static_cast<Nest::Eggs::Havens::IEggHaven*>(wrapper));
}

void OvipositorContact(Player& player, engine::Collider& other)
{
    auto* ovipositor = other.GetGameObject().GetComponent<Nest::Ovipositor::Ovipositor>();
    if (!ovipositor || ovipositor->IsLocked || player.InOvipositorArea()) return;
    const UI::Screens::ScreenManager* screens = player.screenManager;
    const UI::Screens::BaseScreen* current = screens ? screens->CurrentScreen() : nullptr;
    // The area flag may still be clear while the screen is up, so the open screen is checked as
    // well; otherwise the action would be requested again behind it.
    if (current && std::strcmp(current->TypeName(), LongActionState::OVIPOSITOR_SCREEN) == 0) return;
    // The flag is set only when the spider is idle. In another state the request below is still
    // sent, but the flag stays clear, so the next step asks again.
    if (dynamic_cast<IdleState*>(player.CurrentState())) player.SetInOvipositorArea(true);
    // The callback holds a handle, not the raw pointer, because the ovipositor may be destroyed
    // before the callback runs; it then does nothing.
    engine::Handle<Nest::Ovipositor::Ovipositor> target(ovipositor);
    if (StateMachine::PlayerStateMachine* machine = player.Machine())
        machine->ToLongActionState(ovipositor->OpenTime,
                                   [target]
                                   {
                                       if (Nest::Ovipositor::Ovipositor* open = target.Get()) open->OpenOvipositorScreen();
                                   });
}

// The lambda runs during static initialization, so no code has to call it. The object file must
// stay in the link, or both checks vanish silently.
[[maybe_unused]] const bool registered = []
{
    Player::RegisterContact(Player::ContactOrder::EggPlace, EggPlaceContact);
    Player::RegisterContact(Player::ContactOrder::Ovipositor, OvipositorContact);
    return true;
}();

} // namespace

} // namespace Player
