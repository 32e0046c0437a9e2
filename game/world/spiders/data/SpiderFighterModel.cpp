/*
 * Registers the fighting breed's asset type with the engine's asset registry.
 */
#include "game/world/spiders/data/SpiderFighterModel.h"
#include "engine/assets/AssetRegistry.h"

namespace Spiders::Data
{

SILK_REGISTER_ASSET(SpiderFighterModel);

} // namespace Spiders::Data
