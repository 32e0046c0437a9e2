/*
 * Shows a message by queuing its fades up front: a fade in and a delayed fade out for the text,
 * and the same for the glow. A new call kills the queued fades and starts over. The end of the
 * glow's fade out switches the whole object off.
 */
#include "game/ui/components/EventPopUpText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/util/TweenExtensions.h"

#include <cmath>

namespace UI
{

SILK_REGISTER_COMPONENT(EventPopUpText);

void EventPopUpText::ShowText(const std::string& message, float showTime)
{
    engine::Text* label = text.Get();
    engine::Image* light = glow.Get();
    if (label) label->SetText(message);
    GetGameObject().SetActive(true);
    // A negative, infinite or NaN time counts as zero. With a showTime of 2, both fade outs start
    // at 2.3 s and end at 2.8 s.
    const float outDelay = (std::isfinite(showTime) && showTime > 0.0f ? showTime : 0.0f) + GLOW_DELAY;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    using Extensions::TweenExtensions;
    // The previous message's fades would switch the new one off.
    if (label)
    {
        tweens.KillByTarget(label);
        // Back to clear, so the fade in starts from zero whatever alpha the killed fade had
        // reached.
        label->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        TweenExtensions::AlphaTo(*label, 1.0f, FADE_SECONDS).SetEase(engine::Ease::InSine);
        TweenExtensions::AlphaTo(*label, 0.0f, FADE_SECONDS).SetDelay(outDelay).SetEase(engine::Ease::OutSine);
    }
    if (!light) return;
    tweens.KillByTarget(light);
    light->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    TweenExtensions::AlphaTo(*light, 1.0f, FADE_SECONDS).SetDelay(GLOW_DELAY).SetEase(engine::Ease::InSine);
    engine::Handle<EventPopUpText> self(this);
    TweenExtensions::AlphaTo(*light, 0.0f, FADE_SECONDS)
        .SetDelay(outDelay)
        .SetEase(engine::Ease::OutSine)
        .OnComplete(
            [self]
            {
                if (EventPopUpText* popup = self.Get()) popup->GetGameObject().SetActive(false);
            });
}

} // namespace UI
