#include "game/services/sdk/CanvasRect.h"

#include "engine/math/Bounds.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Oru
{

CanvasRect CanvasRect::Measure(const engine::RectTransform& rect)
{
    CanvasRect measured;
    measured.own = rect.GetRect();
    engine::Canvas* canvas = rect.GetGameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) return measured;
    // A canvas-sized rectangle laid at the root canvas's corner covers exactly the root canvas's own
    // rectangle, so that rectangle is measured directly.
    const engine::Bounds bounds = engine::RectTransformUtility::RectBoundsInSpaceOf(
        canvas->RootCanvas().GetRectTransform(), rect.GetTransform());
    measured.canvas =
        engine::Rect::MinMaxRect(bounds.Min().x, bounds.Min().y, bounds.Max().x, bounds.Max().y);
    return measured;
}

} // namespace Oru
