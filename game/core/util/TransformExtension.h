#pragma once

#include "engine/scene/Transform.h"

/// Single-coordinate moves and turns of placements.
class TransformExtension
{
public:
    /// Sets the world x, keeping world y and z.
    static void SetX(engine::Transform& transform, float x);
    /// Sets the local x, keeping local y and z.
    static void SetLocalX(engine::Transform& transform, float x);
    /// Turns the object by `angle` degrees about its own z axis.
    static void RotateZ(engine::Transform& transform, float angle);
};
