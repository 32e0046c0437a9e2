#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine
{

/// What a content size fitter sizes its object to, per axis.
enum class FitMode : int
{
    /// Leaves the size alone.
    Unconstrained = 0,
    /// The object's minimum size.
    MinSize = 1,
    /// The object's preferred size (a layout group on it gives the space its children want).
    PreferredSize = 2,
};

/// Sizes its own object to what its layout elements ask for (a scroll view's content that grows with its
/// list), keeping the anchors and pivot.
class ContentSizeFitter final : public Component, public ILayoutSelfController
{
    SILK_TYPE(ContentSizeFitter)

    /// How the width is set.
    FitMode HorizontalFit() const { return horizontalFit; }
    /// Sets how the width is set.
    void SetHorizontalFit(FitMode value);
    /// How the height is set.
    FitMode VerticalFit() const { return verticalFit; }
    /// Sets how the height is set.
    void SetVerticalFit(FitMode value);

    /// Sets the width.
    void SetLayoutHorizontal() override;
    /// Sets the height.
    void SetLayoutVertical() override;
    /// Asks for a layout pass.
    void SetDirty();
    /// Asks for a layout pass.
    void OnEnable() override;
    /// Asks for a layout pass.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("horizontalFit", horizontalFit);
        v("verticalFit", verticalFit);
    }

private:
    void Fit(int axis);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

/// Overrides the layout values of its object, or takes it out of its parent's layout group. Values below 0
/// leave the other elements' values in place.
class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer
{
    SILK_TYPE(LayoutElement)

    /// Whether the parent's layout group leaves this object alone.
    bool IgnoreLayout() const override { return ignoreLayout; }
    /// Sets whether the parent's group leaves this object alone.
    void SetIgnoreLayout(bool value);
    /// The minimum width (-1: none).
    float MinWidth() const override { return minWidth; }
    /// Sets the minimum width.
    void SetMinWidth(float value);
    /// The minimum height (-1: none).
    float MinHeight() const override { return minHeight; }
    /// Sets the minimum height.
    void SetMinHeight(float value);
    /// The preferred width (-1: none).
    float PreferredWidth() const override { return preferredWidth; }
    /// Sets the preferred width.
    void SetPreferredWidth(float value);
    /// The preferred height (-1: none).
    float PreferredHeight() const override { return preferredHeight; }
    /// Sets the preferred height.
    void SetPreferredHeight(float value);
    /// The flexible width (-1: none).
    float FlexibleWidth() const override { return flexibleWidth; }
    /// Sets the flexible width.
    void SetFlexibleWidth(float value);
    /// The flexible height (-1: none).
    float FlexibleHeight() const override { return flexibleHeight; }
    /// Sets the flexible height.
    void SetFlexibleHeight(float value);
    /// Wins over the object's other layout elements.
    int LayoutPriority() const override { return layoutPriority; }
    /// Sets the priority.
    void SetLayoutPriority(int value);

    /// Asks for a layout pass.
    void OnEnable() override;
    /// Asks for a layout pass.
    void OnDisable() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("ignoreLayout", ignoreLayout);
        v("minWidth", minWidth);
        v("minHeight", minHeight);
        v("preferredWidth", preferredWidth);
        v("preferredHeight", preferredHeight);
        v("flexibleWidth", flexibleWidth);
        v("flexibleHeight", flexibleHeight);
        v("layoutPriority", layoutPriority);
    }

private:
    void SetDirty();

    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
    int layoutPriority = 1;
};

} // namespace engine
