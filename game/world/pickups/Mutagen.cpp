/*
 * Collects a piece of mutagen: the piece goes back to its provider first, then the session is
 * credited, the sound played and the event raised.
 */
#include "game/world/pickups/Mutagen.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/core/sound/AudioManager.h"

namespace PickupObjects
{

SILK_REGISTER_COMPONENT(Mutagen);

void Mutagen::PickUp(const engine::Vector3&)
{
    PickUpCommon();
    const int count = _count;
    _count = 1;
    // Read before the piece is given back, so the sound plays where it was collected.
    const engine::Vector3 at = GetTransform().Position();
    GiveToProvider();
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        game->ChangeMutagen(count);
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::PickUp, at);
    // Raised last, so listeners see the mutagen already added.
    OnPickedUp.Raise(this);
}

} // namespace PickupObjects
