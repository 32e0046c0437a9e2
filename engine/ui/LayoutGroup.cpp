/*
 * Turns a group's settings and children into layout input and child rectangles. Changing a setting
 * or switching the group on marks its layout through LayoutRebuilder; the pass that follows calls
 * the horizontal input step, which fills rectChildren, the list that the other steps of a pass can
 * then read. The offset and placing helpers convert top-left positions with y downwards into
 * anchored positions. ChildrenChanged works apart from that by comparing the children with a
 * stored snapshot, which LayoutRebuilder polls.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine
{

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    rectChildren.clear();
    for (Transform* child : GetTransform().Children())
    {
        GameObject& object = child->GetGameObject();
        if (!object.ActiveInHierarchy()) continue;
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect || LayoutUtility::IgnoresLayout(object)) continue;
        rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetPadding(const RectOffset& value)
{
    padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value)
{
    childAlignment = value;
    SetDirty();
}

void LayoutGroup::SetDirty()
{
    if (!IsActiveAndEnabled()) return;
    if (RectTransform* rect = OwnRect()) LayoutRebuilder::Of(GetWorld()).MarkLayoutForRebuild(*rect);
}

// Compares position by position, so a mere reorder counts: A, B becoming B, A differs at index 0.
// Asking also replaces the snapshot, so a second call without further changes returns false.
bool LayoutGroup::ChildrenChanged()
{
    const auto& children = GetTransform().Children();
    bool changed = children.size() != watched.size();
    if (!changed)
    {
        for (size_t i = 0; i < children.size(); ++i)
        {
            GameObject& object = children[i]->GetGameObject();
            if (watched[i].first != Handle<GameObject>(&object) || watched[i].second != object.ActiveSelf())
            {
                changed = true;
                break;
            }
        }
    }
    if (changed)
    {
        watched.clear();
        for (Transform* child : children)
            watched.emplace_back(Handle<GameObject>(&child->GetGameObject()),
                                 child->GetGameObject().ActiveSelf());
    }
    return changed;
}

void LayoutGroup::OnEnable()
{
    LayoutRebuilder& layouts = LayoutRebuilder::Of(GetWorld());
    layouts.Register(*this);
    // Called for its side effect: it stores the present children, so the next poll does not report
    // them again on top of the mark made here.
    ChildrenChanged();
    SetDirty();
}

void LayoutGroup::OnDisable()
{
    // Marks directly instead of through SetDirty, which returns early for a group that is not
    // active and enabled.
    LayoutRebuilder* layouts = LayoutRebuilder::Find(GetWorld());
    if (!layouts) return;
    layouts->Unregister(*this);
    // The parent's layout may depend on this group's sizes.
    if (RectTransform* rect = OwnRect()) layouts->MarkLayoutForRebuild(*rect);
}

float LayoutGroup::RectSize(int axis) const
{
    const RectTransform* rect = OwnRect();
    return rect ? AxisOf(rect->Size(), axis) : 0.0f;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    return axis == 0 ? TextAnchorColumn(childAlignment) : TextAnchorRow(childAlignment);
}

// With a width of 200, padding 10 left and 20 right, and content of 100, the surplus is 70, so a
// middle alignment starts at 10 + 35 = 45. Content that is too large gives a negative surplus, and
// any alignment but the start one then shifts it back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float requiredSpace =
        requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float surplus = RectSize(axis) - requiredSpace;
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis)
{
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) const
{
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) const
{
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos,
                                             float scaleFactor) const
{
    // With both anchors on one point the size no longer depends on the parent, so the size delta
    // read below is the size itself.
    rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    Vector2 position = rect.AnchoredPosition();
    // For pos 10, size 40, pivot 0.5 and scale 1, x becomes 10 + 20 = 30 and y becomes -10 - 20 =
    // -30.
    const float size = AxisOf(rect.SizeDelta(), axis);
    const float p = AxisOf(rect.Pivot(), axis);
    // x grows to the right from the left edge, y downwards from the top edge.
    SetAxisOf(position, axis,
              axis == 0 ? pos + size * p * scaleFactor : -pos - size * (1.0f - p) * scaleFactor);
    rect.SetAnchoredPosition(position);
}

void LayoutGroup::SetChildAlongAxisWithScale(RectTransform& rect, int axis, float pos, float size,
                                             float scaleFactor) const
{
    rect.SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
    Vector2 delta = rect.SizeDelta();
    SetAxisOf(delta, axis, size);
    // This may ask for a rebuild of the child, which the rebuilder ignores while a pass is
    // running.
    rect.SetSizeDelta(delta);
    Vector2 position = rect.AnchoredPosition();
    const float p = AxisOf(rect.Pivot(), axis);
    SetAxisOf(position, axis,
              axis == 0 ? pos + size * p * scaleFactor : -pos - size * (1.0f - p) * scaleFactor);
    rect.SetAnchoredPosition(position);
}

} // namespace engine
