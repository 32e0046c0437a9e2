/*
 * Starts a tween on a graphic's alpha and hands it back so the caller can chain onto it.
 */
#include "game/ui/GraphicFade.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

engine::Tweener<float> FadeGraphic(engine::TweenManager& tweens, engine::Graphic& graphic, float alpha,
                                   float duration)
{
    // Both lambdas hold a handle, so a step after the graphic's destruction does nothing.
    engine::Handle<engine::Graphic> handle(&graphic);
    return tweens
        .To<float>([handle] { return handle ? handle->Alpha() : 0.0f; },
                   [handle](const float& value)
                   {
                       if (engine::Graphic* g = handle.Get()) g->SetAlpha(value);
                   },
                   alpha, duration)
        .SetTarget(&graphic);
}
