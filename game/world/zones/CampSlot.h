#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Transform.h"

namespace Zones
{

namespace Camps
{
class Camp;
}

/// A place for one camp in a zone block: free, taken (a camp stands or is being placed there) or closed
/// for a while after its camp's death.
struct CampSlot
{
    /// Where the camp stands.
    engine::Handle<engine::Transform> point;
    /// The camp standing there, or none.
    engine::Handle<Camps::Camp> camp;
    /// Whether a camp may be placed there.
    bool isFree = true;
};

} // namespace Zones
