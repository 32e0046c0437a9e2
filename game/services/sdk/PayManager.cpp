/*
 * Forwards store calls to a single host-call implementation, which init makes and the other
 * methods reach through Interface(). Showing the exit panel asks the platform first and falls back
 * to panels in the scene.
 */
#include "game/services/sdk/PayManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "game/services/sdk/Extend/Sys.h"

namespace Oru
{

SILK_REGISTER_COMPONENT(PayManager);

void PayManager::init()
{
    // A repeated call keeps the existing implementation, so it is neither replaced nor prepared
    // twice.
    if (mInterface) return;
    mInterface = std::make_unique<PayAndroid>();
    mInterface->init();
}

bool PayManager::IsSupportExit()
{
    return Interface().IsSupportExit();
}

void PayManager::OpenExitGame()
{
    Interface().OpenExitGame();
}

bool PayManager::IsMoreGameBtn()
{
    return Interface().IsMoreGameBtn();
}

void PayManager::OpenMoreGame()
{
    Interface().OpenMoreGame();
}

void PayManager::OpenMarket(const std::string& packageName)
{
    Interface().OpenMarket(packageName);
}

void PayManager::OpenAppraise()
{
    Interface().OpenAppraise();
}

void PayManager::ShowExitPanel()
{
    if (IsSupportExit())
    {
        OpenExitGame();
        return;
    }
    // Each canvas gives at most one panel, and the search goes on after a match: two canvases
    // holding one each open both.
    for (engine::Canvas* canvas : GetWorld().FindObjectsOfType<engine::Canvas>(true))
        if (engine::Transform* panel = Extend::Sys::FindChild(canvas->GetGameObject().GetTransform(), "ExitPanel"))
            panel->GetGameObject().SetActive(true);
}

} // namespace Oru
