#pragma once

#include "engine/math/Vector2.h"
#include "game/ui/components/PointerHand.h"

/// The white pointing hand: in creative mode it follows the pointer and shows the pressing sprite while
/// the button is held; otherwise it is hidden until ShowHand points it at something.
class WhiteHand : public PointerHand
{
    SILK_TYPE(WhiteHand)

    /// Where the hand image sits below the widget's centre when shown.
    static constexpr float SHOWN_Y = -350.0f;
    /// How far up the hand image swings while shown.
    static constexpr float SWING_Y = -200.0f;
    /// The hand image's scale while shown.
    static constexpr float SHOWN_SCALE = 2.0f;
    /// Seconds the hand takes to appear, and to go.
    static constexpr float SCALE_DURATION = 0.3f;
    /// Seconds of one swing.
    static constexpr float SWING_DURATION = 1.0f;

    /// Turns the widget to zRotation about z (keeping its other angles), places it at `position` and shows
    /// the hand image swinging toward it without end.
    void ShowHand(const engine::Vector2& position, float zRotation);
    /// Shrinks the hand image away and hides it.
    void HideHand();

    /// Sets up creative mode, or hides the hand image.
    void Start() override;
    /// In creative mode: follows the pointer, shows the pressing sprite while held, sounds each press.
    void Update() override;
};
