/*
 * Shows a short message above the other canvases, then lets it rise, fade and destroy itself. Show
 * copies the template, sets the text and starts the FadeOut routine on the copy, while Awake works
 * out the sorting orders and makes both groups opaque. Each copy runs its own routine and shares
 * no state with other tips.
 */
#include "game/services/redenvelope/HongbaoFloatTips.h"

#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/services/redenvelope/HongbaoUIs.h"

#include <algorithm>
#include <cmath>

namespace HongbaoStarter
{

SILK_REGISTER_COMPONENT(HongbaoFloatTips);

HongbaoFloatTips* HongbaoFloatTips::Show(engine::World& world, const std::string& msg, float delayHideSeconds)
{
    engine::GameObject* prefab = world.Service<engine::PrefabStore>().Get(PREFAB);
    if (!prefab)
    {
        engine::Log::Warning(std::string("[Hongbao] There is no ") + PREFAB + " for the tip: " + msg);
        return nullptr;
    }
    engine::GameObject* copy = world.Instantiate(*prefab);
    copy->SetActive(true);
    HongbaoFloatTips* tip = copy->GetComponent<HongbaoFloatTips>();
    if (!tip) return nullptr;
    if (engine::Text* text = tip->txtMsg.Get()) text->SetText(msg);
    // A negative, infinite or NaN delay becomes 0, so the wait is always finite.
    tip->StartRoutine(tip->FadeOut(std::isfinite(delayHideSeconds) ? std::max(delayHideSeconds, 0.0f) : 0.0f));
    return tip;
}

void HongbaoFloatTips::Awake()
{
    engine::Canvas* maskCanvas = mask.Get();
    // The tip's own mask is left out of the search, otherwise its template order would push it
    // higher. If the highest other canvas is at 1500, the mask gets 1501 and the tip 1502. The
    // tip's limit is one above the mask's, so the tip stays in front even when the mask is at its
    // maximum.
    const int maskOrder = HongbaoUIs::SortingOrderAbove(GetWorld(), HongbaoUIs::MIN_SORTING_ORDER, maskCanvas);
    if (maskCanvas) maskCanvas->SetSortingOrder(maskOrder);
    if (engine::Canvas* tipCanvas = canvas.Get())
        tipCanvas->SetSortingOrder(std::min(maskOrder + 1, HongbaoUIs::MAX_SORTING_ORDER + 1));
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(1.0f);
    if (engine::CanvasGroup* g = canvasGroupMask.Get()) g->SetAlpha(1.0f);
}

engine::Routine HongbaoFloatTips::FadeOut(float delayHideSeconds)
{
    co_yield engine::WaitUnscaledSeconds{delayHideSeconds};
    float elapsed = 0.0f;
    while (elapsed < FADE_SECONDS)
    {
        // The last step is cut to the time left, so the total rise does not depend on the frame
        // rate: 200 units a second for 0.5 s is 100 units. After 0.1 s the text is 20 units up and
        // alpha is 0.8.
        const float dt = std::min(static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime()), FADE_SECONDS - elapsed);
        elapsed += dt;
        if (engine::RectTransform* rect = txtMsg ? txtMsg->GetRectTransform() : nullptr)
        {
            engine::Vector2 at = rect->AnchoredPosition();
            at.y += RISE_SPEED * dt;
            rect->SetAnchoredPosition(at);
        }
        const float alpha = 1.0f - elapsed / FADE_SECONDS;
        if (engine::CanvasGroup* g = canvasGroup.Get()) g->SetAlpha(alpha);
        if (engine::CanvasGroup* g = canvasGroupMask.Get()) g->SetAlpha(alpha);
        // No wait after the final step: the faded tip is destroyed in the same frame.
        if (elapsed < FADE_SECONDS) co_yield engine::WaitNextFrame{};
    }
    GetWorld().Destroy(&GetGameObject());
}

} // namespace HongbaoStarter
