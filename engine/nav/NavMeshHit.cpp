/*
 * Checks the hit flag first, so a miss's area of -1 never reaches the mask test.
 */
#include "engine/nav/NavMeshHit.h"

#include "engine/nav/NavMesh.h"

namespace engine
{

bool NavMeshHit::InMask(int areaMask) const
{
    return hit && NavMesh::IsAreaInMask(area, areaMask);
}

} // namespace engine
