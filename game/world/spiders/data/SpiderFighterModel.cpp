#include "game/world/spiders/data/SpiderFighterModel.h"

namespace Spiders::Data
{

SILK_REGISTER_ASSET(SpiderFighterModel);

} // namespace Spiders::Data
