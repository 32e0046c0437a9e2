#pragma once

#include "engine/event/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace HongbaoStarter
{

/// The HUD button of the cash-out window: shown at its own scale while the feature is on, at zero scale
/// (and deaf) while it is off.
class ButtonTixian : public engine::Component
{
    SILK_TYPE(ButtonTixian)

    /// Raised when a tap opens the cash-out window.
    engine::Event<> onShowTixianWin;
    /// Raised when the window opened by a tap is closed.
    engine::Event<> onBackFromTixianWin;

    template <class V> void Fields(V&) {}

    /// Records the scale and takes over the button's clicks.
    void Start() override;
    /// The scale follows the feature's switch.
    void Update() override;
    /// Opens the cash-out window (only while the feature is on).
    void OnClick();

private:
    engine::Vector3 initScale{1.0f, 1.0f, 1.0f};
};

} // namespace HongbaoStarter
