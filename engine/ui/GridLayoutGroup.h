#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine
{

/// The corner the first cell of a grid sits in.
enum class GridCorner : int
{
    /// Top left.
    UpperLeft = 0,
    /// Top right.
    UpperRight = 1,
    /// Bottom left.
    LowerLeft = 2,
    /// Bottom right.
    LowerRight = 3,
};

/// Which way a grid fills first.
enum class GridAxis : int
{
    /// Along rows.
    Horizontal = 0,
    /// Along columns.
    Vertical = 1,
};

/// What fixes a grid's shape.
enum class GridConstraint : int
{
    /// As many cells per row as fit the width.
    Flexible = 0,
    /// constraintCount columns.
    FixedColumnCount = 1,
    /// constraintCount rows.
    FixedRowCount = 2,
};

/// How a grid's cells are arranged for a number of children.
struct GridCells
{
    /// Cells along the start axis before a new line begins.
    int cellsPerMainAxis = 1;
    /// Columns actually used.
    int actualCellCountX = 1;
    /// Rows actually used.
    int actualCellCountY = 1;
    /// The top-left of the used block, from the rectangle's left and top edges (padding and alignment in).
    Vector2 startOffset;
};

/// Children in a grid of equal cells: cell size, spacing, padding, the corner and axis to start from, a
/// constraint on the column or row count and the alignment of the whole block.
///
/// Games may derive their own grid and replace either pass; CellsFor, CellPosition and the LayoutGroup
/// helpers give them the standard arrangement to start from.
class GridLayoutGroup : public LayoutGroup
{
    SILK_TYPE(GridLayoutGroup)

    /// The size of every cell.
    Vector2 CellSize() const { return cellSize; }
    /// Sets the cell size.
    void SetCellSize(const Vector2& value);
    /// Space between cells.
    Vector2 Spacing() const { return spacing; }
    /// Sets the space between cells.
    void SetSpacing(const Vector2& value);
    /// The corner of the first cell.
    GridCorner StartCorner() const { return startCorner; }
    /// Sets the corner of the first cell.
    void SetStartCorner(GridCorner value);
    /// Which way the grid fills first.
    GridAxis StartAxis() const { return startAxis; }
    /// Sets which way the grid fills first.
    void SetStartAxis(GridAxis value);
    /// What fixes the shape.
    GridConstraint Constraint() const { return constraint; }
    /// Sets what fixes the shape.
    void SetConstraint(GridConstraint value);
    /// The column or row count of a fixed constraint (at least 1).
    int ConstraintCount() const { return constraintCount; }
    /// Sets the count (values below 1 count as 1).
    void SetConstraintCount(int value);

    /// Collects the children and works out the width the grid needs.
    void CalculateLayoutInputHorizontal() override;
    /// Works out the height the grid needs.
    void CalculateLayoutInputVertical() override;
    /// Sizes every child to a cell, anchored at the top left.
    void SetLayoutHorizontal() override;
    /// Places every child in its cell.
    void SetLayoutVertical() override;

    /// The arrangement of count cells in the current rectangle.
    GridCells CellsFor(int count) const;
    /// The column and row of child index in an arrangement (start corner applied).
    void CellPosition(const GridCells& cells, int index, int& column, int& row) const;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        LayoutGroupFields(v);
        v("cellSize", cellSize);
        v("spacing", spacing);
        v("startCorner", startCorner);
        v("startAxis", startAxis);
        v("constraint", constraint);
        v("constraintCount", constraintCount);
    }

protected:
    /// Sizes the children to the cell size (axis 0) or places them in their cells (axis 1).
    void SetCellsAlongAxis(int axis);

    /// The size of every cell.
    Vector2 cellSize{100.0f, 100.0f};
    /// Space between cells.
    Vector2 spacing{0.0f, 0.0f};
    /// The corner of the first cell.
    GridCorner startCorner = GridCorner::UpperLeft;
    /// Which way the grid fills first.
    GridAxis startAxis = GridAxis::Horizontal;
    /// What fixes the shape.
    GridConstraint constraint = GridConstraint::Flexible;
    /// The column or row count of a fixed constraint.
    int constraintCount = 2;
};

} // namespace engine
