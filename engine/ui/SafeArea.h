#pragma once

#include "engine/math/Rect.h"

namespace engine
{

class RectTransform;
class Screen;

/// Fitting interface panels into the part of the screen that notches and rounded corners leave free. The
/// screen's safe area comes from the world's Screen (set from the device or configuration; the full screen
/// by default).
class SafeArea
{
public:
    /// A safe area whose bottom lies at most this many pixels above the screen's bottom is left unapplied.
    static constexpr float MIN_BOTTOM_INSET = 40.0f;

    /// Whether a panel should be fitted to this safe area: its y lies above MIN_BOTTOM_INSET pixels.
    static bool ShouldApply(const Rect& safeArea) { return safeArea.y > MIN_BOTTOM_INSET; }
    /// Sets the panel's anchors to the safe area as fractions of the screen: the minimum anchor is the
    /// area's position over the screen size, the maximum its position plus size. Axes of no size keep their
    /// anchors.
    static void Apply(RectTransform& panel, const Rect& safeArea, float screenWidth, float screenHeight);
    /// Apply with the screen's safe area and size when ShouldApply holds; returns whether it applied.
    static bool ApplyIfNeeded(RectTransform& panel, const Screen& screen);
};

} // namespace engine
