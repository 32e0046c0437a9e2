/*
 * Compares positions by squared distance or unit direction, and pulses a scale through the world's
 * tween manager. The direction overload for two transforms picks the target's coordinates and
 * hands them to the point overload, which picks the origin's to match. Bounce goes through
 * ResetScale before it starts its own tween.
 */
#include "game/core/util/TransformExtensions.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

float TransformExtensions::GetSqrDistance(const engine::Transform& a, const engine::Transform& b)
{
    return engine::Vector3::SqrDistance(a.Position(), b.Position());
}

float TransformExtensions::GetSqrDistance(const engine::Transform& a, const engine::Vector3& point)
{
    return engine::Vector3::SqrDistance(a.Position(), point);
}

engine::Vector3 TransformExtensions::GetDirectionToPoint(const engine::Transform& origin,
                                                         const engine::Transform& target, Space space)
{
    return GetDirectionToPoint(origin, space == Space::World ? target.Position() : target.LocalPosition(),
                               space);
}

engine::Vector3 TransformExtensions::GetDirectionToPoint(const engine::Transform& origin,
                                                         const engine::Vector3& target, Space space)
{
    const engine::Vector3 from = space == Space::World ? origin.Position() : origin.LocalPosition();
    // Normalized gives the zero vector at a length of 0.00001 or less.
    return (target - from).Normalized();
}

void TransformExtensions::ResetScale(engine::Transform& transform, const engine::Vector3& scale)
{
    // Killing comes first, since a tween still running could overwrite the scale set below.
    // Without a tween manager only the scale is set.
    if (auto* tweens = transform.GetWorld().FindService<engine::TweenManager>())
        tweens->KillByTarget(engine::TweenTarget(&transform));
    transform.SetLocalScale(scale);
}

engine::Tweener<engine::Vector3> TransformExtensions::Bounce(engine::Transform& transform,
                                                             const engine::Vector3& originScale,
                                                             float scaleMultiplier, float duration)
{
    // Repeated calls don't add up: a second bounce starts from originScale, not from the
    // half-grown size the first one had reached.
    ResetScale(transform, originScale);
    // The multiplier is added, not multiplied: with 0.2, a scale of 1 peaks at 1.2 and a scale of
    // 2 at 2.2.
    const engine::Vector3 peak =
        originScale + engine::Vector3(scaleMultiplier, scaleMultiplier, scaleMultiplier);
    // Two yoyo loops are one way out and one way back, so the scale ends at originScale again.
    return engine::TweenManager::Of(transform.GetWorld())
        .Scale(transform, peak, duration)
        .SetEase(engine::Ease::InSine)
        .SetLoops(2, engine::LoopType::Yoyo);
}
