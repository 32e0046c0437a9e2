#pragma once

#include "engine/json/Json.h"

namespace engine
{

class World;

/// A JSON snapshot of a world: the frame clock, every loaded scene (kept objects included) with its object
/// trees, each component's type, enabled flag and declared fields, and the preferences store. References
/// are written as object paths. Used by `--dump-state` and by tests.
Json DumpState(World& world);

} // namespace engine
