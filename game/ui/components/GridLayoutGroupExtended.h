#pragma once

#include "engine/ui/GridLayoutGroup.h"

/// The engine's grid, except that a short last line is aligned on its own: with a centred alignment, seven
/// children three to a row put the seventh in the middle of its row instead of under the first.
class GridLayoutGroupExtended : public engine::GridLayoutGroup
{
    SILK_TYPE(GridLayoutGroupExtended)

    /// Sizes every child to the cell size, anchored at the top left.
    void SetLayoutHorizontal() override;
    /// Places the children in their cells; the last line takes the alignment offset of its own length.
    void SetLayoutVertical() override;
};
