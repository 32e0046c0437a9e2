#include "engine/physics/BroadphaseGrid.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine
{

void BroadphaseGrid::SetCellSize(float size)
{
    if (std::isfinite(size) && size > 0.0f) cellSize = size;
}

int32_t BroadphaseGrid::Cell(float coordinate) const
{
    // FloorToInt clamps to the int range, so far-away boxes share the edge cells instead of overflowing.
    return Mathf::FloorToInt(coordinate / cellSize);
}

void BroadphaseGrid::FindPairs(const std::vector<Bounds>& boxes, const std::vector<uint8_t>& mobile,
                               std::vector<Candidate>& out)
{
    out.clear();
    entries.clear();
    large.clear();
    const uint32_t count = static_cast<uint32_t>(boxes.size());
    isLarge.assign(count, 0);
    for (uint32_t i = 0; i < count; ++i)
    {
        const Vector3 min = boxes[i].Min();
        const Vector3 max = boxes[i].Max();
        const int32_t x0 = Cell(min.x), x1 = Cell(max.x);
        const int32_t y0 = Cell(min.y), y1 = Cell(max.y);
        const int32_t z0 = Cell(min.z), z1 = Cell(max.z);
        const int64_t span = (int64_t{x1} - x0 + 1) * (int64_t{y1} - y0 + 1) * (int64_t{z1} - z0 + 1);
        if (span > MAX_CELLS_PER_BOX)
        {
            large.push_back(i);
            isLarge[i] = 1;
            continue;
        }
        // 64-bit counters: a box in the edge cell of the int range must not step past it.
        for (int64_t x = x0; x <= x1; ++x)
            for (int64_t y = y0; y <= y1; ++y)
                for (int64_t z = z0; z <= z1; ++z)
                    entries.push_back(
                        {i, static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z), 0});
    }

    // Counting sort of the entries into hashed buckets: cells that share a bucket are told apart by their
    // coordinates below.
    uint32_t bucketCount = 16;
    while (bucketCount < entries.size() * 2 && bucketCount < (1u << 30))
        bucketCount <<= 1;
    bucketStart.assign(bucketCount + 1, 0);
    for (Entry& e : entries)
    {
        // Mixed to the last bit: the low bits of a plain product depend only on the low bits of the cell.
        uint64_t hash = static_cast<uint64_t>(static_cast<uint32_t>(e.x)) * 0x9E3779B97F4A7C15ull ^
                        static_cast<uint64_t>(static_cast<uint32_t>(e.y)) * 0xC2B2AE3D27D4EB4Full ^
                        static_cast<uint64_t>(static_cast<uint32_t>(e.z)) * 0x165667B19E3779F9ull;
        hash ^= hash >> 31;
        hash *= 0xBF58476D1CE4E5B9ull;
        hash ^= hash >> 29;
        e.bucket = static_cast<uint32_t>(hash & (bucketCount - 1));
        ++bucketStart[e.bucket + 1];
    }
    for (uint32_t b = 0; b < bucketCount; ++b)
        bucketStart[b + 1] += bucketStart[b];
    sorted.resize(entries.size());
    {
        // bucketStart[b] walks forward while scattering; it ends at the start of bucket b + 1.
        for (const Entry& e : entries)
            sorted[bucketStart[e.bucket]++] = e;
        for (uint32_t b = bucketCount; b > 0; --b)
            bucketStart[b] = bucketStart[b - 1];
        bucketStart[0] = 0;
    }

    for (uint32_t b = 0; b < bucketCount; ++b)
    {
        const uint32_t begin = bucketStart[b];
        const uint32_t end = bucketStart[b + 1];
        for (uint32_t p = begin; p < end; ++p)
        {
            const Entry& e1 = sorted[p];
            for (uint32_t q = p + 1; q < end; ++q)
            {
                const Entry& e2 = sorted[q];
                if (e1.x != e2.x || e1.y != e2.y || e1.z != e2.z) continue;
                const uint32_t i = e1.box;
                const uint32_t j = e2.box;
                if (!mobile[i] && !mobile[j]) continue;
                if (!boxes[i].Intersects(boxes[j])) continue;
                // Report the pair only from the cell holding the low corner of the overlap, which both
                // boxes cover: every other shared cell would report it again.
                const Vector3 low = Vector3::Max(boxes[i].Min(), boxes[j].Min());
                if (Cell(low.x) != e1.x || Cell(low.y) != e1.y || Cell(low.z) != e1.z) continue;
                out.push_back(i < j ? Candidate{i, j} : Candidate{j, i});
            }
        }
    }

    for (const uint32_t i : large)
    {
        for (uint32_t j = 0; j < count; ++j)
        {
            // Two large boxes meet once, from the lower index.
            if (j == i || (isLarge[j] && j < i)) continue;
            if (!mobile[i] && !mobile[j]) continue;
            if (!boxes[i].Intersects(boxes[j])) continue;
            out.push_back(i < j ? Candidate{i, j} : Candidate{j, i});
        }
    }
}

} // namespace engine
