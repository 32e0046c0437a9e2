/*
 * Lays out a grid in two passes: the first anchors and sizes the children, the second places them.
 * Cells come from the base grid's calculation, but the last line gets its own start offset and is
 * counted afresh from its own first child.
 */
#include "game/ui/components/GridLayoutGroupExtended.h"
#include "engine/scene/ComponentRegistry.h"

#include <limits>

SILK_REGISTER_COMPONENT(GridLayoutGroupExtended);

void GridLayoutGroupExtended::SetLayoutHorizontal()
{
    for (engine::RectTransform* child : rectChildren)
    {
        child->SetAnchors(engine::Vector2(0.0f, 1.0f), engine::Vector2(0.0f, 1.0f));
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroupExtended::SetLayoutVertical()
{
    constexpr size_t many = static_cast<size_t>(std::numeric_limits<int>::max());
    const int count = static_cast<int>(rectChildren.size() > many ? many : rectChildren.size());
    if (count == 0) return;
    const engine::GridCells cells = CellsFor(count);
    // Kept at 1 or more because it divides the count below.
    const int perLine = cells.cellsPerMainAxis < 1 ? 1 : cells.cellsPerMainAxis;
    const int remainder = count % perLine;
    // Seven children three to a line leave a remainder of 1, so the last line is index 6 alone.
    // Six leave 0, which means a full last line of 3 starting at index 3.
    const int lastLineCount = remainder == 0 ? (count < perLine ? count : perLine) : remainder;
    const int lastLineStart = count - lastLineCount;

    // Along the start axis the last line gets the offset of its own length; across it nothing changes.
    const int mainAxis = startAxis == engine::GridAxis::Horizontal ? 0 : 1;
    const float cell = engine::AxisOf(cellSize, mainAxis);
    const float gap = engine::AxisOf(spacing, mainAxis);
    // Cells plus the gaps between them: two cells of 100 with a gap of 10 make 210.
    const float lastLineLength =
        static_cast<float>(lastLineCount) * cell + static_cast<float>(lastLineCount - 1) * gap;
    const float lastLineOffset = GetStartOffset(mainAxis, lastLineLength);
    const int corner = static_cast<int>(startCorner);
    // Corners 1 and 3 reverse the order along a row, 2 and 3 along a column.
    const bool flipMain = mainAxis == 0 ? (corner == 1 || corner == 3) : (corner == 2 || corner == 3);

    for (int i = 0; i < count; ++i)
    {
        int column = 0;
        int row = 0;
        CellPosition(cells, i, column, row);
        engine::Vector2 start = cells.startOffset;
        if (i >= lastLineStart)
        {
            // Counted from the line's own start corner, so a short line fills from that side of itself.
            int along = (i - lastLineStart);
            // In a reversed last line of two, the first child takes place 1 and the second place
            // 0.
            if (flipMain) along = lastLineCount - 1 - along;
            (mainAxis == 0 ? column : row) = along;
            // Just the main axis is replaced; across it the line keeps the row or column and the
            // offset of the whole grid.
            engine::SetAxisOf(start, mainAxis, lastLineOffset);
        }
        engine::RectTransform& child = *rectChildren[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(column),
                          cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
    }
}
