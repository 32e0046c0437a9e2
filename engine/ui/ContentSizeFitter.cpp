/*
 * Turns changes on fitters and layout elements into layout requests, and applies the fitter's size
 * when the layout pass calls back. Setters and enable or disable events go through one helper that
 * marks the object's RectTransform with the world's rebuilder. The size itself is set in the two
 * SetLayout methods, one axis each, from what LayoutUtility reports for the object.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine
{

SILK_REGISTER_COMPONENT(ContentSizeFitter);
SILK_REGISTER_COMPONENT(LayoutElement);

namespace
{

// Marks the layout the component's object takes part in; `create` makes the interface state when there is
// none yet (a fitter is a layout root of its own).
void MarkLayout(Component& component, bool create)
{
    // Objects inactive in the hierarchy are skipped; the OnEnable handlers below mark the layout
    // again.
    if (!component.GetGameObject().ActiveInHierarchy()) return;
    LayoutRebuilder* layouts = LayoutRebuilder::Find(component.GetWorld());
    if (!layouts && create) layouts = &LayoutRebuilder::Of(component.GetWorld());
    auto* rect = component.GetComponent<RectTransform>();
    if (layouts && rect) layouts->MarkLayoutForRebuild(*rect);
}

} // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode value)
{
    horizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value)
{
    verticalFit = value;
    SetDirty();
}

void ContentSizeFitter::Fit(int axis)
{
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = GetComponent<RectTransform>();
    // Testing for the two sizing modes, not for Unconstrained, also leaves the size alone if the
    // field holds some other number.
    if (!rect || (mode != FitMode::MinSize && mode != FitMode::PreferredSize)) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void ContentSizeFitter::SetLayoutHorizontal()
{
    Fit(0);
}

void ContentSizeFitter::SetLayoutVertical()
{
    Fit(1);
}

void ContentSizeFitter::SetDirty()
{
    // A switched-off fitter only stores the new mode, which OnEnable then brings into a layout
    // pass.
    if (IsActiveAndEnabled()) MarkLayout(*this, true);
}

void ContentSizeFitter::OnEnable()
{
    MarkLayout(*this, true);
}

void ContentSizeFitter::OnDisable()
{
    // Bypasses the enabled check in SetDirty, so switching off still requests a pass. No interface
    // state is made just for this.
    MarkLayout(*this, false);
}

// Unlike the fitter's version this does not look at the enabled flag, and it never creates the
// interface state: without a rebuilder the call does nothing.
void LayoutElement::SetDirty()
{
    MarkLayout(*this, false);
}

void LayoutElement::SetIgnoreLayout(bool value)
{
    ignoreLayout = value;
    SetDirty();
}

// Values are stored unclamped because negative ones have a meaning: setting -1 withdraws an
// override. Each call requests a pass, even when the value is unchanged.
#define SILK_ELEMENT_SETTER(Name, field)                                                                     \
    void LayoutElement::Set##Name(float value)                                                               \
    {                                                                                                        \
        field = value;                                                                                       \
        SetDirty();                                                                                          \
    }
SILK_ELEMENT_SETTER(MinWidth, minWidth)
SILK_ELEMENT_SETTER(MinHeight, minHeight)
SILK_ELEMENT_SETTER(PreferredWidth, preferredWidth)
SILK_ELEMENT_SETTER(PreferredHeight, preferredHeight)
SILK_ELEMENT_SETTER(FlexibleWidth, flexibleWidth)
SILK_ELEMENT_SETTER(FlexibleHeight, flexibleHeight)
#undef SILK_ELEMENT_SETTER

void LayoutElement::SetLayoutPriority(int value)
{
    layoutPriority = value;
    SetDirty();
}

void LayoutElement::OnEnable()
{
    MarkLayout(*this, false);
}

void LayoutElement::OnDisable()
{
    MarkLayout(*this, false);
}

} // namespace engine
