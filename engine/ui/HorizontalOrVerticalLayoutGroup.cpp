/*
 * Lays children out in a row or a column with one shared algorithm, told by an axis and an
 * isVertical flag which case it handles. CalcAlongAxis sums or maximises the children's sizes into
 * totals for an axis, and SetChildrenAlongAxis later compares those totals with the real size to
 * share out space. For each axis the totals must therefore be calculated before the children are
 * placed. Both steps get child sizes from GetChildSizes, so they agree on what each child asks
 * for. The horizontal calculate pass also collects the children, so it comes before everything
 * else.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutUtility.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(HorizontalLayoutGroup);
SILK_REGISTER_COMPONENT(VerticalLayoutGroup);

namespace
{

float ScaleOf(const RectTransform& rect, int axis)
{
    const Vector3 scale = rect.LocalScale();
    return axis == 0 ? scale.x : scale.y;
}

} // namespace

// Defines one setter per flag; each name must match a Set function declared in the header. The
// layout is marked dirty even when the value is unchanged.
#define SILK_ROW_SETTER(Name, field)                                                                         \
    void HorizontalOrVerticalLayoutGroup::Set##Name(bool value)                                              \
    {                                                                                                        \
        field = value;                                                                                       \
        SetDirty();                                                                                          \
    }
SILK_ROW_SETTER(ChildForceExpandWidth, childForceExpandWidth)
SILK_ROW_SETTER(ChildForceExpandHeight, childForceExpandHeight)
SILK_ROW_SETTER(ChildControlWidth, childControlWidth)
SILK_ROW_SETTER(ChildControlHeight, childControlHeight)
SILK_ROW_SETTER(ChildScaleWidth, childScaleWidth)
SILK_ROW_SETTER(ChildScaleHeight, childScaleHeight)
SILK_ROW_SETTER(ReverseArrangement, reverseArrangement)
#undef SILK_ROW_SETTER

void HorizontalOrVerticalLayoutGroup::SetSpacing(float value)
{
    // An infinite or NaN spacing would spread through the totals into the position of each
    // following child, so it becomes 0.
    spacing = std::isfinite(value) ? value : 0.0f;
    SetDirty();
}

// A child whose size is not controlled reports its own size delta as both minimum and preferred,
// so interpolating between them cannot change it. Force expand still raises its flexible size to
// at least 1: it then gets a larger slot and is aligned inside it, not stretched.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const
{
    if (!controlSize)
    {
        min = AxisOf(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    }
    else
    {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (forceExpand) flexible = flexible > 1.0f ? flexible : 1.0f;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;

    float totalMinSize = combinedPadding;
    float totalPreferredSize = combinedPadding;
    float totalFlexibleSize = 0.0f;
    // Across the row the largest child counts; along it they add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren)
    {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // The flexible size is scaled too, because placing multiplies a child's whole size, its
        // share of the surplus included, by the same scale. Without this the shares would not add
        // up to the surplus.
        if (useScale)
        {
            const float scale = ScaleOf(*child, axis);
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis)
        {
            // Padding is part of each candidate and of the starting value, so a group without
            // children still asks for its padding.
            totalMinSize = std::fmax(min + combinedPadding, totalMinSize);
            totalPreferredSize = std::fmax(preferred + combinedPadding, totalPreferredSize);
            totalFlexibleSize = std::fmax(flexible, totalFlexibleSize);
        }
        else
        {
            totalMinSize += min + spacing;
            totalPreferredSize += preferred + spacing;
            totalFlexibleSize += flexible;
        }
    }
    // Each child added a spacing after itself, but the last has no neighbour. Three children of 50
    // with spacing 10 and padding 20 give 20 + 180 - 10 = 190. An empty group added none, so
    // nothing comes off.
    if (!alongOtherAxis && !rectChildren.empty())
    {
        totalMinSize -= spacing;
        totalPreferredSize -= spacing;
    }
    // Keeps preferred from falling below the minimum, so the range that placing interpolates over
    // is not negative.
    totalPreferredSize = std::fmax(totalMinSize, totalPreferredSize);
    SetLayoutInputForAxis(totalMinSize, totalPreferredSize, totalFlexibleSize, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    const float size = RectSize(axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    // True when the axis runs across the arrangement: axis 0 of a vertical group or axis 1 of a
    // horizontal one.
    const bool alongOtherAxis = isVertical != (axis == 1);
    const size_t count = rectChildren.size();

    // Reversing changes only which child takes each slot; the slots are still walked from the
    // leading edge. With 3 children, slot 0 gets child 2.
    auto childAt = [&](size_t i) -> RectTransform&
    { return *rectChildren[reverseArrangement ? count - 1 - i : i]; };

    if (alongOtherAxis)
    {
        const float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (size_t i = 0; i < count; ++i)
        {
            RectTransform& child = childAt(i);
            float min = 0.0f;
            float preferred = 0.0f;
            float flexible = 0.0f;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scale = useScale ? ScaleOf(child, axis) : 1.0f;
            // With size 200 and total padding 20 the inner size is 180. A child with minimum 50
            // and preferred 120 takes 120, or the full 180 if it is flexible. The minimum wins
            // even when it exceeds the inner size.
            const float required = Mathf::Clamp(innerSize, min, flexible > 0.0f ? size : preferred);
            const float startOffset = GetStartOffset(axis, required * scale);
            if (controlSize)
                SetChildAlongAxisWithScale(child, axis, startOffset, required, scale);
            else
            {
                // The child keeps its size and is shifted inside its slot: a slot of 180, a child
                // of 100 and an alignment of 0.5 shift it by 40.
                const float offsetInCell = (required - AxisOf(child.SizeDelta(), axis)) * alignmentOnAxis;
                SetChildAlongAxisWithScale(child, axis, startOffset + offsetInCell, scale);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float surplusSpace = size - totalPreferred[axis];
    if (surplusSpace > 0.0f)
    {
        // Without flexible children the whole block is moved by the alignment; padding is taken
        // off because GetStartOffset is given sizes without it, as in the branch above. Otherwise
        // the surplus becomes a size per flexible unit: size 400, preferred 300 and a flexible
        // total of 2 give 50 per unit.
        if (totalFlexible[axis] == 0.0f)
            pos = GetStartOffset(axis, totalPreferred[axis] -
                                           (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        else if (totalFlexible[axis] > 0.0f)
            itemFlexibleMultiplier = surplusSpace / totalFlexible[axis];
    }
    float minMaxLerp = 0.0f;
    // Equal totals would divide by zero, so the factor stays 0 and children start from their
    // minimum. Otherwise minimum 100, preferred 300 and size 200 give 0.5, putting each child
    // halfway between its two sizes.
    if (totalMin[axis] != totalPreferred[axis])
        minMaxLerp = Mathf::Clamp01((size - totalMin[axis]) / (totalPreferred[axis] - totalMin[axis]));

    for (size_t i = 0; i < count; ++i)
    {
        RectTransform& child = childAt(i);
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scale = useScale ? ScaleOf(child, axis) : 1.0f;
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize)
            SetChildAlongAxisWithScale(child, axis, pos, childSize, scale);
        else
        {
            const float offsetInCell = (childSize - AxisOf(child.SizeDelta(), axis)) * alignmentOnAxis;
            SetChildAlongAxisWithScale(child, axis, pos + offsetInCell, scale);
        }
        // childSize is unscaled, so the scale is applied here to advance by the room the child
        // really takes up.
        pos += childSize * scale + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal()
{
    // The base call must come first: it collects the children that CalcAlongAxis walks, and the
    // later passes reuse that list.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical()
{
    CalcAlongAxis(1, false);
}

void HorizontalLayoutGroup::SetLayoutHorizontal()
{
    SetChildrenAlongAxis(0, false);
}

void HorizontalLayoutGroup::SetLayoutVertical()
{
    SetChildrenAlongAxis(1, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    // For a column, axis 0 runs across, so the widest child decides the width instead of the sum.
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical()
{
    CalcAlongAxis(1, true);
}

void VerticalLayoutGroup::SetLayoutHorizontal()
{
    SetChildrenAlongAxis(0, true);
}

void VerticalLayoutGroup::SetLayoutVertical()
{
    SetChildrenAlongAxis(1, true);
}

} // namespace engine
