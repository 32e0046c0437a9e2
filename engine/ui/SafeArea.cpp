/*
 * Turns a safe area in pixels into anchor fractions of the screen and leaves the panel's other
 * placement values as they are.
 */
#include "engine/ui/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine
{

void SafeArea::Apply(RectTransform& panel, const Rect& safeArea, float screenWidth, float screenHeight)
{
    // Starting from the current anchors lets a skipped axis write back its own values.
    Vector2 min = panel.AnchorMin();
    Vector2 max = panel.AnchorMax();
    if (std::isfinite(screenWidth) && screenWidth > 0.0f)
    {
        // On a 1000 pixel wide screen, x = 50 and width = 900 give anchors 0.05 and 0.95.
        min.x = safeArea.x / screenWidth;
        max.x = (safeArea.x + safeArea.width) / screenWidth;
    }
    if (std::isfinite(screenHeight) && screenHeight > 0.0f)
    {
        min.y = safeArea.y / screenHeight;
        max.y = (safeArea.y + safeArea.height) / screenHeight;
    }
    panel.SetAnchors(min, max);
}

bool SafeArea::ApplyIfNeeded(RectTransform& panel, const Screen& screen)
{
    const Rect area = screen.SafeArea();
    if (!ShouldApply(area)) return false;
    Apply(panel, area, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    return true;
}

} // namespace engine
