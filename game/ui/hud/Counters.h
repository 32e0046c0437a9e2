#pragma once

#include "engine/object/Handle.h"
#include "game/ui/SafeArea.h"
#include "game/ui/hud/Counter.h"

#include <vector>

namespace UI::Counters
{

/// The HUD's counters, found by what they count.
class Counters : public SafeArea
{
    SILK_TYPE(Counters)

    /// The counters.
    std::vector<engine::Handle<Counter>> counters;
    /// The child lifted by safeAreaOffset.
    engine::Handle<engine::RectTransform> offset;
    /// Extra upward shift of the child when the safe area is applied.
    float safeAreaOffset = 25.0f;

    template <class V> void Fields(V& v)
    {
        v("counters", counters);
        v("offset", offset);
        v("safeAreaOffset", safeAreaOffset);
    }

    /// The first counter of a type, or null.
    Counter* operator[](CounterType type) const;
    /// The base fit, then the child is lifted.
    void ApplySafeArea(const engine::Rect& safeAreRect) override;
};

} // namespace UI::Counters
