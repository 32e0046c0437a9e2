#include "engine/physics/Broadphase.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// Whether two boxes overlap or touch (as Bounds::Intersects). The six comparisons are one test: whether two
// neighbours touch is a coin toss to the branch predictor in a large crowd, and one missed guess costs more
// than the comparisons it would skip.
template <class H> bool Touch(const H& a, const H& b)
{
    return (a.min.x <= b.max.x) & (a.max.x >= b.min.x) & (a.min.y <= b.max.y) & (a.max.y >= b.min.y) &
           (a.min.z <= b.max.z) & (a.max.z >= b.min.z);
}

// Whether a pair is searched for and its boxes touch, in one test (see Touch).
template <class H> bool Meets(const H& a, const H& b, uint32_t mobileBit)
{
    return (((a.flags | b.flags) & mobileBit) != 0) & Touch(a, b);
}

// A box covering more top-level cells than this is met against every box instead.
constexpr int64_t MAX_TOP_CELLS = 64;

// A level's dense array of cells holds at most this many slots per cell in use (and never fewer than the
// minimum, nor more than the maximum).
constexpr int64_t DENSE_SLOTS_PER_CELL = 16;
constexpr int64_t DENSE_MIN_SLOTS = 4096;
constexpr int64_t DENSE_MAX_SLOTS = int64_t{1} << 20;

// A slot for a new item: a freed one if any (keeping what it holds, buffers included), else a new one.
template <class T> uint32_t TakeSlot(std::vector<T>& items, std::vector<uint32_t>& freed)
{
    if (!freed.empty())
    {
        const uint32_t slot = freed.back();
        freed.pop_back();
        return slot;
    }
    items.emplace_back();
    return static_cast<uint32_t>(items.size() - 1);
}

} // namespace

Broadphase::Broadphase()
{
    SetCellSize(DEFAULT_CELL_SIZE);
}

void Broadphase::SetCellSize(float size)
{
    if (!std::isfinite(size) || !(size > 0.0f)) return;
    cellSize = size;
    float s = size;
    for (int level = 0; level < LEVEL_COUNT; ++level)
    {
        levelSize[static_cast<size_t>(level)] = s;
        levelInverse[static_cast<size_t>(level)] = 1.0f / s;
        s *= LEVEL_RATIO;
    }
    // Every filed proxy is filed again on the new levels.
    for (uint32_t id = 0; id < proxies.size(); ++id)
        if (proxies[id].live && proxies[id].filed)
        {
            Unfile(id);
            Place(id);
            File(id);
        }
}

int32_t Broadphase::CellOf(float coordinate, int level) const
{
    // FloorToInt clamps to the int range, so far-away boxes share the edge cells instead of overflowing.
    return Mathf::FloorToInt(coordinate * levelInverse[static_cast<size_t>(level)]);
}

Broadphase::Range Broadphase::RangeOf(const Bounds& box, int level) const
{
    return RangeOf(box.Min(), box.Max(), level);
}

Broadphase::Range Broadphase::RangeOf(const Vector3& min, const Vector3& max, int level) const
{
    Range r;
    r.lo = {CellOf(min.x, level), CellOf(min.y, level), CellOf(min.z, level)};
    r.hi = {CellOf(max.x, level), CellOf(max.y, level), CellOf(max.z, level)};
    return r;
}

// Chooses the proxy's level and cells from its box.
void Broadphase::Place(uint32_t id)
{
    Proxy& p = proxies[id];
    int level = 0;
    while (level < LEVEL_COUNT - 1 && p.extent > levelSize[static_cast<size_t>(level)])
        ++level;
    p.level = level;
    p.range = RangeOf(hot[id].min, hot[id].max, level);
    int64_t span = 1;
    for (int axis = 0; axis < 3; ++axis)
        span *= int64_t{p.range.hi[static_cast<size_t>(axis)]} - p.range.lo[static_cast<size_t>(axis)] + 1;
    p.huge = span > MAX_TOP_CELLS;
    SetHot(id);
}

void Broadphase::SetBox(uint32_t id, const Bounds& box)
{
    const Vector3 size = box.Size();
    proxies[id].extent = std::max(size.x, std::max(size.y, size.z));
    hot[id].min = box.Min();
    hot[id].max = box.Max();
}

