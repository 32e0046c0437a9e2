/*
 * Registers the ChildConfig type with the engine's asset registry.
 */
#include "game/world/spiders/data/ChildConfig.h"
#include "engine/assets/AssetRegistry.h"

namespace Spiders::Data
{

SILK_REGISTER_ASSET(ChildConfig);

} // namespace Spiders::Data
