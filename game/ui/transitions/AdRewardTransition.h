#pragma once

#include "engine/object/Handle.h"
#include "game/ui/transitions/ITransition.h"

#include <vector>

namespace engine
{
class CanvasGroup;
class Image;
class Transform;
} // namespace engine

namespace UI::Transitions
{

/// The reward pop-up: a part flies in from one point to another over a darkening background, then the panel
/// fades in while its elements grow, and the rays behind start turning for good. On hide everything flies,
/// fades and clears the other way. A Show or Hide asked for while one runs is refused outright: nothing
/// happens and its end action never runs.
class AdRewardTransition final : public ITransition
{
public:
    /// Seconds of one full turn of the rays, in units of the animation duration.
    static constexpr float TURN_DURATIONS = 30.0f;

    /// The pop-up of a reward panel, animationDuration seconds per stage; the background's alpha now is the
    /// one it darkens to.
    AdRewardTransition(engine::Handle<engine::Transform> movePart,
                       engine::Handle<engine::Transform> fromPoint, engine::Handle<engine::Transform> toPoint,
                       engine::Handle<engine::Image> background,
                       engine::Handle<engine::Transform> rotationPart,
                       std::vector<engine::Handle<engine::Transform>> elementsToScale,
                       engine::Handle<engine::CanvasGroup> canvasGroup, float animationDuration);

    /// Whether a stage runs.
    bool InTransition() const override { return inTransition; }
    /// Fly-in and darkening, then fade-in and growth; onEnd after twice the duration.
    engine::Routine Show(Action onEnd) override;
    /// Fly-out, clearing and fade-out; onEnd after the duration.
    engine::Routine Hide(Action onEnd) override;

private:
    void SetInteractive(bool value) const;

    engine::Handle<engine::Transform> movePart;
    engine::Handle<engine::Transform> fromPoint;
    engine::Handle<engine::Transform> toPoint;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::Transform> rotationPart;
    std::vector<engine::Handle<engine::Transform>> elementsToScale;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    float animationDuration = 0.0f;
    float _startAlpha = 1.0f;
    bool inTransition = false;
};

} // namespace UI::Transitions