void Broadphase::SetHot(uint32_t id)
{
    const Proxy& p = proxies[id];
    Hot& h = hot[id];
    h.flags = (p.mobile ? HOT_MOBILE : 0u) | (p.range.Single() ? HOT_SINGLE : 0u) |
              (p.live && p.filed && !p.huge ? HOT_FILED : 0u) |
              static_cast<uint32_t>(p.level) << HOT_LEVEL_SHIFT;
}

uint32_t Broadphase::CreateProxy(const Bounds& box, bool mobile)
{
    const uint32_t id = TakeSlot(proxies, freeProxies);
    if (hot.size() < proxies.size()) hot.resize(proxies.size());
    Proxy& p = proxies[id];
    p = Proxy{};
    p.mobile = mobile;
    p.live = true;
    SetBox(id, box);
    Place(id);
    File(id);
    return id;
}

void Broadphase::MoveProxy(uint32_t id, const Bounds& box, bool mobile)
{
    if (!IsProxy(id)) return;
    Proxy& p = proxies[id];
    p.mobile = mobile;
    if (p.filed && !p.huge)
    {
        // Most moves stay within the cells the proxy covers: nothing to file.
        const Vector3 size = box.Size();
        const float extent = std::max(size.x, std::max(size.y, size.z));
        const size_t level = static_cast<size_t>(p.level);
        const bool sameLevel = extent <= levelSize[level] &&
                               (p.level == 0 || extent > levelSize[level - 1] || p.level == LEVEL_COUNT - 1);
        if (sameLevel && RangeOf(box, p.level) == p.range)
        {
            p.extent = extent;
            hot[id].min = box.Min();
            hot[id].max = box.Max();
            SetHot(id);
            return;
        }
    }
    Unfile(id);
    SetBox(id, box);
    Place(id);
    File(id);
}

void Broadphase::ParkProxy(uint32_t id)
{
    if (IsProxy(id)) Unfile(id);
}

void Broadphase::DestroyProxy(uint32_t id)
{
    if (!IsProxy(id)) return;
    Unfile(id);
    proxies[id].live = false;
    SetHot(id);
    freeProxies.push_back(id);
}

void Broadphase::File(uint32_t id)
{
    Proxy& p = proxies[id];
    if (p.filed) return;
    p.filed = true;
    SetHot(id);
    if (p.huge)
    {
        huge.push_back(id);
        return;
    }
    ++levelPopulation[static_cast<size_t>(p.level)];
    // 64-bit counters: a box in the edge cell of the int range must not step past it.
    for (int64_t x = p.range.lo[0]; x <= p.range.hi[0]; ++x)
        for (int64_t y = p.range.lo[1]; y <= p.range.hi[1]; ++y)
            for (int64_t z = p.range.lo[2]; z <= p.range.hi[2]; ++z)
            {
                const CellKey key{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z),
                                  p.level};
                uint32_t cell = FindCell(key);
                if (cell == NONE) cell = AddCell(key);
                AddMember(cells[cell], id);
            }
}

void Broadphase::Unfile(uint32_t id)
{
    Proxy& p = proxies[id];
    if (!p.filed) return;
    p.filed = false;
    SetHot(id);
    if (p.huge)
    {
        huge.erase(std::find(huge.begin(), huge.end(), id));
        return;
    }
    --levelPopulation[static_cast<size_t>(p.level)];
    for (int64_t x = p.range.lo[0]; x <= p.range.hi[0]; ++x)
        for (int64_t y = p.range.lo[1]; y <= p.range.hi[1]; ++y)
            for (int64_t z = p.range.lo[2]; z <= p.range.hi[2]; ++z)
            {
                const CellKey key{static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z),
                                  p.level};
                const uint32_t cell = FindCell(key);
                if (cell == NONE) continue;
                // Order kept: pairs come out in the same order whatever left the cell.
                if (!RemoveMember(cells[cell], id)) continue;
                if (!cells[cell].Used()) RemoveCell(cell);
            }
}

