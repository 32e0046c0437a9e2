#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "game/ui/transitions/ITransition.h"

namespace engine
{
class CanvasGroup;
class Image;
class RectTransform;
} // namespace engine

namespace UI::Transitions
{

/// The two-leaf gate of the full-screen screens: a top and a bottom leaf slide in from beyond the screen's
/// edges to meet while the background darkens, and slide back out on hide. The panel takes touches only
/// while it is fully shown; its alpha stays 1.
class GateTransition final : public ITransition
{
public:
    /// A gate over the panel's group with its background and two leaves, `duration` seconds each way. The
    /// leaves' positions now are where they meet; they start and end `_halfHeight` canvas units beyond half
    /// their own height from the centre, `_halfHeight` being h / 6 + h / 2 in whole units for a panel h high.
    GateTransition(engine::Handle<engine::CanvasGroup> canvasGroup, engine::Handle<engine::Image> background,
                   engine::Handle<engine::RectTransform> topPart,
                   engine::Handle<engine::RectTransform> bottomPart, float duration);

    /// Whether the gate moves.
    bool InTransition() const override { return inTransition; }
    /// The leaves slide in and the background darkens (OutSine); onEnd after `duration`.
    engine::Routine Show(Action onEnd) override;
    /// The leaves slide out (OutSine) and the background clears (InSine); onEnd after `duration`.
    engine::Routine Hide(Action onEnd) override;

    /// How far beyond half their height the leaves go, in canvas units.
    int HalfHeight() const { return _halfHeight; }

private:
    engine::Vector2 TopOut(const engine::RectTransform& top) const;
    engine::Vector2 BottomOut(const engine::RectTransform& bottom) const;
    void SetInteractive(bool value) const;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::RectTransform> topPart;
    engine::Handle<engine::RectTransform> bottomPart;
    float duration = 0.0f;
    engine::Color _backgroundColor;
    engine::Vector2 _topStart;
    engine::Vector2 _bottomStart;
    int _halfHeight = 0;
    bool inTransition = false;
};

} // namespace UI::Transitions
