/*
 * Registers the scorpion settings type with the engine's asset registry.
 */
#include "game/world/scorpions/data/ScorpionModel.h"

#include "engine/assets/AssetRegistry.h"

namespace Scorpions::Data
{
SILK_REGISTER_ASSET(ScorpionModel);
}
