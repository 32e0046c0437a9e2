#include "game/world/units/UnitsIndex.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Units
{

namespace
{

const engine::Component* OwnerOf(const IHealth& unit)
{
    if (const auto* component = dynamic_cast<const engine::Component*>(&unit)) return component;
    return unit.HealthHandler();
}

float Squared(const engine::Vector3& a, const engine::Vector3& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// A cell number for a coordinate already known to lie within the grid's limit.
int32_t CellNumber(float coordinate, float cellSize)
{
    return static_cast<int32_t>(std::floor(coordinate / cellSize));
}

bool OnGrid(const engine::Vector3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.z) && std::fabs(p.x) <= UnitsIndex::GRID_LIMIT &&
           std::fabs(p.z) <= UnitsIndex::GRID_LIMIT;
}

} // namespace

UnitsIndex::UnitsIndex(float cellSize) : cellSize(cellSize > 0.0f ? cellSize : DEFAULT_CELL_SIZE) {}

bool UnitsIndex::Contains(const IHealth* unit) const
{
    return std::find(units.begin(), units.end(), unit) != units.end();
}

bool UnitsIndex::Add(IHealth* unit)
{
    if (!unit || Contains(unit)) return false;
    units.push_back(unit);
    owners.emplace_back(const_cast<engine::Component*>(OwnerOf(*unit)));
    dirty = true;
    return true;
}

bool UnitsIndex::Remove(const IHealth* unit)
{
    auto found = std::find(units.begin(), units.end(), unit);
    if (found == units.end()) return false;
    owners.erase(owners.begin() + (found - units.begin()));
    units.erase(found);
    dirty = true;
    return true;
}

void UnitsIndex::Clear()
{
    units.clear();
    owners.clear();
    dirty = true;
}

engine::Vector3 UnitsIndex::PositionOf(const IHealth& unit)
{
    const engine::Component* owner = OwnerOf(unit);
    return owner ? owner->GetTransform().Position() : engine::Vector3(0, 0, 0);
}

bool UnitsIndex::Excluded(const IHealth& unit, std::span<const UnitTypeTest> excludedTypes) const
{
    for (UnitTypeTest test : excludedTypes)
        if (test && test(unit)) return true;
    return false;
}

UnitsIndex::Cell UnitsIndex::CellOf(float x, float z) const
{
    const float limit = GRID_LIMIT + cellSize;
    const float cx = std::isfinite(x) ? std::clamp(x, -limit, limit) : 0.0f;
    const float cz = std::isfinite(z) ? std::clamp(z, -limit, limit) : 0.0f;
    return {CellNumber(cx, cellSize), CellNumber(cz, cellSize)};
}

void UnitsIndex::Refresh()
{
    if (world)
    {
        const engine::Time& time = world->GetTime();
        if (!dirty && stampFrame == time.FrameCount() && stampFixed == time.FixedStepCount() &&
            stampInFixed == time.InFixedStep())
            return;
        stampFrame = time.FrameCount();
        stampFixed = time.FixedStepCount();
        stampInFixed = time.InFixedStep();
    }
    else if (!dirty)
        return;
    dirty = false;

    // A unit whose object is gone can never be found again: it leaves the list.
    for (size_t i = units.size(); i-- > 0;)
        if (!owners[i])
        {
            units.erase(units.begin() + static_cast<std::ptrdiff_t>(i));
            owners.erase(owners.begin() + static_cast<std::ptrdiff_t>(i));
        }

    // Clear the buckets but keep their storage: steady frames allocate nothing.
    for (auto& [key, bucket] : cells)
        bucket.clear();
    outside.clear();
    positions.resize(units.size());
    modifiers.resize(units.size());
    maxModifier = -std::numeric_limits<float>::infinity();
    minModifier = std::numeric_limits<float>::infinity();
    minCell = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max()};
    maxCell = {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()};
    for (size_t i = 0; i < units.size(); ++i)
    {
        positions[i] = owners[i]->GetTransform().Position();
        modifiers[i] = units[i]->DamageRadiusModifier();
        if (std::isfinite(modifiers[i]))
        {
            maxModifier = std::max(maxModifier, modifiers[i]);
            minModifier = std::min(minModifier, modifiers[i]);
        }
        if (!OnGrid(positions[i]) || !std::isfinite(modifiers[i]))
        {
            outside.push_back(static_cast<int>(i));
            continue;
        }
        const Cell cell = CellOf(positions[i].x, positions[i].z);
        cells[Key(cell.x, cell.z)].push_back(static_cast<int>(i));
        minCell = {std::min(minCell.x, cell.x), std::min(minCell.z, cell.z)};
        maxCell = {std::max(maxCell.x, cell.x), std::max(maxCell.z, cell.z)};
    }
}