void Broadphase::AddMember(Cell& cell, uint32_t id)
{
    if (cell.count < INLINE)
    {
        cell.local[cell.count++] = id;
        return;
    }
    if (cell.count == INLINE)
    {
        // Taken once per slot with space to spare, and kept.
        if (cell.spill == NONE)
        {
            cell.spill = static_cast<uint32_t>(spills.size());
            spills.emplace_back().reserve(4 * INLINE);
        }
        spills[cell.spill].assign(cell.local.begin(), cell.local.end());
    }
    spills[cell.spill].push_back(id);
    ++cell.count;
}

bool Broadphase::RemoveMember(Cell& cell, uint32_t id)
{
    if (cell.count <= INLINE)
    {
        uint32_t* const first = cell.local.data();
        uint32_t* const last = first + cell.count;
        uint32_t* const at = std::find(first, last, id);
        if (at == last) return false;
        std::copy(at + 1, last, at);
        --cell.count;
        return true;
    }
    std::vector<uint32_t>& spill = spills[cell.spill];
    const auto at = std::find(spill.begin(), spill.end(), id);
    if (at == spill.end()) return false;
    spill.erase(at);
    if (--cell.count == INLINE)
    {
        std::copy(spill.begin(), spill.end(), cell.local.begin());
        spill.clear();
    }
    return true;
}

uint64_t Broadphase::Hash(const CellKey& key)
{
    // Mixed to the last bit: the low bits of a plain product depend only on the low bits of the cell.
    uint64_t hash = static_cast<uint64_t>(static_cast<uint32_t>(key.x)) * 0x9E3779B97F4A7C15ull ^
                    static_cast<uint64_t>(static_cast<uint32_t>(key.y)) * 0xC2B2AE3D27D4EB4Full ^
                    static_cast<uint64_t>(static_cast<uint32_t>(key.z)) * 0x165667B19E3779F9ull ^
                    static_cast<uint64_t>(static_cast<uint32_t>(key.level)) * 0xD6E8FEB86659FD93ull;
    hash ^= hash >> 31;
    hash *= 0xBF58476D1CE4E5B9ull;
    hash ^= hash >> 29;
    return hash;
}

uint32_t Broadphase::FindCell(const CellKey& key) const
{
    const Dense& d = dense[static_cast<size_t>(key.level)];
    if (d.on)
    {
        size_t index = 0;
        return DenseIndex(d, key, index) ? d.slots[index] : NONE;
    }
    if (table.empty()) return NONE;
    const size_t mask = table.size() - 1;
    for (size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask)
    {
        const uint32_t cell = table[slot];
        if (cell == NONE) return NONE;
        if (cells[cell].key == key) return cell;
    }
}

void Broadphase::GrowTable()
{
    const size_t size = table.empty() ? 64 : table.size() * 2;
    table.assign(size, NONE);
    const size_t mask = size - 1;
    for (uint32_t cell = 0; cell < cells.size(); ++cell)
    {
        if (!cells[cell].Used()) continue;
        size_t slot = Hash(cells[cell].key) & mask;
        while (table[slot] != NONE)
            slot = (slot + 1) & mask;
        table[slot] = cell;
    }
}

uint32_t Broadphase::AddCell(const CellKey& key)
{
    if ((tableUsed + 1) * 2 > table.size()) GrowTable();
    const uint32_t cell = TakeSlot(cells, freeCells);
    cells[cell].key = key;
    const size_t mask = table.size() - 1;
    size_t slot = Hash(key) & mask;
    while (table[slot] != NONE)
        slot = (slot + 1) & mask;
    table[slot] = cell;
    ++tableUsed;
    DenseAdd(cell);
    return cell;
}

void Broadphase::RemoveCell(uint32_t cell)
{
    DenseRemove(cell);
    const size_t mask = table.size() - 1;
    size_t hole = Hash(cells[cell].key) & mask;
    while (table[hole] != cell)
        hole = (hole + 1) & mask;
    // Backward-shift deletion: later entries of the probe run move up so no search stops at the hole.
    size_t next = hole;
    for (;;)
    {
        table[hole] = NONE;
        for (;;)
        {
            next = (next + 1) & mask;
            if (table[next] == NONE)
            {
                freeCells.push_back(cell);
                --tableUsed;
                return;
            }
            const size_t home = Hash(cells[table[next]].key) & mask;
            const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
            if (!stays) break;
        }
        table[hole] = table[next];
        hole = next;
    }
}

