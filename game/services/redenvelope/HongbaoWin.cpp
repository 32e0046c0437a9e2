/*
 * Shows the new-user envelope and, on a claim, books its amount and passes the player on to the
 * cash-out window. Show closes the ad views; the claim reopens them only when the game is in its
 * menu.
 */
#include "game/services/redenvelope/HongbaoWin.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "game/services/redenvelope/HongbaoData.h"
#include "game/services/sdk/GlobalDate.h"

namespace HongbaoStarter
{

SILK_REGISTER_COMPONENT(HongbaoWin);

void HongbaoWin::Awake()
{
    if (engine::Button* button = buttonClaim.Get()) button->ReplaceListeners([this] { OnClick_ButtonClaim(); });
}

void HongbaoWin::Show(Action handler)
{
    HongbaoUI::Show(std::move(handler));
    if (engine::Text* text = txtAmount.Get())
        text->SetText(engine::Format("{0:0.00}元", static_cast<double>(HongbaoData::NEW_USER_HONGBAO)));
    ShowAdViews(false);
}

void HongbaoWin::OnClick_ButtonClaim()
{
    if (GlobalDate::Current().gameState == GlobalDate::GameState::MENU) ShowAdViews(true);
    engine::World& world = GetWorld();
    HongbaoData& data = HongbaoData::inst(world);
    data.hongbaoAmount += HongbaoData::NEW_USER_HONGBAO;
    data.gotNewUserHongbao = true;
    // Balance and flag are saved together before any window changes. The flag keeps ShowHongbaoWin
    // from offering the envelope again; a balance of 0 becomes 8.88, still below the 30 for a
    // cash-out.
    data.Save(world);
    // Copied first because Hide clears the field. Hide(false) does not call the handler, so it
    // runs when the cash-out window closes, or at once if that window cannot open.
    Action back = handlerBack;
    Hide(false);
    HongbaoCtrl::ShowTixianWin(world, std::move(back));
}

} // namespace HongbaoStarter
