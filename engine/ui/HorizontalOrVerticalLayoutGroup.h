#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine
{

/// The shared part of the horizontal and vertical groups: children in a row (or column) with spacing.
/// Along the row each child takes its preferred size (or its minimum, when the row is short), plus a share
/// of any space left by its flexible size; across the row it takes the row's inner size when it may stretch.
/// Children keep their own sizes along an axis the group does not control.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    /// Space between neighbours.
    float Spacing() const { return spacing; }
    /// Sets the space between neighbours.
    void SetSpacing(float value);
    /// Whether the children widths are stretched to fill (they count as flexible).
    bool ChildForceExpandWidth() const { return childForceExpandWidth; }
    /// Sets whether widths stretch.
    void SetChildForceExpandWidth(bool value);
    /// Whether the children heights are stretched to fill.
    bool ChildForceExpandHeight() const { return childForceExpandHeight; }
    /// Sets whether heights stretch.
    void SetChildForceExpandHeight(bool value);
    /// Whether the group sets the children's widths.
    bool ChildControlWidth() const { return childControlWidth; }
    /// Sets whether the group sets widths.
    void SetChildControlWidth(bool value);
    /// Whether the group sets the children's heights.
    bool ChildControlHeight() const { return childControlHeight; }
    /// Sets whether the group sets heights.
    void SetChildControlHeight(bool value);
    /// Whether the children's x scale counts in their widths.
    bool ChildScaleWidth() const { return childScaleWidth; }
    /// Sets whether x scale counts.
    void SetChildScaleWidth(bool value);
    /// Whether the children's y scale counts in their heights.
    bool ChildScaleHeight() const { return childScaleHeight; }
    /// Sets whether y scale counts.
    void SetChildScaleHeight(bool value);
    /// Whether the children are placed last to first.
    bool ReverseArrangement() const { return reverseArrangement; }
    /// Sets whether the children are placed last to first.
    void SetReverseArrangement(bool value);

protected:
    /// Works out the totals along an axis, for a vertical or a horizontal group.
    void CalcAlongAxis(int axis, bool isVertical);
    /// Places the children along an axis, for a vertical or a horizontal group.
    void SetChildrenAlongAxis(int axis, bool isVertical);

    /// The shared authored fields, for subclasses' Fields.
    template <class V> void RowFields(V& v)
    {
        LayoutGroupFields(v);
        v("spacing", spacing);
        v("childForceExpandWidth", childForceExpandWidth);
        v("childForceExpandHeight", childForceExpandHeight);
        v("childControlWidth", childControlWidth);
        v("childControlHeight", childControlHeight);
        v("childScaleWidth", childScaleWidth);
        v("childScaleHeight", childScaleHeight);
        v("reverseArrangement", reverseArrangement);
    }

    /// Space between neighbours.
    float spacing = 0.0f;
    /// Whether widths stretch.
    bool childForceExpandWidth = true;
    /// Whether heights stretch.
    bool childForceExpandHeight = true;
    /// Whether the group sets widths.
    bool childControlWidth = true;
    /// Whether the group sets heights.
    bool childControlHeight = true;
    /// Whether x scale counts.
    bool childScaleWidth = false;
    /// Whether y scale counts.
    bool childScaleHeight = false;
    /// Whether the children are placed last to first.
    bool reverseArrangement = false;

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

/// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
    SILK_TYPE(HorizontalLayoutGroup)

    /// Collects the children and works out the widths.
    void CalculateLayoutInputHorizontal() override;
    /// Works out the heights.
    void CalculateLayoutInputVertical() override;
    /// Places the children sideways.
    void SetLayoutHorizontal() override;
    /// Places the children up and down.
    void SetLayoutVertical() override;

    /// Authored fields.
    template <class V> void Fields(V& v) { RowFields(v); }
};

/// Children one below the other, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup
{
    SILK_TYPE(VerticalLayoutGroup)

    /// Collects the children and works out the widths.
    void CalculateLayoutInputHorizontal() override;
    /// Works out the heights.
    void CalculateLayoutInputVertical() override;
    /// Places the children sideways.
    void SetLayoutHorizontal() override;
    /// Places the children up and down.
    void SetLayoutVertical() override;

    /// Authored fields.
    template <class V> void Fields(V& v) { RowFields(v); }
};

} // namespace engine
