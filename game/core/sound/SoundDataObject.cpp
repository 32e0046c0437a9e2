/*
 * Reads and stores the sound switch in the current world's preferences and searches the sound
 * table in order.
 */
#include "game/core/sound/SoundDataObject.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/World.h"

namespace Sounds
{

SILK_REGISTER_ASSET(SoundDataObject);

bool SoundDataObject::IsSoundDisabled() const
{
    engine::World* world = engine::World::Current();
    // Only a stored 0 disables sound; without a world it counts as enabled.
    return world && world->Prefs().GetInt(saveKey, 1) == 0;
}

void SoundDataObject::SaveValue(bool isOn)
{
    if (engine::World* world = engine::World::Current()) world->Prefs().SetInt(saveKey, isOn ? 1 : 0);
}

const SoundDataObject::Sound* SoundDataObject::FindSound(SoundFxType type) const
{
    // The result points into the vector, so changing the table can invalidate it.
    for (const Sound& sound : sounds)
        if (sound.soundType == type) return &sound;
    return nullptr;
}

} // namespace Sounds
