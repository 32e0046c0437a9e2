/*
 * Looks up the save system on each call and lends out its document.
 */
#include "game/services/sdk/Pem.h"

#include "game/services/sdk/SaveLoadSystem.h"

namespace Oru
{

SaveLoadData* Pem::Data()
{
    SaveLoadSystem* system = SaveLoadSystem::Instance();
    return system ? system->Data() : nullptr;
}

} // namespace Oru
