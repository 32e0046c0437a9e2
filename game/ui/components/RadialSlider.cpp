/*
 * Drives a progress ring made of up to three images. The filler leads: its fill amount carries the
 * share and its colour is the one copied to the others, so without a filler the alpha and fade
 * calls do nothing. SetProgress passes through SetValue, while Show and Hide both go through Fade,
 * which keeps its single running tween in a member so that the next fade or the destruction can
 * end it.
 */
#include "game/ui/components/RadialSlider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace UI::Components
{

SILK_REGISTER_COMPONENT(RadialSlider);

void RadialSlider::SetImages(engine::Image* fillerImage, engine::Image* backImage, engine::Image* frameImage)
{
    filler = engine::Handle<engine::Image>(fillerImage);
    back = engine::Handle<engine::Image>(backImage);
    frame = engine::Handle<engine::Image>(frameImage);
}

void RadialSlider::SetValue(float value)
{
    // A share worked out over a zero maximum is infinite or not a number: nothing is done yet.
    if (!std::isfinite(value)) value = 0.0f;
    // Only non-finite values are replaced here; a finite value outside 0..1 goes to the image as
    // it is.
    if (engine::Image* image = filler.Get()) image->SetFillAmount(value);
}

void RadialSlider::SetProgress(float value, float maximum)
{
    // For example 3 of 4 gives 0.75. The zero test comes before the division, so an unset maximum
    // shows an empty ring.
    SetValue(maximum != 0.0f ? value / maximum : 0.0f);
}

void RadialSlider::SetAlpha(float alpha)
{
    engine::Image* image = filler.Get();
    if (!image) return;
    // The whole colour is copied, not just the alpha, so the back and the frame also take the
    // filler's red, green and blue.
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
    if (engine::Image* b = back.Get()) b->SetColor(color);
    if (engine::Image* f = frame.Get()) f->SetColor(color);
}

void RadialSlider::Show(float alpha)
{
    Fade(0.0f, alpha);
}

void RadialSlider::Hide()
{
    engine::Image* image = filler.Get();
    if (!image) return;
    // Starting from the present alpha avoids a jump: a hide called when a show has reached 0.4
    // fades from 0.4 to 0.
    Fade(image->Alpha(), 0.0f);
}

void RadialSlider::Fade(float from, float to)
{
    engine::Image* image = filler.Get();
    if (!image) return;
    // One fade at a time: a hide started during a show takes over from where the show got to.
    fade.Kill();
    engine::Color start = image->GetColor();
    start.a = from;
    engine::Color end = start;
    end.a = to;
    // The tween's callback holds handles rather than image pointers, so an image destroyed during
    // the fade is skipped.
    engine::Handle<engine::Image> fillerHandle = filler;
    engine::Handle<engine::Image> backHandle = back;
    fade = engine::TweenManager::Of(GetWorld())
               .Value<engine::Color>(start, end, FADE_DURATION,
                                     [fillerHandle, backHandle](const engine::Color& color)
                                     {
                                         if (engine::Image* f = fillerHandle.Get()) f->SetColor(color);
                                         if (engine::Image* b = backHandle.Get()) b->SetColor(color);
                                     })
               .SetTarget(this);
}

void RadialSlider::OnDestroy()
{
    fade.Kill();
}

} // namespace UI::Components
