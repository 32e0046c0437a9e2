#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/redenvelope/HongbaoUI.h"

namespace HongbaoStarter
{

/// The new user's envelope: its amount and the claim button, which adds it to the balance and opens the
/// cash-out window.
class HongbaoWin : public HongbaoUI
{
    SILK_TYPE(HongbaoWin)

    /// The amount.
    engine::Handle<engine::Text> txtAmount;
    /// The claim button.
    engine::Handle<engine::Button> buttonClaim;

    template <class V> void Fields(V& v)
    {
        v("txtAmount", txtAmount);
        v("buttonClaim", buttonClaim);
    }

    /// Wires the claim button.
    void Awake() override;
    /// The amount, the ad views closed, then the window shows.
    void Show(Action handlerBack) override;
    /// Claims the envelope: balance and flag saved, then the cash-out window with the same back handler.
    void OnClick_ButtonClaim();
};

} // namespace HongbaoStarter
