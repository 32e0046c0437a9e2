#pragma once

#include "engine/ui/RectTransform.h"

namespace engine
{

/// Reads the layout values of an object: among its active and enabled layout elements, the highest
/// priority that has an opinion (a value of 0 or more) wins, and among equal priorities the largest value.
class LayoutUtility
{
public:
    /// The smallest size along axis (0 when nobody says).
    static float GetMinSize(const RectTransform& rect, int axis);
    /// The preferred size along axis: at least the minimum (0 when nobody says).
    static float GetPreferredSize(const RectTransform& rect, int axis);
    /// The flexible size along axis (0 when nobody says).
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    /// GetMinSize along x.
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    /// GetPreferredSize along x.
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    /// GetFlexibleSize along x.
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    /// GetMinSize along y.
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    /// GetPreferredSize along y.
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    /// GetFlexibleSize along y.
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
    /// Whether an active and enabled component of the object opts out of its parent's layout group.
    static bool IgnoresLayout(const GameObject& object);
};

} // namespace engine
