#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

/// The publisher template's show-or-hide group: each time it is enabled its canvas group is made fully
/// visible when the interface is shown, and nearly transparent when it is not.
class ShowOrHideUI : public engine::Component
{
    SILK_TYPE(ShowOrHideUI)

public:
    /// The group to fade; taken from this object when absent.
    engine::Handle<engine::CanvasGroup> _canvasGroup;

    /// Declared fields.
    template <class V> void Fields(V& v) { v("_canvasGroup", _canvasGroup); }

    /// Sets the group's alpha from the template's interface switch.
    void OnEnable() override;
};
