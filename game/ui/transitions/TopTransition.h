#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/tween/Sequence.h"
#include "game/ui/transitions/ITransition.h"

namespace engine
{
class Image;
class RectTransform;
} // namespace engine

namespace UI::Transitions
{

/// The quest panel's entrance: it drops in large from below the centre, settles with a blink of its
/// highlight, then glides back to its place and size; on hide it flies off upwards. The panel counts as
/// shown after `duration` seconds while its glide goes on to 2.5 x duration + 0.15 seconds.
class TopTransition final : public ITransition
{
public:
    /// A drop of the dialog inside the full (screen) rectangle with a blink of the image in blinkColor,
    /// `duration` seconds. The dialog's position and scale now are its resting pose; it is hidden at once.
    TopTransition(engine::Handle<engine::RectTransform> dialogRect,
                  engine::Handle<engine::RectTransform> fullRect, engine::Handle<engine::Image> blinkImage,
                  const engine::Color& blinkColor, float duration);

    /// Whether the drop or the fly-off runs (the glide after the drop does not count).
    bool InTransition() const override { return inTransition; }
    /// The drop; onEnd after `duration`.
    engine::Routine Show(Action onEnd) override;
    /// The fly-off (InBack, overshoot 3.5); the dialog is hidden and onEnd runs after `duration`.
    engine::Routine Hide(Action onEnd) override;

    /// The overshoot of the fly-off.
    static constexpr float HIDE_OVERSHOOT = 3.5f;
    /// Seconds the blink takes to light up.
    static constexpr float BLINK_IN = 0.1f;
    /// Seconds after a third of the drop at which the blink starts to fade.
    static constexpr float BLINK_HOLD = 0.15f;

    /// The sequence of the last drop (inactive once it has ended).
    const engine::Sequence& ShowSequence() const { return showSequence; }

private:
    engine::Handle<engine::RectTransform> dialogRect;
    engine::Handle<engine::Image> blinkImage;
    engine::Color blinkColor;
    float duration = 0.0f;
    float _halfHeight = 0.0f;
    engine::Vector2 _startPosition;
    engine::Vector3 _startScale{1.0f, 1.0f, 1.0f};
    engine::Sequence showSequence;
    bool inTransition = false;
};

} // namespace UI::Transitions
