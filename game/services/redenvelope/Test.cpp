/*
 * Drives the red-envelope feature by hand: Start launches the switch check, logs the HUD button's
 * two events and wires four buttons to the click methods. The check's result arrives through a
 * callback, so the cash-out button opens nothing until the switch has been turned on.
 */
#include "game/services/redenvelope/Test.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "game/services/redenvelope/HongbaoCtrl.h"
#include "game/services/redenvelope/HongbaoFloatTips.h"

#include <array>

namespace HongbaoStarter
{

SILK_REGISTER_COMPONENT(Test);

namespace
{
constexpr std::array<const char*, 3> SAMPLE_TIPS = {"恭喜获得红包！", "余额不足30元", "明天再来领取吧"};
constexpr float SAMPLE_TIP_SECONDS = 2.0f;

void Log(const char* line)
{
    engine::Log::Info(line);
}
} // namespace

void Test::Start()
{
    HongbaoCtrl::CheckShowHongbao(GetWorld(), [] { Log("@@@@@@@@@ CheckShowHongbao Back"); });
    if (ButtonTixian* button = buttonTixian.Get())
    {
        // The connections are held in a member so that they are kept beyond Start.
        connections.Add(button->onShowTixianWin.Add(this, [] { Log("@@@@@@@@@ onShowTixianWin"); }));
        connections.Add(button->onBackFromTixianWin.Add(this, [] { Log("@@@@@@@@@ onBackFromTixianWin"); }));
    }
    if (engine::Button* b = buttonClearPrefs.Get()) b->ReplaceListeners([this] { OnClick_ClearPrefs(); });
    if (engine::Button* b = buttonCheck.Get()) b->ReplaceListeners([this] { OnClick_Check(); });
    if (engine::Button* b = buttonTixianWin.Get()) b->ReplaceListeners([this] { OnClick_TixianWin(); });
    if (engine::Button* b = buttonTips.Get()) b->ReplaceListeners([this] { OnClick_Tips(); });
}

void Test::OnClick_ClearPrefs()
{
    // Clears the whole store, not just this feature's key. A HongbaoData record already loaded in
    // this world is not read again by inst, so its balance and claimed flag stay in memory.
    GetWorld().Prefs().DeleteAll();
    GetWorld().Prefs().Flush();
}

void Test::OnClick_Check()
{
    Log("@@@@@@@== CheckShowHongbao");
    HongbaoCtrl::CheckShowHongbao(GetWorld(), [] { Log("@@@@@@@@@ CheckShowHongbao Back"); });
}

void Test::OnClick_TixianWin()
{
    // An empty handler is fine here: the show and hide paths test it before calling.
    HongbaoCtrl::ShowTixianWin(GetWorld(), nullptr);
}

void Test::OnClick_Tips()
{
    HongbaoFloatTips::Show(GetWorld(), SAMPLE_TIPS[static_cast<size_t>(tipIndex)], SAMPLE_TIP_SECONDS);
    // Wraps round to stay a valid index: 0, 1, 2, then 0 again.
    tipIndex = (tipIndex + 1) % static_cast<int>(SAMPLE_TIPS.size());
}

} // namespace HongbaoStarter