void UnitsIndex::Consider(int index, const engine::Vector3& origin, float radius, bool withRadius,
                          std::span<const UnitTypeTest> excludedTypes, int& best, float& bestSquared) const
{
    const float d = Squared(origin, positions[static_cast<size_t>(index)]);
    // The scan's rule: a strictly smaller distance replaces the best; an equal one only when it was
    // registered earlier (the scan meets it first).
    if (!(d < bestSquared || (d == bestSquared && best >= 0 && index < best))) return;
    if (withRadius)
    {
        const float reach = radius + modifiers[static_cast<size_t>(index)];
        if (!(d <= reach * reach)) return;
    }
    if (Excluded(*units[static_cast<size_t>(index)], excludedTypes)) return;
    best = index;
    bestSquared = d;
}

IHealth* UnitsIndex::GetNearest(const engine::Vector3& origin, float radius, bool withRadius,
                                std::span<const UnitTypeTest> excludedTypes)
{
    Refresh();
    if (units.empty()) return nullptr;
    if (withRadius && std::isnan(radius)) return nullptr;

    int best = -1;
    float bestSquared = std::numeric_limits<float>::infinity();
    for (int index : outside)
        Consider(index, origin, radius, withRadius, excludedTypes, best, bestSquared);
    if (minCell.x > maxCell.x)
        return best >= 0 ? units[static_cast<size_t>(best)] : nullptr;

    // The farthest any unit can reach: |radius + m| is largest at one end of the modifiers' range.
    const float reach = withRadius ? std::max(std::fabs(radius + maxModifier), std::fabs(radius + minModifier))
                                   : std::numeric_limits<float>::infinity();
    const Cell center = CellOf(origin.x, origin.z);
    const int64_t cx = center.x;
    const int64_t cz = center.z;
    const int64_t lastRing =
        std::max({cx - minCell.x, static_cast<int64_t>(maxCell.x) - cx, cz - minCell.z,
                  static_cast<int64_t>(maxCell.z) - cz, static_cast<int64_t>(0)});

    auto visit = [&](int64_t x, int64_t z)
    {
        if (x < minCell.x || x > maxCell.x || z < minCell.z || z > maxCell.z) return;
        auto found = cells.find(Key(static_cast<int32_t>(x), static_cast<int32_t>(z)));
        if (found == cells.end()) return;
        for (int index : found->second)
            Consider(index, origin, radius, withRadius, excludedTypes, best, bestSquared);
    };

    // Rings of cells around the origin's cell; a point of ring r lies at least (r - 1) cells away on the
    // ground, so once that passes the reach or the best distance found, no later ring can win (an equal
    // distance still can, for an earlier unit, so the test is strict).
    if (!OnGrid(origin))
    {
        // No ring bound holds for a point off the grid: it is answered by a scan.
        for (int index = 0; index < static_cast<int>(units.size()); ++index)
            Consider(index, origin, radius, withRadius, excludedTypes, best, bestSquared);
        return best >= 0 ? units[static_cast<size_t>(best)] : nullptr;
    }
    for (int64_t r = 0; r <= lastRing; ++r)
    {
        if (r >= 2)
        {
            // One ring of slack for rounding at cell borders.
            const float gap = static_cast<float>(r - 2) * cellSize;
            if (gap > reach || gap * gap > bestSquared) break;
        }
        if (r == 0)
        {
            visit(cx, cz);
            continue;
        }
        const int64_t x0 = std::max(cx - r, static_cast<int64_t>(minCell.x));
        const int64_t x1 = std::min(cx + r, static_cast<int64_t>(maxCell.x));
        for (int64_t x = x0; x <= x1; ++x)
        {
            visit(x, cz - r);
            visit(x, cz + r);
        }
        const int64_t z0 = std::max(cz - r + 1, static_cast<int64_t>(minCell.z));
        const int64_t z1 = std::min(cz + r - 1, static_cast<int64_t>(maxCell.z));
        for (int64_t z = z0; z <= z1; ++z)
        {
            visit(cx - r, z);
            visit(cx + r, z);
        }
    }
    return best >= 0 ? units[static_cast<size_t>(best)] : nullptr;
}

IHealth* UnitsIndex::GetNearestLinear(const engine::Vector3& origin, float radius, bool withRadius,
                                      std::span<const UnitTypeTest> excludedTypes) const
{
    IHealth* best = nullptr;
    float bestSquared = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < units.size(); ++i)
    {
        if (!owners[i]) continue;
        IHealth* unit = units[i];
        if (Excluded(*unit, excludedTypes)) continue;
        const float d = Squared(origin, owners[i]->GetTransform().Position());
        const float m = unit->DamageRadiusModifier();
        if (d < bestSquared && (!withRadius || d <= (radius + m) * (radius + m)))
        {
            best = unit;
            bestSquared = d;
        }
    }
    return best;
}

} // namespace Units
