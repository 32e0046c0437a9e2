#pragma once

#include "engine/object/Handle.h"
#include "game/ui/SafeArea.h"
#include "game/ui/transitions/ITransition.h"

#include <functional>
#include <memory>

namespace engine
{
class CanvasGroup;
}

namespace UI::Screens
{

class ScreenManager;

/// What a screen calls when it is shown or hidden.
using Action = std::function<void()>;

/// The base of the full-size panels of which one is current at a time. A screen shows and hides through its
/// transition, which it builds when it starts; it registers itself with the screen registry then. A show or
/// hide asked for while the transition runs is dropped, and its end action never runs.
class BaseScreen : public SafeArea
{
public:
    /// The screen's canvas group, for its transition.
    engine::Handle<engine::CanvasGroup> canvasGroup;
    /// Seconds of the screen's transition.
    float transitionDuration = 0.3f;
    /// The screen registry.
    ScreenManager* screenManager = nullptr;

    /// Authored fields (screens add theirs after these).
    template <class V> void Fields(V& v)
    {
        v("canvasGroup", canvasGroup);
        v("transitionDuration", transitionDuration);
        v("screenManager", screenManager);
    }

    /// The show and hide animation (none before the screen built it).
    const std::shared_ptr<Transitions::ITransition>& Transition() const { return transition; }
    /// Replaces the animation; one already running finishes with the old one.
    void SetTransition(std::shared_ptr<Transitions::ITransition> value) { transition = std::move(value); }
    /// Whether the transition runs.
    bool InTransition() const { return transition && transition->InTransition(); }

    /// Switches the panel on and, unless the transition runs, plays its show; onEnd when it is over.
    virtual void Show(Action onEnd);
    /// When the panel is on and the transition is not running: plays its hide, then onHide, then switches
    /// the panel off.
    virtual void Hide(Action onHide);

protected:
    /// Only screens of a kind are made.
    BaseScreen() = default;

private:
    std::shared_ptr<Transitions::ITransition> transition;
};

} // namespace UI::Screens
