#pragma once

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IQuestGate.h"

namespace Zones
{

/// The quest position the world's gates read, or null while the quest line is not initialised: until
/// then no gate of the zones or spawners opens, whatever a default position would say.
inline const IQuestGate* QuestLine(engine::World& world)
{
    return engine::SingleInstances::Of(world).Get<IQuestGate>();
}

} // namespace Zones
