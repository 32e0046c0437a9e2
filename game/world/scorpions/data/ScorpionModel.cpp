#include "game/world/scorpions/data/ScorpionModel.h"

namespace Scorpions::Data
{
SILK_REGISTER_ASSET(ScorpionModel);
}
