/*
 * Arranges children in a grid of equal cells. The calculate passes turn the child count and the
 * constraint into a minimum and a preferred size for each axis, and the set passes then write the
 * children's rectangles. The horizontal calculate pass has to come first, because its base call
 * collects the rectChildren that the other passes read. Sizing happens in the horizontal set pass,
 * but both coordinates wait for the vertical one, since a flexible grid needs the final width and
 * height to know its shape.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>
#include <limits>

namespace engine
{

SILK_REGISTER_COMPONENT(GridLayoutGroup);

namespace
{

// Stands for an unlimited cell count, and caps child counts before they are narrowed from size_t
// to int.
constexpr int MANY = std::numeric_limits<int>::max();

// How many cells of a size fit a length (at least 1; "many" when cells take no room).
int CellsThatFit(float length, float cell, float gap)
{
    const float step = cell + gap;
    // Written as a negated test so that a NaN step also ends here instead of reaching the
    // division.
    if (!(step > 0.0f)) return MANY;
    // n cells have only n - 1 gaps, so one gap is added to the length before dividing. The 0.001
    // keeps an exact fit from being lost to rounding: length 320, cell 100 and gap 10 give 330.001
    // / 110, so 3 cells.
    const int fit = Mathf::FloorToInt((length + gap + 0.001f) / step);
    return fit > 1 ? fit : 1;
}

// Rounds up without forming a + b - 1, which would overflow when b is MANY. 7 over 3 gives 2 + 1 =
// 3, 5 over MANY gives 0 + 1 = 1, and 0 over anything stays 0.
int CeilDiv(int a, int b)
{
    return b > 0 ? a / b + (a % b > 0 ? 1 : 0) : a;
}

} // namespace

void GridLayoutGroup::SetCellSize(const Vector2& value)
{
    cellSize = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(const Vector2& value)
{
    spacing = value;
    SetDirty();
}

void GridLayoutGroup::SetStartCorner(GridCorner value)
{
    startCorner = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(GridAxis value)
{
    startAxis = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint value)
{
    constraint = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int value)
{
    constraintCount = value < 1 ? 1 : value;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count =
        static_cast<int>(rectChildren.size() > static_cast<size_t>(MANY) ? MANY : rectChildren.size());
    // Fields hands constraintCount to its visitor directly, so a value below 1 can arrive without
    // passing through SetConstraintCount.
    const int fixedCount = constraintCount < 1 ? 1 : constraintCount;
    int minColumns = 1;
    int preferredColumns = 1;
    switch (constraint)
    {
    case GridConstraint::FixedColumnCount:
        minColumns = preferredColumns = fixedCount;
        break;
    case GridConstraint::FixedRowCount:
        minColumns = preferredColumns = CeilDiv(count, fixedCount);
        break;
    case GridConstraint::Flexible:
    default:
        minColumns = 1;
        // Prefers a roughly square block: 10 children give a root of about 3.16, so 4 columns. The
        // minimum stays at one column because a flexible grid can wrap down to that.
        preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(count)));
        break;
    }
    const float step = cellSize.x + spacing.x;
    // The step counts a gap after each column, so one spacing comes off again: 3 columns of 100
    // with spacing 10 need 330 - 10 = 320 plus padding. The flexible size of -1 means no opinion.
    SetLayoutInputForAxis(padding.Horizontal() + step * static_cast<float>(minColumns) - spacing.x,
                          padding.Horizontal() + step * static_cast<float>(preferredColumns) - spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    const int count =
        static_cast<int>(rectChildren.size() > static_cast<size_t>(MANY) ? MANY : rectChildren.size());
    const int fixedCount = constraintCount < 1 ? 1 : constraintCount;
    int minRows = 1;
    switch (constraint)
    {
    case GridConstraint::FixedColumnCount:
        minRows = CeilDiv(count, fixedCount);
        break;
    case GridConstraint::FixedRowCount:
        minRows = fixedCount;
        break;
    case GridConstraint::Flexible:
    default:
        // Reads the current width, so the width must already be set for this height to match the
        // final wrapping. With 10 children and 3 cells fitting across, 4 rows are needed.
        minRows = CeilDiv(count, CellsThatFit(RectSize(0) - padding.Horizontal(), cellSize.x, spacing.x));
        break;
    }
    const float minSpace =
        padding.Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical()
{
    SetCellsAlongAxis(1);
}

// Expects a count of at least 1, since the clamps below use it as their upper bound with 1 as the
// lower. SetCellsAlongAxis returns early for an empty grid.
GridCells GridLayoutGroup::CellsFor(int count) const
{
    const int fixedCount = constraintCount < 1 ? 1 : constraintCount;
    int cellCountX = 1;
    int cellCountY = 1;
    switch (constraint)
    {
    case GridConstraint::FixedColumnCount:
        cellCountX = fixedCount;
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
        break;
    case GridConstraint::FixedRowCount:
        cellCountY = fixedCount;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
        break;
    case GridConstraint::Flexible:
    default:
        cellCountX = CellsThatFit(RectSize(0) - padding.Horizontal(), cellSize.x, spacing.x);
        cellCountY = CellsThatFit(RectSize(1) - padding.Vertical(), cellSize.y, spacing.y);
        break;
    }

    GridCells cells;
    // Lines the children really fill, used to shrink the capacity to the occupied block. With 5
    // children filling rows in a 3 by 4 capacity this is 2, so the block is 3 by 2 and the
    // alignment moves that block, not the empty cells.
    const int lines = CeilDiv(count, startAxis == GridAxis::Horizontal ? cellCountX : cellCountY);
    if (startAxis == GridAxis::Horizontal)
    {
        cells.cellsPerMainAxis = cellCountX;
        cells.actualCellCountX = Mathf::Clamp(cellCountX, 1, count);
        cells.actualCellCountY = Mathf::Clamp(cellCountY, 1, lines);
    }
    else
    {
        cells.cellsPerMainAxis = cellCountY;
        cells.actualCellCountY = Mathf::Clamp(cellCountY, 1, count);
        cells.actualCellCountX = Mathf::Clamp(cellCountX, 1, lines);
    }
    const float requiredX = static_cast<float>(cells.actualCellCountX) * cellSize.x +
                            static_cast<float>(cells.actualCellCountX - 1) * spacing.x;
    const float requiredY = static_cast<float>(cells.actualCellCountY) * cellSize.y +
                            static_cast<float>(cells.actualCellCountY - 1) * spacing.y;
    cells.startOffset = Vector2(GetStartOffset(0, requiredX), GetStartOffset(1, requiredY));
    return cells;
}

void GridLayoutGroup::CellPosition(const GridCells& cells, int index, int& column, int& row) const
{
    const int perLine = cells.cellsPerMainAxis < 1 ? 1 : cells.cellsPerMainAxis;
    if (startAxis == GridAxis::Horizontal)
    {
        column = index % perLine;
        row = index / perLine;
    }
    else
    {
        column = index / perLine;
        row = index % perLine;
    }
    // Relies on the numeric values of GridCorner: 1 and 3 are the right corners, 2 and 3 the lower
    // ones. Mirroring runs within the used block, so with 3 columns, column 0 becomes 2 for a
    // right corner.
    const int corner = static_cast<int>(startCorner);
    if (corner == 1 || corner == 3) column = cells.actualCellCountX - 1 - column;
    if (corner == 2 || corner == 3) row = cells.actualCellCountY - 1 - row;
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    // Only sizes the children here, because the height that decides a flexible grid's rows may
    // still change before the vertical pass.
    if (axis == 0)
    {
        for (RectTransform* child : rectChildren)
        {
            child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const int count =
        static_cast<int>(rectChildren.size() > static_cast<size_t>(MANY) ? MANY : rectChildren.size());
    if (count == 0) return;
    const GridCells cells = CellsFor(count);
    for (int i = 0; i < count; ++i)
    {
        int column = 0;
        int row = 0;
        CellPosition(cells, i, column, row);
        RectTransform& child = *rectChildren[static_cast<size_t>(i)];
        // Sets x as well as y, since the horizontal pass left x open. With start offset 10, cell
        // width 100 and spacing 5, column 2 lands at 220.
        SetChildAlongAxis(child, 0,
                          cells.startOffset.x + (cellSize.x + spacing.x) * static_cast<float>(column),
                          cellSize.x);
        SetChildAlongAxis(child, 1, cells.startOffset.y + (cellSize.y + spacing.y) * static_cast<float>(row),
                          cellSize.y);
    }
}

} // namespace engine
