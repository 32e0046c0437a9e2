#pragma once

#include <cstdint>

namespace engine
{

/// Hands out the next type id; use TypeIdOf.
uint32_t NextTypeId();

/// A small number for the C++ type T, given the first time it is asked for and the same for the rest of
/// the run. Lookups keyed by it (components by type, world services, single instances) index a vector
/// instead of hashing or comparing type names.
template <class T> uint32_t TypeIdOf()
{
    static const uint32_t id = NextTypeId();
    return id;
}

} // namespace engine
