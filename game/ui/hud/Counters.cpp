/*
 * Looks up a HUD counter by its type, and lifts one child further each time the base class fits
 * the safe area.
 */
#include "game/ui/hud/Counters.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace UI::Counters
{

SILK_REGISTER_COMPONENT(Counters);

Counter* Counters::operator[](CounterType type) const
{
    // Empty handles are skipped; of two counters with one type, the earlier wins.
    for (const engine::Handle<Counter>& counter : counters)
        if (counter && counter->Type == type) return counter.Get();
    return nullptr;
}

void Counters::ApplySafeArea(const engine::Rect& safeAreRect)
{
    SafeArea::ApplySafeArea(safeAreRect);
    if (engine::RectTransform* child = offset.Get())
    {
        engine::Vector2 at = child->AnchoredPosition();
        at.y += safeAreaOffset;
        child->SetAnchoredPosition(at);
    }
}

} // namespace UI::Counters
