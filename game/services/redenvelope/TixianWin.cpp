#include "game/services/redenvelope/TixianWin.h"

#include "engine/net/UrlEncoding.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/services/redenvelope/HongbaoData.h"
#include "game/services/redenvelope/HongbaoFloatTips.h"
#include "game/services/sdk/CoreManager.h"
#include "game/services/sdk/GlobalDate.h"

namespace HongbaoStarter
{

SILK_REGISTER_COMPONENT(TixianWin);

namespace
{
constexpr float TIP_SECONDS = 2.0f;

void SetText(const engine::Handle<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.Get()) t->SetText(value);
}
} // namespace

void TixianWin::Awake()
{
    if (engine::Button* b = buttonClose.Get()) b->ReplaceListeners([this] { OnClick_ButtonClose(); });
    if (engine::Button* b = buttonSugg.Get()) b->ReplaceListeners([this] { OnClick_ButtonSugg(); });
    if (engine::Button* b = buttonDesc.Get()) b->ReplaceListeners([this] { OnClick_ButtonDesc(); });
    if (engine::Button* b = buttonTixian.Get()) b->ReplaceListeners([this] { OnClick_ButtonTixian(); });
}

void TixianWin::Show(Action handler)
{
    HongbaoUI::Show(std::move(handler));
    const double cash = HongbaoData::TIXIAN_CASH;
    SetText(txtAmount, engine::Format("{0:0.00}元", static_cast<double>(HongbaoData::inst(GetWorld()).hongbaoAmount)));
    Oru::CoreManager* core = Oru::CoreManager::Instance();
    SetText(txtUserId, std::string("用户ID：") + (core ? core->GetLsn() : std::string()));
    if (engine::Toggle* toggle = btnJine.Get()) toggle->SetIsOn(true);
    SetText(txtTixianJine, engine::Format("{0:0.##}元", cash));
    SetText(txtDesc, engine::Format("余额满{0:0.##}元即可提现", cash));
    ShowAdViews(false);
}

void TixianWin::OnClick_ButtonClose()
{
    Hide(true);
    if (GlobalDate::Current().gameState == GlobalDate::GameState::MENU) ShowAdViews(true);
}

void TixianWin::OnClick_ButtonSugg()
{
    if (Oru::CoreManager* core = Oru::CoreManager::Instance()) core->OpenFeedback();
}

std::string TixianWin::HelpAddress() const
{
    Oru::CoreManager* core = Oru::CoreManager::Instance();
    // The app id is the host's text: encoded, so it cannot change the address or add parameters.
    return helpSite + HELP_PATH + engine::UrlEncode(core ? core->GetAppid() : std::string());
}

void TixianWin::OnClick_ButtonDesc()
{
    if (Oru::CoreManager* core = Oru::CoreManager::Instance()) core->OpenActivityWeb(HelpAddress(), HELP_TITLE);
}

void TixianWin::OnClick_ButtonTixian()
{
    // Kept as the feature ships (it stays off in the game): the tip does not look at the balance.
    HongbaoFloatTips::Show(GetWorld(), engine::Format("余额不足{0:0.##}元", static_cast<double>(HongbaoData::TIXIAN_CASH)),
                           TIP_SECONDS);
}

} // namespace HongbaoStarter
