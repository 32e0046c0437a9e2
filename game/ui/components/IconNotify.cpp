/*
 * Scales an icon in and out and places it at its target's position, held within a share of the
 * screen. Showing and hiding both kill the icon's earlier tweens first, so the latest request
 * wins.
 */
#include "game/ui/components/IconNotify.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

SILK_REGISTER_COMPONENT(IconNotify);

void IconNotify::KillTweens()
{
    // A missing tween service is tolerated, since OnDestroy comes through here too.
    if (engine::TweenManager* tweens = GetWorld().FindService<engine::TweenManager>())
        tweens->KillByTarget(&GetTransform());
}

void IconNotify::ShowIcon()
{
    GetGameObject().SetActive(true);
    // A hide still running would deactivate the icon when it completes, so it must go before the
    // pop starts.
    KillTweens();
    engine::TweenManager::Of(GetWorld())
        .Scale(GetTransform(), SHOWN_SCALE, SHOW_DURATION)
        .SetEase(engine::Ease::OutBack);
}

void IconNotify::HideIcon()
{
    KillTweens();
    engine::Handle<engine::GameObject> object(&GetGameObject());
    engine::TweenManager::Of(GetWorld())
        .Scale(GetTransform(), 0.0f, HIDE_DURATION)
        .OnComplete(
            [object]
            {
                if (engine::GameObject* o = object.Get()) o->SetActive(false);
            });
}

void IconNotify::OnDestroy()
{
    KillTweens();
    GetGameObject().SetActive(false);
}

void IconNotify::UpdatePosition(const engine::Vector2& screenSize, const engine::Vector2& objectPosition)
{
    // Positions count from the centre: a width of 1000 allows -440 to 440, so a target at x 600
    // puts the icon at 440.
    const engine::Vector2 limit = screenSize * EDGE;
    const engine::Vector2 clamped(engine::Mathf::Clamp(objectPosition.x, -limit.x, limit.x),
                                  engine::Mathf::Clamp(objectPosition.y, -limit.y, limit.y));
    // Read each time: the icon may be placed before it was ever active.
    engine::RectTransform* own = GetComponent<engine::RectTransform>();
    if (own) own->SetAnchoredPosition(clamped);
    const engine::Vector2 iconPosition = own ? own->AnchoredPosition() : clamped;
    // The angle is measured from straight down and has no sign, so the side of the screen supplies
    // it. An icon at (440, 0) with its target at (600, 0) gets a positive right angle.
    const float angle = engine::Vector2::Angle(engine::Vector2(0.0f, -1.0f), objectPosition - iconPosition);
    if (engine::RectTransform* arrow = background.Get())
        arrow->SetLocalRotationZ(clamped.x > 0.0f ? angle : -angle);
}
