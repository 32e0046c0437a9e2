/*
 * Renders the path before throwing, because unwinding makes each Scope pop its segment.
 */
#include "engine/fields/FieldContext.h"

#include "engine/fields/ContentError.h"

namespace engine
{

void ReadContext::Fail(std::string message) const
{
    throw ContentError(file, path.ToString(), std::move(message));
}

} // namespace engine
