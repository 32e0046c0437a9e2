#pragma once

#include <cstdint>
#include <limits>
#include <vector>

namespace engine
{

/// What lookups by type learned about one component class: for each queried type (by its TypeIdOf id),
/// whether an instance of the class is one, and where that part of the instance sits. Each pair of class
/// and queried type is learned once, with one dynamic_cast, and read by index from then on, so finding a
/// component by type on the frame path compares no type names.
class ComponentCasts
{
public:
    /// The queried type was not asked for yet.
    static constexpr int32_t UNKNOWN = std::numeric_limits<int32_t>::min();
    /// An instance of the class is not of the queried type.
    static constexpr int32_t NONE = UNKNOWN + 1;

    /// The offset of the queried type's part from the start of the instance, NONE or UNKNOWN.
    int32_t Offset(uint32_t id) const { return id < offsets.size() ? offsets[id] : UNKNOWN; }
    /// Records what a dynamic_cast of one instance gave (`part` null when it is not one); returns the offset.
    int32_t Learn(uint32_t id, const void* part, const void* whole)
    {
        const int32_t offset = part ? static_cast<int32_t>(static_cast<const char*>(part) -
                                                           static_cast<const char*>(whole))
                                    : NONE;
        if (id >= offsets.size()) offsets.resize(id + 1, UNKNOWN);
        offsets[id] = offset;
        return offset;
    }

private:
    std::vector<int32_t> offsets;
};

} // namespace engine
