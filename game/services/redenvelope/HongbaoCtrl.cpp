/*
 * Decides whether the red-envelope feature is on in a world and opens its windows accordingly.
 * CheckShowHongbao requests the online parameters, stores the switch when the answer comes and
 * then goes on to ShowHongbaoWin; ShowTixianWin is gated by the same switch. The back handler
 * travels along: a window that opens takes it over, and a show call that opens none runs it at
 * once, so the caller's flow continues.
 */
#include "game/services/redenvelope/HongbaoCtrl.h"

#include "engine/log/Log.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/services/redenvelope/HongbaoData.h"
#include "game/services/redenvelope/HongbaoUIs.h"
#include "game/services/redenvelope/HongbaoWin.h"
#include "game/services/redenvelope/PlatformUtil.h"
#include "game/services/redenvelope/TixianWin.h"
#include "game/services/sdk/CoreManager.h"

#include <string>

namespace HongbaoStarter
{

namespace
{
// Kept per world, so one world's check does not switch the feature on in another.
struct SwitchState
{
    bool isEnable = false;
};

const char* TrueFalse(bool value)
{
    return value ? "True" : "False";
}

template <class T> void ShowWindow(engine::World& world, Action handlerBack)
{
    if (HongbaoUIs* uis = HongbaoUIs::inst(world))
        uis->Show<T>(std::move(handlerBack));
    else if (handlerBack)
        handlerBack();
}
} // namespace

bool HongbaoCtrl::isEnable(engine::World& world)
{
    return engine::SingleInstances::Of(world).State<SwitchState>().isEnable;
}

void HongbaoCtrl::SetEnable(engine::World& world, bool value)
{
    engine::SingleInstances::Of(world).State<SwitchState>().isEnable = value;
}

void HongbaoCtrl::CheckShowHongbao(engine::World& world, Action handlerBack)
{
    engine::World* at = &world;
    // The answer may come after this call has returned, so the lambda owns the handler and keeps
    // the world by pointer; the world must still exist by then.
    PlatformUtil::GetGameConfigs(
        world,
        [at, handlerBack = std::move(handlerBack)](bool result)
        {
            engine::World& w = *at;
            if (result)
            {
                const std::string value = PlatformUtil::GetGameParamValue(w, SWITCH_KEY, "0");
                // Only the exact text "1" turns the feature on. A blank parameter comes back as
                // the default "0" and turns it off.
                SetEnable(w, value == "1");
                engine::Log::Info("@@@@@@@@@ hbsh = " + value);
            }
            else
            {
                Oru::CoreManager* core = Oru::CoreManager::Instance();
                const std::string id = core ? core->GetBuyUserId() : std::string();
                engine::Log::Info("@@@@@@@@@ GetBuyUserId = " + id);
                // Without a core the id is empty, which does not match, so the switch goes off.
                SetEnable(w, id == "default");
            }
            engine::Log::Info(std::string("@@@@@@@@@ HongbaoCtrl.isEnable = ") + TrueFalse(isEnable(w)));
            // Has to follow SetEnable, because ShowHongbaoWin reads the switch again.
            ShowHongbaoWin(w, handlerBack);
        },
        PARAMS_VERSION);
}

void HongbaoCtrl::ShowHongbaoWin(engine::World& world, Action handlerBack)
{
    const bool enabled = isEnable(world);
    engine::Log::Info(std::string("@@@@@@@@@ ShowHongbaoWin ") + TrueFalse(enabled));
    if (enabled && !HongbaoData::inst(world).gotNewUserHongbao)
        ShowWindow<HongbaoWin>(world, std::move(handlerBack));
    else if (handlerBack)
        handlerBack();
}

void HongbaoCtrl::ShowTixianWin(engine::World& world, Action handlerBack)
{
    if (isEnable(world))
        ShowWindow<TixianWin>(world, std::move(handlerBack));
    else if (handlerBack)
        handlerBack();
}

} // namespace HongbaoStarter
