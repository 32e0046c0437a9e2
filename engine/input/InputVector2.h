#pragma once

#include "engine/math/Vector2.h"

namespace engine
{

/// Pointer positions and stick axes are plain 2D vectors.
using InputVector2 = Vector2;

} // namespace engine
