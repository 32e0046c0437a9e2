#include "game/ui/components/EventPopUpText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "game/core/util/TweenExtensions.h"

namespace UI
{

SILK_REGISTER_COMPONENT(EventPopUpText);

void EventPopUpText::ShowText(const std::string& message, float showTime)
{
    engine::Text* label = text.Get();
    engine::Image* back = glow.Get();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // An earlier show's fade-out would switch the new message off halfway.
    if (label) tweens.KillByTarget(label);
    if (back) tweens.KillByTarget(back);
    if (label) label->SetText(message);
    GetGameObject().SetActive(true);
    const engine::Color transparentWhite(1.0f, 1.0f, 1.0f, 0.0f);
    const float hideDelay = (showTime > 0.0f ? showTime : 0.0f) + GLOW_DELAY;
    if (label)
    {
        label->SetColor(transparentWhite);
        Extensions::TweenExtensions::AlphaTo(*label, 1.0f, FADE_DURATION).SetEase(engine::Ease::InSine);
    }
    engine::Handle<engine::GameObject> self(&GetGameObject());
    auto switchOff = [self]
    {
        if (engine::GameObject* o = self.Get()) o->SetActive(false);
    };
    if (back)
    {
        back->SetColor(transparentWhite);
        Extensions::TweenExtensions::AlphaTo(*back, 1.0f, FADE_DURATION)
            .SetDelay(GLOW_DELAY)
            .SetEase(engine::Ease::InSine);
    }
    if (label)
    {
        auto fadeOut = Extensions::TweenExtensions::AlphaTo(*label, 0.0f, FADE_DURATION);
        fadeOut.SetDelay(hideDelay).SetEase(engine::Ease::OutSine);
        // Without a glow the text's fade-out ends the show.
        if (!back) fadeOut.OnComplete(switchOff);
    }
    if (back)
        Extensions::TweenExtensions::AlphaTo(*back, 0.0f, FADE_DURATION)
            .SetDelay(hideDelay)
            .SetEase(engine::Ease::OutSine)
            .OnComplete(switchOff);
}

} // namespace UI
