#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <span>
#include <vector>

class IHealth;

namespace Units
{

/// A type test for the searches' excluded types: true when the unit is an instance of the type (subclasses
/// included). `IsA<T>` makes one.
using UnitTypeTest = bool (*)(const IHealth& unit);

/// The type test of class T.
template <class T> bool IsA(const IHealth& unit)
{
    return dynamic_cast<const T*>(&unit) != nullptr;
}

/// One list of units in registration order, with a uniform grid over the ground plane that answers
/// nearest searches with exactly the result of a scan of the list in order: the entry with the smallest
/// squared 3D distance that is within reach, the earliest registered among equal distances. The grid is
/// rebuilt lazily, at most once per frame step (and after every change of the list), from the positions
/// of that moment; a search costs about the units in the cells it reaches, not all units.
class UnitsIndex
{
public:
    /// Side of a grid cell in world units (crowded units take cells down to an eighth of it).
    static constexpr float DEFAULT_CELL_SIZE = 4.0f;
    /// The units a cell holds on average, over the box the units occupy, above which the cells are halved.
    static constexpr double CROWDED_PER_CELL = 2.0;
    /// Positions farther than this from the origin on either ground axis (or not finite) are kept in a
    /// side list that every search scans, so no cell number can overflow.
    static constexpr float GRID_LIMIT = 1.0e6f;

    /// An index with the given cell size (values of 0 or less take the default).
    explicit UnitsIndex(float cellSize = DEFAULT_CELL_SIZE);

    /// The units in registration order.
    const std::vector<IHealth*>& Units() const { return units; }
    /// The number of units.
    int Count() const { return static_cast<int>(units.size()); }
    /// Whether the unit is registered.
    bool Contains(const IHealth* unit) const;
    /// Adds a unit at the end unless it is already there; returns whether it was added.
    bool Add(IHealth* unit);
    /// Removes a unit if it is there (the order of the others is kept); returns whether it was removed.
    bool Remove(const IHealth* unit);
    /// Removes every unit.
    void Clear();

    /// The nearest unit: squared distance d from origin, body radius m = the unit's DamageRadiusModifier;
    /// with `withRadius` only units with d <= (radius + m)^2 count; units of an excluded type are skipped.
    /// Ties go to the unit registered first. Null when none qualifies.
    IHealth* GetNearest(const engine::Vector3& origin, float radius, bool withRadius,
                        std::span<const UnitTypeTest> excludedTypes = {});
    /// The same rule as a plain scan of the list in order (the reference the grid answers to).
    IHealth* GetNearestLinear(const engine::Vector3& origin, float radius, bool withRadius,
                              std::span<const UnitTypeTest> excludedTypes = {}) const;

    /// The world position of a unit: its component's transform (or its health handler's), the origin when
    /// it has neither.
    static engine::Vector3 PositionOf(const IHealth& unit);
    /// The reach rule of every search and of the units' own range tests: a squared distance d is within
    /// `radius` of a unit with body radius m when d <= (radius + m)^2.
    static bool WithinReach(float squaredDistance, float radius, float modifier)
    {
        const float reach = radius + modifier;
        return squaredDistance <= reach * reach;
    }
    /// Whether `unit` stands within `radius` of `origin` under the reach rule.
    static bool WithinReach(const engine::Vector3& origin, const IHealth& unit, float radius);
    /// Reads the positions again at the next search even within the same frame step (tests and callers
    /// that move units and search in one step).
    void Invalidate() { dirty = true; }
    /// Binds the index to a world whose frame and physics steps decide when positions are read again;
    /// without one the grid is rebuilt before every search that follows a change or an Invalidate.
    void SetWorld(engine::World* value) { world = value; }

private:
    struct Cell
    {
        int32_t x = 0;
        int32_t z = 0;
    };

    void Refresh();
    bool Excluded(const IHealth& unit, std::span<const UnitTypeTest> excludedTypes) const;
    // Whether entry i beats the current best under the rule (smaller distance, or equal and earlier).
    void Consider(int index, const engine::Vector3& origin, float radius, bool withRadius,
                  std::span<const UnitTypeTest> excludedTypes, int& best, float& bestSquared) const;
    Cell CellOf(float x, float z) const;

    // A registered unit and the number its registration was given: the membership test and the way from a
    // unit to its place in the list cost a binary search, not a walk of all units.
    struct Member
    {
        const IHealth* unit;
        uint64_t sequence;
    };
    // The unit's entry in `members`, or its end.
    std::vector<Member>::iterator FindMember(const IHealth* unit);
    std::vector<Member>::const_iterator FindMember(const IHealth* unit) const;

    std::vector<IHealth*> units;
    // The registration numbers of `units`, rising along the list.
    std::vector<uint64_t> sequences;
    // Every registered unit, ordered by address.
    std::vector<Member> members;
    uint64_t nextSequence = 0;
    // The unit's scene component, so a unit destroyed while registered drops out instead of dangling.
    std::vector<engine::Handle<engine::Component>> owners;
    std::vector<engine::Vector3> positions;
    std::vector<float> modifiers;
    // The grid as one dense table over the occupied cells: the units of cell c are
    // cellItems[cellStart[c] .. cellStart[c + 1]), in registration order.
    std::vector<int> cellStart;
    std::vector<int> cellItems;
    std::vector<int64_t> unitCell;
    std::vector<int> cellItemsCursor;
    std::vector<int> outside;
    int64_t gridWidth = 0;
    float baseCellSize;
    float cellSize;
    float maxModifier = 0.0f;
    float minModifier = 0.0f;
    Cell minCell;
    Cell maxCell;
    bool dirty = true;
    int64_t stampFrame = -1;
    int64_t stampFixed = -1;
    bool stampInFixed = false;
    engine::World* world = nullptr;
};

} // namespace Units
