/*
 * Marks meat that comes from a provider as flying to the player, and on pick-up hands the piece
 * back before adding its count to the game session.
 */
#include "game/world/pickups/Meat.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"

namespace PickupObjects
{

SILK_REGISTER_COMPONENT(Meat);

void Meat::JumpFromProvider(Providers::Provider& from, const engine::Vector3& endPoint)
{
    ProviderItem::JumpFromProvider(from, endPoint);
    _isFromProvider = true;
}

void Meat::PickUp(const engine::Vector3&)
{
    PickUpCommon();
    // Copied first because the next line resets the field to 1 for the piece's next use.
    const int count = _count;
    _count = 1;
    GiveToProvider();
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        game->ChangeMeat(count);
}

} // namespace PickupObjects
