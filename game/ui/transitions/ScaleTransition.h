#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "game/ui/transitions/ITransition.h"

namespace engine
{
class RectTransform;
}

namespace UI::Transitions
{

/// A pop-up: the panel's body grows from nothing to its authored scale with a little overshoot, and shrinks
/// back to nothing on hide. It does not refuse a second call itself; the panels check InTransition.
class ScaleTransition : public ITransition
{
public:
    /// A pop-up of the body over fadeDuration seconds; the body's scale now is the one it is shown at.
    ScaleTransition(engine::Handle<engine::RectTransform> dialogRect, float fadeDuration);

    /// Whether the pop-up runs.
    bool InTransition() const override { return inTransition; }
    /// Shows the body at scale 0 and grows it to its scale (OutBack); onEnd after fadeDuration.
    engine::Routine Show(Action onEnd) override;
    /// Shrinks the body to 0 (InBack) and hides it then; onEnd after fadeDuration, still in transition.
    engine::Routine Hide(Action onEnd) override;

protected:
    /// The animated body.
    engine::Handle<engine::RectTransform> dialogRect;
    /// Seconds of the pop-up.
    float fadeDuration = 0.0f;
    /// The scale the body is shown at.
    engine::Vector3 _currentScale{1.0f, 1.0f, 1.0f};
    /// Whether an animation runs.
    bool inTransition = false;
};

} // namespace UI::Transitions
