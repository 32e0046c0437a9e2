#pragma once

#include "engine/routine/Routine.h"

#include <functional>
#include <memory>

namespace engine
{
class Component;
}

namespace UI::Transitions
{

/// What a transition calls when its animation is over.
using Action = std::function<void()>;

/// The show and hide animation of a screen or a dialog. Show and Hide hand back a stepped routine that the
/// panel runs on itself; nothing moves until it is started. Every wait and tween of a transition runs on real
/// time, so panels animate while the game is paused.
class ITransition
{
public:
    virtual ~ITransition() = default;

    /// Whether an animation of this transition is running.
    virtual bool InTransition() const = 0;
    /// The show animation; onEnd runs when it is over.
    virtual engine::Routine Show(Action onEnd) = 0;
    /// The hide animation; onEnd runs when it is over.
    virtual engine::Routine Hide(Action onEnd) = 0;

    /// Runs the show (or hide) routine of a transition while keeping the transition alive, so a panel that
    /// is given a new transition mid-animation does not leave the running one without its object.
    static engine::Routine Play(std::shared_ptr<ITransition> transition, bool show, Action onEnd);
    /// Starts Play on the panel that owns the transition. A panel without a transition has nothing to
    /// animate: it warns and runs onEnd at once.
    static void Start(engine::Component& panel, const std::shared_ptr<ITransition>& transition, bool show,
                      Action onEnd);
};

} // namespace UI::Transitions
