/*
 * Moves a UI finger back and forth between two points while its scale runs between two sizes, on
 * unscaled time so that the game's time scale does not affect it. Start turns one leg into
 * constant speeds and places the finger; Update takes one capped step a frame and flips dirClick
 * on arrival. The speeds are worked out once, so later changes to the points, scales or clickSpeed
 * leave them as they were.
 */
#include "game/services/redenvelope/FingerClick.h"

#include "engine/math/Vector3.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"

#include <cmath>

namespace HongbaoStarter
{

SILK_REGISTER_COMPONENT(FingerClick);

namespace
{
float Distance(engine::Vector2 a, engine::Vector2 b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Moves `from` towards `to` by at most `step`, never past it.
engine::Vector2 Towards(engine::Vector2 from, engine::Vector2 to, float step)
{
    const float d = Distance(from, to);
    if (d <= step || d <= 0.0f) return to;
    return {from.x + (to.x - from.x) / d * step, from.y + (to.y - from.y) / d * step};
}

engine::Vector2 ScaleOf(const engine::RectTransform& rect)
{
    const engine::Vector3 s = rect.LocalScale();
    return {s.x, s.y};
}
} // namespace

void FingerClick::Start()
{
    duration = clickSpeed;
    // A leg of no time (or a bad one) jumps straight to its end.
    const bool timed = std::isfinite(duration) && duration > 0.0f;
    // Position and scale get separate speeds so that both finish a leg in the same time: from (0,
    // 0) to (30, 40) in 0.5 s is 50 / 0.5 = 100 units a second, or 2 units in a 0.02 s frame.
    deltaDist = timed ? Distance(point0, point1) / duration : INFINITY;
    deltaScale = timed ? Distance(scale0, scale1) / duration : INFINITY;
    dirClick = true;
    if (engine::RectTransform* finger = fingerPoint.Get())
    {
        finger->SetAnchoredPosition(point0);
        finger->SetLocalScale(engine::Vector3(scale0.x, scale0.y, finger->LocalScale().z));
    }
}

void FingerClick::Update()
{
    engine::RectTransform* finger = fingerPoint.Get();
    if (!finger) return;
    const float dt = static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    const engine::Vector2 targetPoint = dirClick ? point1 : point0;
    const engine::Vector2 targetScale = dirClick ? scale1 : scale0;
    const engine::Vector2 at = Towards(finger->AnchoredPosition(), targetPoint, deltaDist * dt);
    const engine::Vector2 scale = Towards(ScaleOf(*finger), targetScale, deltaScale * dt);
    finger->SetLocalScale(engine::Vector3(scale.x, scale.y, finger->LocalScale().z));
    // Towards returns the target itself once the remainder fits in one step, so a tiny ARRIVAL is
    // enough. Position alone decides the turn; scale is not checked.
    if (Distance(at, targetPoint) < ARRIVAL)
    {
        finger->SetAnchoredPosition(targetPoint);
        dirClick = !dirClick;
    }
    else
        finger->SetAnchoredPosition(at);
}

} // namespace HongbaoStarter
