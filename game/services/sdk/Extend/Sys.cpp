/*
 * Searches a transform tree by name, recursing into the children with the same rule at each level.
 */
#include "game/services/sdk/Extend/Sys.h"

#include "engine/scene/Transform.h"

namespace Oru::Extend
{

engine::Transform* Sys::FindChild(engine::Transform& trans, std::string_view goName)
{
    // Tested before any descent, so a direct child wins over a deeper match under an earlier
    // sibling.
    if (engine::Transform* direct = trans.Find(goName)) return direct;
    for (engine::Transform* child : trans.Children())
        if (engine::Transform* found = FindChild(*child, goName)) return found;
    return nullptr;
}

} // namespace Oru::Extend
