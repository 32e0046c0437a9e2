#include "game/ui/components/DeathCurtain.h"

#include "engine/scene/SingleInstance.h"
#include "engine/ui/Image.h"
#include "game/core/util/TweenExtensions.h"

SILK_REGISTER_COMPONENT(DeathCurtain);

namespace
{
using Slot = engine::SingleInstance<DeathCurtain>;
} // namespace

DeathCurtain* DeathCurtain::Instance()
{
    return Slot::Get();
}

void DeathCurtain::Awake()
{
    Slot::ClaimFirst(*this);
}

void DeathCurtain::OnDestroy()
{
    Slot::Release(*this);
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
    Extensions::TweenExtensions::AlphaTo(*image, 0.0f, FADE_DURATION).SetDelay(OPEN_DELAY);
}
