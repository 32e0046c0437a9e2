/*
 * Registers the BranchData asset type, whose members are in its header.
 */
#include "game/player/data/mutations/BranchData.h"
#include "engine/assets/AssetRegistry.h"

namespace Player::Data::Mutations
{

SILK_REGISTER_ASSET(BranchData);

} // namespace Player::Data::Mutations