bool Broadphase::DenseIndex(const Dense& d, const CellKey& key, size_t& index)
{
    const int64_t x = int64_t{key.x} - d.lo[0];
    const int64_t y = int64_t{key.y} - d.lo[1];
    const int64_t z = int64_t{key.z} - d.lo[2];
    if (x < 0 || y < 0 || z < 0 || x >= d.size[0] || y >= d.size[1] || z >= d.size[2]) return false;
    index = static_cast<size_t>((x * d.size[1] + y) * d.size[2] + z);
    return true;
}

// A new cell in use (its key set, no members yet).
void Broadphase::DenseAdd(uint32_t cell)
{
    const CellKey& key = cells[cell].key;
    Dense& d = dense[static_cast<size_t>(key.level)];
    ++d.cellCount;
    const std::array<int64_t, 3> at{key.x, key.y, key.z};
    if (d.on)
    {
        size_t index = 0;
        if (DenseIndex(d, key, index))
        {
            d.slots[index] = cell;
            return;
        }
        // Outside the block: a larger one around the old block and the new cell.
        std::array<int64_t, 3> lo = d.lo;
        std::array<int64_t, 3> hi{};
        for (size_t axis = 0; axis < 3; ++axis)
        {
            hi[axis] = std::max(d.lo[axis] + d.size[axis] - 1, at[axis]);
            lo[axis] = std::min(lo[axis], at[axis]);
        }
        DenseBuild(d, key.level, lo, hi, cell);
        return;
    }
    if (d.cellCount < d.retryAt) return;
    // The block of every cell of the level.
    std::array<int64_t, 3> lo = at;
    std::array<int64_t, 3> hi = at;
    for (const Cell& other : cells)
    {
        if (!other.Used() || other.key.level != key.level) continue;
        const std::array<int64_t, 3> p{other.key.x, other.key.y, other.key.z};
        for (size_t axis = 0; axis < 3; ++axis)
        {
            lo[axis] = std::min(lo[axis], p[axis]);
            hi[axis] = std::max(hi[axis], p[axis]);
        }
    }
    DenseBuild(d, key.level, lo, hi, cell);
}

// Lays the level's cells out over the block [lo, hi] and some room around it, or turns the array off when
// that would be too sparse.
void Broadphase::DenseBuild(Dense& d, int level, std::array<int64_t, 3> lo, std::array<int64_t, 3> hi,
                            uint32_t added)
{
    const int64_t limit =
        std::min(DENSE_MAX_SLOTS, std::max(DENSE_MIN_SLOTS, DENSE_SLOTS_PER_CELL * int64_t{d.cellCount}));
    // Half the block's size again on each side where that fits (so a crowd spreading out grows it in few
    // steps), else the block alone.
    for (int room = 1; room >= 0; --room)
    {
        std::array<int64_t, 3> margin{};
        std::array<int64_t, 3> size{};
        int64_t volume = 1;
        for (size_t axis = 0; axis < 3; ++axis)
        {
            const int64_t span = hi[axis] - lo[axis] + 1; // at most 2^32: nothing below overflows
            margin[axis] = room ? span / 2 + 1 : 0;
            size[axis] = span + 2 * margin[axis];
            volume = volume > limit ? volume : volume * size[axis];
        }
        if (volume > limit) continue;
        d.lo = {lo[0] - margin[0], lo[1] - margin[1], lo[2] - margin[2]};
        d.size = size;
        d.slots.assign(static_cast<size_t>(volume), NONE);
        d.on = true;
        for (uint32_t c = 0; c < cells.size(); ++c)
        {
            if (c != added && (!cells[c].Used() || cells[c].key.level != level)) continue;
            size_t index = 0;
            DenseIndex(d, cells[c].key, index);
            d.slots[index] = c;
        }
        return;
    }
    d.on = false;
    d.slots.clear();
    d.retryAt = d.cellCount * 2;
}

// A cell going out of use.
void Broadphase::DenseRemove(uint32_t cell)
{
    const CellKey& key = cells[cell].key;
    Dense& d = dense[static_cast<size_t>(key.level)];
    --d.cellCount;
    size_t index = 0;
    if (d.on && DenseIndex(d, key, index)) d.slots[index] = NONE;
    // A level that thinned out to a quarter of its cells tries again with its next cell: what is left may lie
    // close together.
    if (!d.on && d.cellCount * 4 < d.retryAt) d.retryAt = d.cellCount + 1;
}

