#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Time.h"
#include "tests/engine/ui/UiFixture.h"

namespace silk::test
{

/// A component that only hosts routines, as a panel hosts its transition's.
class RoutineHost final : public engine::Component
{
    SILK_TYPE(RoutineHost)
};

/// A test world with one overlay canvas 1920 units high, in which the game is paused (time scale 0) so that
/// only real time moves the interface.
class PanelFixture : public UiFixture
{
protected:
    PanelFixture()
    {
        // One frame first, so the unscaled frame time read by the first step of a routine is a real frame's.
        tw.Frame();
        tw->GetTime().SetTimeScale(0.0f);
    }

    /// A full-screen panel under the canvas.
    engine::RectTransform* Panel(const std::string& name, engine::GameObject* parent = nullptr)
    {
        return Element(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f});
    }

    /// Real seconds since the world started.
    double Now() { return tw->GetTime().UnscaledTime(); }
};

} // namespace silk::test
