#pragma once

#include "engine/math/Bounds.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine
{

/// The broadphase: a hierarchical grid of cubic cells that finds the pairs of boxes that overlap. Level 0
/// has cells of the base size, each level above cells LEVEL_RATIO times larger; a box lives on the lowest
/// level whose cell is at least as large as the box, in the (at most eight) cells it covers there, so every
/// box costs the same whatever its size. A box meets the boxes of its own level in the cells they share and
/// looks up the cells it covers on each coarser level that holds boxes. Boxes are persistent proxies: one
/// that moves within its cells costs a comparison, and only one that crosses into other cells is filed
/// again. Buffers and cells are kept, so a steady search allocates nothing.
class Broadphase
{
public:
    /// A candidate pair: two proxy ids, first < second.
    struct Candidate
    {
        /// The lower id.
        uint32_t first = 0;
        /// The higher id.
        uint32_t second = 0;
    };

    /// The base cell size a broadphase starts with (world units).
    static constexpr float DEFAULT_CELL_SIZE = 2.0f;
    /// How many times larger a level's cells are than the level's below. Doubling keeps every box above the
    /// lowest level larger than half its cell. A cell holds every box of its level that reaches into it, so
    /// where wide zones crowd, a small box looking them up tests several times as many as it overlaps.
    static constexpr float LEVEL_RATIO = 2.0f;
    /// Number of levels (the top cell is about 16 million units); a box too large for the top level is met
    /// against every box instead.
    static constexpr int LEVEL_COUNT = 24;

    Broadphase();

    /// The edge length of a level-0 cell.
    float CellSize() const { return cellSize; }
    /// Sets the edge length of a level-0 cell (every proxy is filed again); values that are not positive
    /// and finite are ignored.
    void SetCellSize(float size);

    /// Makes a proxy for a finite box; `mobile` proxies meet every proxy, others only mobile ones. Returns
    /// its id (ids of destroyed proxies are reused).
    uint32_t CreateProxy(const Bounds& box, bool mobile);
    /// Moves a proxy to a new finite box; it is filed again only when it covers other cells.
    void MoveProxy(uint32_t id, const Bounds& box, bool mobile);
    /// Takes a proxy out of the search until it is moved again (its collider sits out a step).
    void ParkProxy(uint32_t id);
    /// Destroys a proxy; its id may be handed out again.
    void DestroyProxy(uint32_t id);
    /// Whether an id names a live proxy.
    bool IsProxy(uint32_t id) const { return id < proxies.size() && proxies[id].live; }
    /// The box of a proxy.
    Bounds ProxyBounds(uint32_t id) const { return Bounds::FromMinMax(hot[id].min, hot[id].max); }
    /// One more than the highest id in use.
    uint32_t IdLimit() const { return static_cast<uint32_t>(proxies.size()); }

    /// Finds every pair of overlapping (or touching) unparked proxies of which at least one is mobile; each
    /// pair once. The order of the output depends only on the calls made so far.
    void FindPairs(std::vector<Candidate>& out);

private:
    struct CellKey
    {
        int32_t x = 0;
        int32_t y = 0;
        int32_t z = 0;
        int32_t level = 0;
        bool operator==(const CellKey&) const = default;
    };
    // A cell: its key and its proxies in filing order, in one cache line. Most cells hold a few, kept in the
    // cell itself so that the search walks the cells and looks them up without a trip to the heap for each;
    // a crowded cell keeps them all in its slot's spill buffer (which stays with the slot when the cell
    // empties, so a crowd coming and going there does not reach the heap again). A cell is in use while it
    // holds a proxy.
    static constexpr uint32_t INLINE = 10;
    struct alignas(64) Cell
    {
        CellKey key;
        uint32_t count = 0;
        uint32_t spill = 0xFFFFFFFFu; // index in spills, once the slot needed one
        std::array<uint32_t, INLINE> local{};
        bool Used() const { return count > 0; }
    };
    static_assert(sizeof(Cell) == 64);
    // The cells a proxy covers on its level: [lo, hi] per axis.
    struct Range
    {
        std::array<int32_t, 3> lo{};
        std::array<int32_t, 3> hi{};
        bool operator==(const Range& other) const
        {
            return lo[0] == other.lo[0] && lo[1] == other.lo[1] && lo[2] == other.lo[2] && hi[0] == other.hi[0] &&
                   hi[1] == other.hi[1] && hi[2] == other.hi[2];
        }
        // Whether it is one cell (one test, as Touch's: whether a box crosses a cell's side is a coin toss).
        bool Single() const { return (lo[0] == hi[0]) & (lo[1] == hi[1]) & (lo[2] == hi[2]); }
    };
    // What filing reads of a proxy; its box is kept in `hot` alone.
    struct Proxy
    {
        float extent = 0.0f; // the box's largest size, which chooses its level
        Range range;
        int32_t level = 0;
        bool mobile = false;
        bool live = false;
        bool filed = false; // in its cells (or on the huge list)
        bool huge = false;
    };

    // What the search reads of a proxy, by id, side by side: a cell's members are anywhere in the proxies,
    // and these few bytes stay in cache where the whole proxy would not.
    struct Hot
    {
        Vector3 min;
        Vector3 max;
        uint32_t flags = 0; // HOT_ bits
    };
    static constexpr uint32_t HOT_MOBILE = 1u;
    static constexpr uint32_t HOT_SINGLE = 2u; // covers one cell of its level
    static constexpr uint32_t HOT_FILED = 4u;  // live and in its cells (not on the huge list)
    static constexpr uint32_t HOT_LEVEL_SHIFT = 8; // the level in the bits above

    int32_t CellOf(float coordinate, int level) const;
    Range RangeOf(const Vector3& min, const Vector3& max, int level) const;
    void SetHot(uint32_t id);
    void SetBox(uint32_t id, const Bounds& box);
    void Place(uint32_t id);
    void File(uint32_t id);
    void Unfile(uint32_t id);
    Range RangeOf(const Bounds& box, int level) const;
    static uint64_t Hash(const CellKey& key);
    uint32_t FindCell(const CellKey& key) const;
    uint32_t AddCell(const CellKey& key);
    void RemoveCell(uint32_t cell);
    void GrowTable();
    // A level's cells are looked up in a dense array over the block of cells it uses, while that block is
    // not much larger than their number: an index in a few kilobytes that stay in cache, where a probe of
    // the hash table would land anywhere in it. A level whose cells lie too far apart is looked up in the
    // hash table alone, and tries again once it has twice the cells, or a quarter.
    struct Dense
    {
        std::array<int64_t, 3> lo{};
        std::array<int64_t, 3> size{};
        std::vector<uint32_t> slots; // cell index or NONE, z fastest
        uint32_t cellCount = 0;      // cells of the level in use
        uint32_t retryAt = 0;        // while off: the count at which it tries again
        bool on = false;             // every cell of the level in use is in slots
    };
    static bool DenseIndex(const Dense& dense, const CellKey& key, size_t& index);
    void DenseAdd(uint32_t cell);
    void DenseRemove(uint32_t cell);
    void DenseBuild(Dense& dense, int level, std::array<int64_t, 3> lo, std::array<int64_t, 3> hi, uint32_t added);
    void Report(uint32_t a, uint32_t b, std::vector<Candidate>& out) const;
    const uint32_t* MembersOf(const Cell& cell) const
    {
        return cell.count <= INLINE ? cell.local.data() : spills[cell.spill].data();
    }
    void AddMember(Cell& cell, uint32_t id);
    // Removes one id, keeping the others' order; false when it is not there.
    bool RemoveMember(Cell& cell, uint32_t id);

    static constexpr uint32_t NONE = 0xFFFFFFFFu;

    float cellSize = DEFAULT_CELL_SIZE;
    std::array<float, LEVEL_COUNT> levelSize{};
    std::array<float, LEVEL_COUNT> levelInverse{};
    std::array<uint32_t, LEVEL_COUNT> levelPopulation{};
    std::vector<Proxy> proxies;
    std::vector<Hot> hot; // by proxy id
    std::vector<uint32_t> freeProxies;
    std::vector<Cell> cells;
    std::vector<std::vector<uint32_t>> spills; // the members of crowded cells, by Cell::spill
    std::vector<uint32_t> freeCells;
    std::vector<uint32_t> table; // open addressing by key hash: cell index or NONE
    uint32_t tableUsed = 0;
    std::array<Dense, LEVEL_COUNT> dense;
    std::vector<uint32_t> huge;
};

} // namespace engine
