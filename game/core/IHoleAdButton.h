#pragma once

#include "engine/event/Event.h"

namespace Nest::Hole
{

/// The rewarded-ad button that floats over the hole, as the hole drives it. The game screen's widget
/// provides it in the world's single instances.
class IHoleAdButton
{
public:
    virtual ~IHoleAdButton() = default;
    /// Raised when the player taps the button.
    virtual engine::Event<>& OnButtonClick() = 0;
    /// Shows the button (refused while its ad is not ready or an animation runs).
    virtual void ShowButton() = 0;
    /// Hides the button (refused while an animation runs).
    virtual void HideButton() = 0;
    /// Whether the button is showing.
    virtual bool IsActive() const = 0;
    /// Writes `seconds` as minutes and seconds on the button's timer or on the bonus timer.
    virtual void UpdateTimer(float seconds, bool isButtonTimer) = 0;
    /// Shows the bonus countdown.
    virtual void ShowBonusTimer() = 0;
    /// Hides the bonus countdown.
    virtual void HideBonusTimer() = 0;
    /// Places the button at a canvas position (x, y).
    virtual void SetPosition(float x, float y) = 0;
};

} // namespace Nest::Hole
