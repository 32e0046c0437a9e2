#include "game/ui/components/EventPopUpText.h"

#include "engine/math/Color.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"

namespace UI
{

SILK_REGISTER_COMPONENT(EventPopUpText);

namespace
{

engine::Tweener<float> Fade(engine::TweenManager& tweens, engine::Graphic& graphic, float from, float to)
{
    engine::Handle<engine::Graphic> target(&graphic);
    return tweens
        .Value(from, to, EventPopUpText::FADE_DURATION,
               [target](const float& alpha)
               {
                   if (engine::Graphic* g = target.Get()) g->SetAlpha(alpha);
               })
        .SetUnscaled(true)
        .SetTarget(&graphic);
}

} // namespace

const std::string& EventPopUpText::Message() const
{
    static const std::string none;
    const engine::Text* t = text.Get();
    return t ? t->GetText() : none;
}

void EventPopUpText::ShowText(const std::string& message, float showTime)
{
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Text* label = text.Get();
    engine::Image* back = glow.Get();
    if (label) label->SetText(message);
    GetGameObject().SetActive(true);
    tweens.KillByTarget(this);
    const engine::Color clear(1, 1, 1, 0);
    // A message shown again before the last one ended starts over.
    if (label)
    {
        tweens.KillByTarget(label);
        label->SetColor(clear);
        Fade(tweens, *label, 0.0f, 1.0f).SetEase(engine::Ease::InSine);
        Fade(tweens, *label, 1.0f, 0.0f).SetEase(engine::Ease::OutSine).SetDelay(showTime + GLOW_DELAY);
    }
    engine::Handle<EventPopUpText> self(this);
    const auto end = [self]
    {
        if (EventPopUpText* popup = self.Get()) popup->GetGameObject().SetActive(false);
    };
    if (!back)
    {
        tweens.DelayedCall(showTime + GLOW_DELAY + FADE_DURATION, end, true).SetTarget(this);
        return;
    }
    tweens.KillByTarget(back);
    back->SetColor(clear);
    Fade(tweens, *back, 0.0f, 1.0f).SetEase(engine::Ease::InSine).SetDelay(GLOW_DELAY);
    Fade(tweens, *back, 1.0f, 0.0f).SetEase(engine::Ease::OutSine).SetDelay(showTime + GLOW_DELAY).OnComplete(end);
}

} // namespace UI
