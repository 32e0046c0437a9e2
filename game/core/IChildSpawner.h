#pragma once

#include "engine/math/Vector3.h"
#include "game/core/saves/SpiderType.h"

namespace engine
{
class Component;
}

namespace Nest::Eggs
{

/// Where a hatching egg gets its baby spider, without the nest depending on the army's code: the units
/// registry provides it in the world's single instances and hands out a child that grows into the given
/// adult kind.
class IChildSpawner
{
public:
    virtual ~IChildSpawner() = default;
    /// A baby of the kind, standing at `position` and counted in the army; null when none can be made.
    virtual engine::Component* SpawnChild(Spiders::Data::SpiderType type, const engine::Vector3& position) = 0;
};

} // namespace Nest::Eggs
