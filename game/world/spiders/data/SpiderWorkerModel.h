#pragma once

#include "game/world/spiders/data/SpiderFighterModel.h"

namespace Spiders::Data
{

/// A gathering breed: it uses the fighter's radii to find and reach corpses.
class SpiderWorkerModel : public SpiderFighterModel
{
    SILK_TYPE(SpiderWorkerModel)

    template <class V> void Fields(V& v) { SpiderFighterModel::Fields(v); }
};

} // namespace Spiders::Data
