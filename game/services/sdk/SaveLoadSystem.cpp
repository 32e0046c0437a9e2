/*
 * Builds the save document once the instance is confirmed.
 */
#include "game/services/sdk/SaveLoadSystem.h"

#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

namespace Oru
{

SILK_REGISTER_COMPONENT(SaveLoadSystem);

void SaveLoadSystem::AwakeValidly()
{
    // The document borrows the world's store, so it must not outlive it.
    data = std::make_unique<SaveLoadData>(GetWorld().Prefs());
    data->friendsData.Load();
    DontDestroyOnLoad();
}

} // namespace Oru
