#pragma once

#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"

/// The publisher template's hidden button: ten taps in a row, each within half a second of unscaled time of
/// the one before, perform its click, which opens the host's debug dialog. Taps one to nine show nothing.
class MultiTap5Button : public engine::Selectable, public engine::IPointerClickHandler
{
    SILK_TYPE(MultiTap5Button)

public:
    /// Taps in a row that perform the click.
    static constexpr int RequiredTapCount = 10;
    /// Unscaled seconds after a tap within which the next one still counts.
    static constexpr double ResetTime = 0.5;

    /// Authored fields.
    template <class V> void Fields(V& v) { SelectableFields(v); }

    /// A tap of the primary button counts.
    void OnPointerClick(engine::PointerEventData& data) override;
    /// Counts one tap; the tenth in a row performs the click (when the button may be used) and starts over.
    /// Returns whether the click was performed.
    bool Tap();
    /// The click: asks the host for its debug dialog.
    void OnClick();

    /// Taps counted in the current row.
    int TapCount() const { return _tapCount; }

private:
    double _lastTap = 0;
    int _tapCount = 0;
};
