#include "game/world/units/UnitsIndex.h"

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IHealth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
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

UnitsIndex::UnitsIndex(float cellSize)
    : baseCellSize(cellSize > 0.0f ? cellSize : DEFAULT_CELL_SIZE), cellSize(baseCellSize)
{
}

std::vector<UnitsIndex::Member>::iterator UnitsIndex::FindMember(const IHealth* unit)
{
    auto found = std::lower_bound(members.begin(), members.end(), unit,
                                  [](const Member& m, const IHealth* u)
                                  { return std::less<const IHealth*>()(m.unit, u); });
    return found != members.end() && found->unit == unit ? found : members.end();
}

std::vector<UnitsIndex::Member>::const_iterator UnitsIndex::FindMember(const IHealth* unit) const
{
    return const_cast<UnitsIndex*>(this)->FindMember(unit);
}

bool UnitsIndex::Contains(const IHealth* unit) const
{
    return unit && FindMember(unit) != members.end();
}

bool UnitsIndex::Add(IHealth* unit)
{
    if (!unit) return false;
    auto place = std::lower_bound(members.begin(), members.end(), static_cast<const IHealth*>(unit),
                                  [](const Member& m, const IHealth* u)
                                  { return std::less<const IHealth*>()(m.unit, u); });
    if (place != members.end() && place->unit == unit) return false;
    members.insert(place, Member{unit, nextSequence});
    units.push_back(unit);
    sequences.push_back(nextSequence++);
    owners.emplace_back(const_cast<engine::Component*>(OwnerOf(*unit)));
    dirty = true;
    return true;
}

bool UnitsIndex::Remove(const IHealth* unit)
{
    auto member = FindMember(unit);
    if (member == members.end()) return false;
    const auto at =
        std::lower_bound(sequences.begin(), sequences.end(), member->sequence) - sequences.begin();
    members.erase(member);
    units.erase(units.begin() + at);
    owners.erase(owners.begin() + at);
    sequences.erase(sequences.begin() + at);
    dirty = true;
    return true;
}

void UnitsIndex::Clear()
{
    units.clear();
    owners.clear();
    sequences.clear();
    members.clear();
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

    // A unit whose object is gone can never be found again: it leaves the list (the others keep their order).
    size_t kept = 0;
    for (size_t i = 0; i < units.size(); ++i)
    {
        if (!owners[i])
        {
            auto member = FindMember(units[i]);
            if (member != members.end()) members.erase(member);
            continue;
        }
        if (kept != i)
        {
            units[kept] = units[i];
            owners[kept] = owners[i];
            sequences[kept] = sequences[i];
        }
        ++kept;
    }
    units.resize(kept);
    owners.resize(kept);
    sequences.resize(kept);

    // Every buffer keeps its storage from one rebuild to the next: steady frames allocate nothing.
    outside.clear();
    positions.resize(units.size());
    modifiers.resize(units.size());
    unitCell.resize(units.size());
    maxModifier = -std::numeric_limits<float>::infinity();
    minModifier = std::numeric_limits<float>::infinity();
    float minX = std::numeric_limits<float>::infinity();
    float minZ = minX;
    float maxX = -minX;
    float maxZ = -minX;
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
            unitCell[i] = -1;
            continue;
        }
        unitCell[i] = 0;
        minX = std::min(minX, positions[i].x);
        maxX = std::max(maxX, positions[i].x);
        minZ = std::min(minZ, positions[i].z);
        maxZ = std::max(maxZ, positions[i].z);
    }
    gridWidth = 0;
    cellStart.clear();
    cellItems.clear();
    minCell = {1, 1};
    maxCell = {0, 0};
    if (minX > maxX) return;

    // Crowded units take smaller cells, down to an eighth of the base, so a cell holds about one or two
    // and a search reads few more than the units nearest it; units spread thinly over a wide area take
    // larger ones, so the table stays near the units' number.
    cellSize = baseCellSize;
    const double onGrid = static_cast<double>(units.size() - outside.size());
    auto boxCells = [&]
    {
        minCell = CellOf(minX, minZ);
        maxCell = CellOf(maxX, maxZ);
        return (static_cast<double>(maxCell.x) - minCell.x + 1.0) *
               (static_cast<double>(maxCell.z) - minCell.z + 1.0);
    };
    for (int halvings = 0; halvings < 3 && onGrid > CROWDED_PER_CELL * boxCells(); ++halvings)
        cellSize /= 2.0f;
    const double limit = 4.0 * static_cast<double>(units.size()) + 1024.0;
    while (boxCells() > limit)
        cellSize *= 2.0f;
    gridWidth = static_cast<int64_t>(maxCell.x) - minCell.x + 1;
    const int64_t cellCount = gridWidth * (static_cast<int64_t>(maxCell.z) - minCell.z + 1);
    // Room for the largest table this many units may take (assign alone would take only this table's size,
    // and grow again each time the units spread a little wider).
    // Doubling, so that a few more units than last time do not take a new table each time either.
    const auto room = static_cast<size_t>(limit) + 1;
    if (cellStart.capacity() < room) cellStart.reserve(std::max(room, 2 * cellStart.capacity()));
    if (cellItemsCursor.capacity() < room)
        cellItemsCursor.reserve(std::max(room, 2 * cellItemsCursor.capacity()));
    cellStart.assign(static_cast<size_t>(cellCount + 1), 0);
    for (size_t i = 0; i < units.size(); ++i)
    {
        if (unitCell[i] < 0) continue;
        const Cell cell = CellOf(positions[i].x, positions[i].z);
        unitCell[i] = (static_cast<int64_t>(cell.z) - minCell.z) * gridWidth + (cell.x - minCell.x);
        ++cellStart[static_cast<size_t>(unitCell[i] + 1)];
    }
    for (size_t c = 1; c < cellStart.size(); ++c)
        cellStart[c] += cellStart[c - 1];
    cellItems.resize(static_cast<size_t>(cellStart.back()));
    // Filling in list order keeps each cell in registration order.
    std::vector<int>& cursor = cellItemsCursor;
    cursor.assign(cellStart.begin(), cellStart.end() - 1);
    for (size_t i = 0; i < units.size(); ++i)
        if (unitCell[i] >= 0) cellItems[static_cast<size_t>(cursor[static_cast<size_t>(unitCell[i])]++)] = static_cast<int>(i);
}

