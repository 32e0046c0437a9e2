#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ovipositor/OvipositorModel.h"

#include <functional>

namespace UI::Components::HUD
{

/// The game screen's egg-laying button: it sleeps while the ovipositor is idle and shows the running
/// planting's progress while an egg is laid.
class OvipositorButton : public engine::Component
{
    SILK_TYPE(OvipositorButton)

    /// The egg-laying queue (the planting progress).
    Nest::Ovipositor::OvipositorModel* ovipositorModel = nullptr;
    /// The tap.
    engine::Handle<engine::Button> button;
    /// Shown while nothing is laid.
    engine::Handle<engine::GameObject> sleepingPart;
    /// A hint arrow; only ever switched off.
    engine::Handle<engine::GameObject> arrowObject;
    /// Shown while an egg is laid.
    engine::Handle<engine::GameObject> plantingPart;
    /// The planting's progress as a fill.
    engine::Handle<engine::Image> planingProgress;

    template <class V> void Fields(V& v)
    {
        v("ovipositorModel", ovipositorModel);
        v("button", button);
        v("sleepingPart", sleepingPart);
        v("arrowObject", arrowObject);
        v("plantingPart", plantingPart);
        v("planingProgress", planingProgress);
    }

    /// Every part off, then the sleeping part on.
    void Start() override;
    /// Follows the planting at once.
    void OnEnable() override;
    /// Follows the planting each frame.
    void Update() override;
    /// Clears the tap actions.
    void OnDestroy() override;
    /// Adds a tap action.
    void AddListener(std::function<void()> action);

private:
    void Refresh();
};

} // namespace UI::Components::HUD
