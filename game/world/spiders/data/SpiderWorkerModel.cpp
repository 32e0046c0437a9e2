#include "game/world/spiders/data/SpiderWorkerModel.h"

namespace Spiders::Data
{

SILK_REGISTER_ASSET(SpiderWorkerModel);

} // namespace Spiders::Data