void UnitsIndex::Consider(int index, const engine::Vector3& origin, float radius, bool withRadius,
                          std::span<const UnitTypeTest> excludedTypes, int& best, float& bestSquared) const
{
    const float d = Squared(origin, positions[static_cast<size_t>(index)]);
    // The scan's rule: a strictly smaller distance replaces the best; an equal one only when it was
    // registered earlier (the scan meets it first).
    if (!(d < bestSquared || (d == bestSquared && best >= 0 && index < best))) return;
    if (withRadius && !WithinReach(d, radius, modifiers[static_cast<size_t>(index)])) return;
    if (Excluded(*units[static_cast<size_t>(index)], excludedTypes)) return;
    best = index;
    bestSquared = d;
}

bool UnitsIndex::WithinReach(const engine::Vector3& origin, const IHealth& unit, float radius)
{
    return WithinReach(Squared(origin, PositionOf(unit)), radius, unit.DamageRadiusModifier());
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
        const size_t c = static_cast<size_t>((z - minCell.z) * gridWidth + (x - minCell.x));
        for (int k = cellStart[c]; k < cellStart[c + 1]; ++k)
            Consider(cellItems[static_cast<size_t>(k)], origin, radius, withRadius, excludedTypes, best, bestSquared);
    };

    // Rings of cells around the origin's cell. Every unit of ring r or beyond lies outside the square of
    // the rings before it, so its ground distance is at least the origin's distance to that square's
    // border; once that passes the reach or the best distance found, no later ring can win (an equal
    // distance still can, for an earlier unit, so the test is strict). The bound is shrunk by far more
    // than the rounding of a cell number or a distance can be.
    if (!OnGrid(origin))
    {
        // No ring bound holds for a point off the grid: it is answered by a scan.
        for (int index = 0; index < static_cast<int>(units.size()); ++index)
            Consider(index, origin, radius, withRadius, excludedTypes, best, bestSquared);
        return best >= 0 ? units[static_cast<size_t>(best)] : nullptr;
    }
    const double size = cellSize;
    const double slack =
        1.0e-5 * (std::fabs(static_cast<double>(origin.x)) + std::fabs(static_cast<double>(origin.z)) +
                  size * (static_cast<double>(std::llabs(cx)) + static_cast<double>(std::llabs(cz)) + 2.0));
    for (int64_t r = 0; r <= lastRing; ++r)
    {
        if (r >= 1)
        {
            const double inner = std::min({origin.x - static_cast<double>(cx - r + 1) * size,
                                           static_cast<double>(cx + r) * size - origin.x,
                                           origin.z - static_cast<double>(cz - r + 1) * size,
                                           static_cast<double>(cz + r) * size - origin.z});
            const double gap = inner * (1.0 - 1.0e-5) - slack - 1.0e-5 * size * static_cast<double>(r);
            if (gap > 0.0 && (gap > reach || gap * gap > static_cast<double>(bestSquared))) break;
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
        if (d < bestSquared && (!withRadius || WithinReach(d, radius, m)))
        {
            best = unit;
            bestSquared = d;
        }
    }
    return best;
}

} // namespace Units
