#pragma once

#include "engine/math/Color.h"
#include "game/ui/transitions/ScaleTransition.h"

namespace engine
{
class Image;
}

namespace UI::Transitions
{

/// The pop-up over a darkening full-screen background: the background fades in to its authored alpha while
/// the body grows, and fades out (then switches off) while it shrinks.
class SimpleDialogTransition final : public ScaleTransition
{
public:
    /// A pop-up of the body over the background, fadeDuration seconds each way; the background's colour now
    /// is the one it fades in to.
    SimpleDialogTransition(engine::Handle<engine::RectTransform> dialogRect,
                           engine::Handle<engine::Image> background, float fadeDuration);

    /// The background 0 -> its alpha (OutSine), with the pop-up's show.
    engine::Routine Show(Action onEnd) override;
    /// The background its alpha -> 0 (InSine, switched off at the end), with the pop-up's hide.
    engine::Routine Hide(Action onEnd) override;

private:
    engine::Handle<engine::Image> background;
    engine::Color _backgroundColor;
};

} // namespace UI::Transitions
