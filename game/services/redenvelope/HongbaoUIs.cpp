/*
 * Owns the canvas that holds the red-envelope windows and finds sorting orders above the world's
 * other canvases. inst returns the claimed instance or instantiates the template, whose Awake
 * makes the claim. Init runs on the first Show and hides the windows before one is opened. The
 * tips use SortingOrderAbove too.
 */
#include "game/services/redenvelope/HongbaoUIs.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace HongbaoStarter
{

SILK_REGISTER_COMPONENT(HongbaoUIs);

HongbaoUIs* HongbaoUIs::inst(engine::World& world)
{
    if (HongbaoUIs* existing = engine::SingleInstances::Of(world).Get<HongbaoUIs>()) return existing;
    engine::GameObject* prefab = world.Service<engine::PrefabStore>().Get(PREFAB);
    if (!prefab)
    {
        engine::Log::Warning(std::string("[Hongbao] There is no ") + PREFAB + ": the feature has no windows");
        return nullptr;
    }
    engine::GameObject* copy = world.Instantiate(*prefab);
    copy->SetActive(true);
    // Looks up the claimed instance and does not return the copy directly, so this depends on
    // Awake having made its claim.
    return engine::SingleInstances::Of(world).Get<HongbaoUIs>();
}

int HongbaoUIs::SortingOrderAbove(engine::World& world, int atLeast, const engine::Canvas* except)
{
    // Counted in a wider type so that adding 1 to the largest int cannot overflow before the cap.
    // With other canvases at 5 and 2000 and atLeast 1001, the result is 2001.
    long long above = atLeast;
    for (engine::Canvas* c : world.FindObjectsOfType<engine::Canvas>(true))
        if (c != except) above = std::max(above, static_cast<long long>(c->SortingOrder()) + 1);
    return static_cast<int>(std::min<long long>(above, MAX_SORTING_ORDER));
}

void HongbaoUIs::Awake()
{
    isInstance = engine::SingleInstances::Of(GetWorld()).ClaimFirst(*this);
}

void HongbaoUIs::Start()
{
    if (engine::Canvas* c = canvas.Get()) c->SetSortingOrder(SortingOrderAbove(GetWorld(), MIN_SORTING_ORDER, c));
}

void HongbaoUIs::OnDestroy()
{
    // Only the copy that won the claim gives it up; a duplicate being destroyed must not release
    // the real instance.
    if (isInstance) engine::SingleInstances::Of(GetWorld()).Release(*this);
}

void HongbaoUIs::Init()
{
    if (inited) return;
    // Set before the windows are hidden, because Hide(true) can run a handler that calls Show and
    // so comes back into Init.
    inited = true;
    if (!canvas) canvas = GetGameObject().GetComponent<engine::Canvas>();
    for (const engine::Handle<HongbaoUI>& ui : uis)
        if (HongbaoUI* window = ui.Get()) window->Hide(true);
}

void HongbaoUIs::HideAll()
{
    for (const engine::Handle<HongbaoUI>& ui : uis)
        if (HongbaoUI* window = ui.Get(); window && window->GetGameObject().ActiveSelf()) window->Hide(true);
}

bool HongbaoUIs::isShowingAny() const
{
    for (const engine::Handle<HongbaoUI>& ui : uis)
        if (const HongbaoUI* window = ui.Get(); window && window->GetGameObject().ActiveInHierarchy()) return true;
    return false;
}

void HongbaoUIs::SetVisible(bool visible)
{
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(visible);
}

} // namespace HongbaoStarter