void Broadphase::Report(uint32_t a, uint32_t b, std::vector<Candidate>& out) const
{
    out.push_back(a < b ? Candidate{a, b} : Candidate{b, a});
}

void Broadphase::FindPairs(std::vector<Candidate>& out)
{
    out.clear();
    // Boxes of one level meet in the cells they share; a pair sharing several cells is reported only from
    // the one holding the low corner of the overlap, which both cover.
    for (const Cell& cell : cells)
    {
        if (!cell.Used()) continue;
        const uint32_t* const m = MembersOf(cell);
        const size_t n = cell.count;
        for (size_t p = 0; p + 1 < n; ++p)
        {
            const Hot& a = hot[m[p]];
            for (size_t q = p + 1; q < n; ++q)
            {
                const Hot& b = hot[m[q]];
                if (!Meets(a, b, HOT_MOBILE)) continue;
                if (!((a.flags | b.flags) & HOT_SINGLE))
                {
                    const Vector3 low = Vector3::Max(a.min, b.min);
                    if (CellOf(low.x, cell.key.level) != cell.key.x ||
                        CellOf(low.y, cell.key.level) != cell.key.y ||
                        CellOf(low.z, cell.key.level) != cell.key.z)
                        continue;
                }
                Report(m[p], m[q], out);
            }
        }
    }

    // Each box meets the larger boxes of every coarser level in the cells it covers there.
    int highest = -1;
    for (int level = LEVEL_COUNT - 1; level >= 0 && highest < 0; --level)
        if (levelPopulation[static_cast<size_t>(level)] > 0) highest = level;
    for (uint32_t id = 0; id < hot.size(); ++id)
    {
        const Hot& a = hot[id];
        if (!(a.flags & HOT_FILED)) continue;
        for (int level = static_cast<int>(a.flags >> HOT_LEVEL_SHIFT) + 1; level <= highest; ++level)
        {
            if (levelPopulation[static_cast<size_t>(level)] == 0) continue;
            const Range r = RangeOf(a.min, a.max, level);
            const bool single = r.Single();
            for (int64_t x = r.lo[0]; x <= r.hi[0]; ++x)
                for (int64_t y = r.lo[1]; y <= r.hi[1]; ++y)
                    for (int64_t z = r.lo[2]; z <= r.hi[2]; ++z)
                    {
                        const uint32_t cell = FindCell({static_cast<int32_t>(x), static_cast<int32_t>(y),
                                                        static_cast<int32_t>(z), level});
                        if (cell == NONE) continue;
                        const Cell& found = cells[cell];
                        const uint32_t* const members = MembersOf(found);
                        for (uint32_t k = 0; k < found.count; ++k)
                        {
                            const uint32_t other = members[k];
                            const Hot& b = hot[other];
                            if (!Meets(a, b, HOT_MOBILE)) continue;
                            if (!single && !(b.flags & HOT_SINGLE))
                            {
                                const Vector3 low = Vector3::Max(a.min, b.min);
                                if (CellOf(low.x, level) != x || CellOf(low.y, level) != y ||
                                    CellOf(low.z, level) != z)
                                    continue;
                            }
                            Report(id, other, out);
                        }
                    }
        }
    }

    // Boxes too large for any level meet everything; two of them meet once, from the earlier on the list.
    for (size_t h = 0; h < huge.size(); ++h)
    {
        const uint32_t i = huge[h];
        const Proxy& a = proxies[i];
        for (uint32_t j = 0; j < proxies.size(); ++j)
        {
            const Proxy& b = proxies[j];
            if (j == i || !b.live || !b.filed) continue;
            if (b.huge && std::find(huge.begin(), huge.begin() + static_cast<std::ptrdiff_t>(h), j) !=
                              huge.begin() + static_cast<std::ptrdiff_t>(h))
                continue;
            if (!a.mobile && !b.mobile) continue;
            if (!Touch(hot[i], hot[j])) continue;
            Report(i, j, out);
        }
    }
}

} // namespace engine
