#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include <utility>
#include <vector>

namespace engine
{

/// Space kept free inside a box, per side, in the box's units.
struct RectOffset
{
    /// Left side.
    int left = 0;
    /// Right side.
    int right = 0;
    /// Top side.
    int top = 0;
    /// Bottom side.
    int bottom = 0;

    /// left + right.
    float Horizontal() const { return static_cast<float>(left) + static_cast<float>(right); }
    /// top + bottom.
    float Vertical() const { return static_cast<float>(top) + static_cast<float>(bottom); }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("left", left);
        v("right", right);
        v("top", top);
        v("bottom", bottom);
    }
};

/// The base of the layout groups: places the active children of its object (those with a RectTransform that
/// do not ignore layout) inside its rectangle less the padding, and reports the space they need.
///
/// Subclasses implement the vertical input and the two passes; they may replace either pass and reuse the
/// helpers below (start offsets, alignment, placing a child along an axis).
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup
{
public:
    /// Collects the children to lay out (every subclass that overrides this calls it first).
    void CalculateLayoutInputHorizontal() override;
    /// The smallest width the children need.
    float MinWidth() const override { return totalMin[0]; }
    /// The width the children would like.
    float PreferredWidth() const override { return totalPreferred[0]; }
    /// The flexible width of the children.
    float FlexibleWidth() const override { return totalFlexible[0]; }
    /// The smallest height the children need.
    float MinHeight() const override { return totalMin[1]; }
    /// The height the children would like.
    float PreferredHeight() const override { return totalPreferred[1]; }
    /// The flexible height of the children.
    float FlexibleHeight() const override { return totalFlexible[1]; }

    /// The space kept free inside the rectangle.
    const RectOffset& Padding() const { return padding; }
    /// Sets the padding.
    void SetPadding(const RectOffset& value);
    /// Where the children sit when they need less space than there is.
    TextAnchor ChildAlignment() const { return childAlignment; }
    /// Sets the alignment.
    void SetChildAlignment(TextAnchor value);

    /// Asks for a layout pass.
    void SetDirty();
    /// The children of the last pass, in order (valid during and right after a pass).
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren; }
    /// The group's own rectangle.
    RectTransform* OwnRect() const { return GetComponent<RectTransform>(); }

    /// Whether the children (which, their order, their active flags) differ from when this was last asked.
    bool ChildrenChanged();

    /// Joins the watched groups and asks for a pass.
    void OnEnable() override;
    /// Leaves the watched groups and lets the parent's layout know.
    void OnDisable() override;

protected:
    /// The offset from the rectangle's start (left or top) at which content of that size (padding not
    /// included) starts, given the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// The alignment as a fraction along an axis (0 start, 0.5 middle, 1 end; y counts from the top).
    float GetAlignmentOnAxis(int axis) const;
    /// Records what the children need along an axis.
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Anchors a child to the top-left and puts its start edge at pos along axis (size kept).
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos) const;
    /// Anchors a child to the top-left, puts its start edge at pos along axis and sets its size there.
    void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) const;
    /// As SetChildAlongAxis, for a child that takes scaleFactor times its size.
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float scaleFactor) const;
    /// As SetChildAlongAxis with a size, for a child that takes scaleFactor times its size.
    void SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size,
                                    float scaleFactor) const;
    /// The size of the own rectangle along an axis.
    float RectSize(int axis) const;

    /// The base's authored fields, for subclasses' Fields.
    template <class V> void LayoutGroupFields(V& v)
    {
        v("padding", padding);
        v("childAlignment", childAlignment);
    }

    /// Space kept free inside the rectangle.
    RectOffset padding;
    /// Where the children sit when they need less space than there is.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    /// The children of the current pass.
    std::vector<RectTransform*> rectChildren;
    /// What the children need, per axis.
    float totalMin[2] = {0.0f, 0.0f};
    /// What the children would like, per axis.
    float totalPreferred[2] = {0.0f, 0.0f};
    /// The children's flexible sizes, per axis.
    float totalFlexible[2] = {0.0f, 0.0f};

private:
    std::vector<std::pair<Handle<GameObject>, bool>> watched;
};

} // namespace engine
