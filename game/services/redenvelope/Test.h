#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/services/redenvelope/ButtonTixian.h"

#include <vector>

namespace HongbaoStarter
{

/// The red-envelope feature's demonstration: it starts the switch check (which no game scene does) and
/// offers buttons that clear the preferences, check again, open the cash-out window and show sample tips.
class Test : public engine::Component
{
    SILK_TYPE(Test)

    /// The HUD button whose events it follows.
    engine::Handle<ButtonTixian> buttonTixian;
    engine::Handle<engine::Button> buttonClearPrefs;
    engine::Handle<engine::Button> buttonCheck;
    engine::Handle<engine::Button> buttonTixianWin;
    engine::Handle<engine::Button> buttonTips;

    template <class V> void Fields(V& v)
    {
        v("buttonTixian", buttonTixian);
        v("buttonClearPrefs", buttonClearPrefs);
        v("buttonCheck", buttonCheck);
        v("buttonTixianWin", buttonTixianWin);
        v("buttonTips", buttonTips);
    }

    /// Runs the check and wires the buttons.
    void Start() override;

    /// Deletes every preferences key and flushes.
    void OnClick_ClearPrefs();
    /// The check again.
    void OnClick_Check();
    /// The cash-out window.
    void OnClick_TixianWin();
    /// The next sample tip, for two seconds.
    void OnClick_Tips();

private:
    engine::ConnectionSet connections;
    int tipIndex = 0;
};

} // namespace HongbaoStarter
