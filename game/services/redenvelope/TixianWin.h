#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/services/redenvelope/HongbaoUI.h"

#include <string>

namespace HongbaoStarter
{

/// The cash-out window: the balance, the user id, the cash-out amount and its rule, with feedback, a help
/// page and the withdraw button.
class TixianWin : public HongbaoUI
{
    SILK_TYPE(TixianWin)

    /// The help page's path and query after the site.
    static constexpr const char* HELP_PATH = "/tx/txsm.html?appid=";
    /// The help page's title.
    static constexpr const char* HELP_TITLE = "提现说明";

    engine::Handle<engine::Text> txtAmount;
    engine::Handle<engine::Text> txtUserId;
    engine::Handle<engine::Text> txtTixianJine;
    engine::Handle<engine::Text> txtDesc;
    /// The cash-out amount's choice, on whenever the window shows.
    engine::Handle<engine::Toggle> btnJine;
    engine::Handle<engine::Button> buttonClose;
    engine::Handle<engine::Button> buttonSugg;
    engine::Handle<engine::Button> buttonDesc;
    engine::Handle<engine::Button> buttonTixian;
    /// The help page's site (scheme and host).
    std::string helpSite = "https://help.silkhold.example";

    template <class V> void Fields(V& v)
    {
        v("txtAmount", txtAmount);
        v("txtUserId", txtUserId);
        v("txtTixianJine", txtTixianJine);
        v("txtDesc", txtDesc);
        v("btnJine", btnJine);
        v("buttonClose", buttonClose);
        v("buttonSugg", buttonSugg);
        v("buttonDesc", buttonDesc);
        v("buttonTixian", buttonTixian);
        v("helpSite", helpSite);
    }

    /// Wires the buttons.
    void Awake() override;
    /// The texts, the ad views closed, then the window shows.
    void Show(Action handlerBack) override;
    /// Hides with the back handler.
    void OnClick_ButtonClose();
    /// The host's feedback page.
    void OnClick_ButtonSugg();
    /// The help page, with the app id encoded in its query.
    void OnClick_ButtonDesc();
    /// The withdraw button: a tip of the cash-out minimum; nothing is withdrawn.
    void OnClick_ButtonTixian();
    /// The help page's address.
    std::string HelpAddress() const;
};

} // namespace HongbaoStarter
