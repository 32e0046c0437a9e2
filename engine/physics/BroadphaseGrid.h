#pragma once

#include "engine/math/Bounds.h"

#include <cstdint>
#include <vector>

namespace engine
{

/// The broadphase: a uniform grid of cubic cells, hashed into buckets, that finds the pairs of boxes that
/// overlap. Each box goes into the cells it covers; boxes covering too many cells (a floor, a wide zone) are
/// tested against everything instead. The work grows with the number of boxes and of nearby pairs, not with
/// the square of the boxes. Buffers are kept between calls, so a steady search allocates nothing.
class BroadphaseGrid
{
public:
    /// A candidate pair: two box indices, first < second.
    struct Candidate
    {
        /// The lower index.
        uint32_t first = 0;
        /// The higher index.
        uint32_t second = 0;
    };

    /// The cell size a grid starts with (world units).
    static constexpr float DEFAULT_CELL_SIZE = 2.0f;
    /// Boxes covering more cells than this are tested against every box.
    static constexpr int64_t MAX_CELLS_PER_BOX = 64;

    /// The edge length of a cell.
    float CellSize() const { return cellSize; }
    /// Sets the edge length of a cell; values that are not positive and finite are ignored.
    void SetCellSize(float size);

    /// Finds every pair of overlapping (or touching) boxes of which at least one is mobile; each pair once.
    /// Boxes must be finite. The order of the output is deterministic for the same input.
    void FindPairs(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& mobile,
                   std::vector<Candidate>& out);

private:
    struct Entry
    {
        uint32_t box = 0;
        int32_t x = 0;
        int32_t y = 0;
        int32_t z = 0;
        uint32_t bucket = 0;
    };

    int32_t Cell(float coordinate) const;

    float cellSize = DEFAULT_CELL_SIZE;
    std::vector<Entry> entries;
    std::vector<Entry> sorted;
    std::vector<uint32_t> bucketStart;
    std::vector<uint32_t> large;
    std::vector<uint8_t> isLarge;
};

} // namespace engine
