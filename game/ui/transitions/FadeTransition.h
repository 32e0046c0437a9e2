#pragma once

#include "engine/object/Handle.h"
#include "game/ui/transitions/ITransition.h"

namespace engine
{
class CanvasGroup;
}

namespace UI::Transitions
{

/// A fade of a whole panel through its canvas group, frame by frame on real time. The panel takes touches
/// only once it is fully shown. A Show or Hide asked for while a fade runs is refused outright: nothing
/// happens and its end action never runs.
class FadeTransition final : public ITransition
{
public:
    /// A fade of the group over animationDuration seconds.
    FadeTransition(engine::Handle<engine::CanvasGroup> canvasGroup, float animationDuration);

    /// Whether a fade runs.
    bool InTransition() const override { return inTransition; }
    /// Fades 0 -> 1, then makes the group interactable and blocking touches, then onEnd.
    engine::Routine Show(Action onEnd) override;
    /// Makes the group inert at once, fades 1 -> 0, then onEnd.
    engine::Routine Hide(Action onEnd) override;
    /// The fade itself: alpha from -> to over the duration, then `end`.
    engine::Routine Fade(float from, float to, Action end);

private:
    void SetAlpha(float alpha) const;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    float animationDuration = 0.0f;
    bool inTransition = false;
};

} // namespace UI::Transitions
