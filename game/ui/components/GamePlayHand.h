#pragma once

#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "game/ui/components/PointerHand.h"

/// The hand shown over game play: in creative mode it follows the pointer and squeezes on each press; with
/// creative mode off it hides itself in its first frame.
class GamePlayHand : public PointerHand
{
    SILK_TYPE(GamePlayHand)

    /// The scale the hand squeezes to on a press.
    static constexpr float PRESSED_SCALE = 0.9f;
    /// Seconds the squeeze and the release take.
    static constexpr float PRESS_DURATION = 0.1f;
    /// Seconds of one swing of the hint.
    static constexpr float HINT_DURATION = 1.0f;

    /// Shows the pressing or the raised hand.
    void ChangeHand(bool isHandDown);

    /// Centres the widget in creative mode; otherwise starts the hint.
    void Start() override;
    /// Follows the pointer and squeezes on presses; outside creative mode hides the hand.
    void Update() override;

private:
    engine::Tweener<engine::Vector2> hint;
};
