#pragma once

#include "engine/math/Vector3.h"

namespace engine
{

/// The answer of a nearest-point query on a navigation mesh.
struct NavMeshHit
{
    /// The point found on the mesh.
    Vector3 position;
    /// The surface normal there (up on the flat polygons our content makes).
    Vector3 normal = Vector3::Up;
    /// Distance from the queried point to `position`.
    float distance = 0;
    /// The area of the polygon found, or -1 without a hit.
    int area = -1;
    /// The area as a mask (bit `area` set), 0 without a hit.
    int mask = 0;
    /// Whether a point was found.
    bool hit = false;

    /// Whether a point was found and its area passes the mask. An agent that meets a point failing this
    /// test (no point, or an area outside its mask) treats the point as off its ground.
    bool InMask(int areaMask) const;
};

} // namespace engine
