/*
 * Covers the screen with one image and uncovers it again, using two tweens started together, the
 * second one delayed. The component claims its world's single slot on waking, which is how callers
 * reach it, and gives the slot up when destroyed.
 */
#include "game/ui/components/DeathCurtain.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/ui/Image.h"
#include "game/core/util/TweenExtensions.h"

SILK_REGISTER_COMPONENT(DeathCurtain);

namespace
{
} // namespace

DeathCurtain* DeathCurtain::Instance()
{
    return engine::SingleInstances::Current().Get<DeathCurtain>();
}

void DeathCurtain::Awake()
{
    engine::SingleInstances::Of(GetWorld()).ClaimFirst(*this);
}

void DeathCurtain::OnDestroy()
{
    engine::SingleInstances::Of(GetWorld()).Release(*this);
}

void DeathCurtain::Show(std::function<void()> callback)
{
    engine::Image* image = curtain.Get();
    if (!image)
    {
        // Without a curtain the death still has to go on.
        if (callback) callback();
        return;
    }
    Extensions::TweenExtensions::AlphaTo(*image, 1.0f, FADE_DURATION)
        .OnComplete(
            [callback = std::move(callback)]
            {
                if (callback) callback();
            });
    // The delay counts from the start of the close: covered at 0.3 s, opening from 0.5 s, which
    // leaves 0.2 s at full alpha.
    Extensions::TweenExtensions::AlphaTo(*image, 0.0f, FADE_DURATION).SetDelay(OPEN_DELAY);
}
