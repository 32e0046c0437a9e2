/*
 * Registers the gathering breed's asset type with the engine's asset registry.
 */
#include "game/world/spiders/data/SpiderWorkerModel.h"
#include "engine/assets/AssetRegistry.h"

namespace Spiders::Data
{

SILK_REGISTER_ASSET(SpiderWorkerModel);

} // namespace Spiders::Data
