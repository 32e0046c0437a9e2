#include "game/ui/transitions/ITransition.h"

#include "engine/log/Log.h"
#include "engine/scene/Component.h"

#include <string>

namespace UI::Transitions
{

engine::Routine ITransition::Play(std::shared_ptr<ITransition> transition, bool show, Action onEnd)
{
    if (!transition) co_return;
    // A nested routine runs its first step at once, so the animation starts inside the start call. It is
    // named rather than yielded as a temporary: temporaries of a conditional are not safe across a suspension
    // with our compiler.
    engine::Routine animation =
        show ? transition->Show(std::move(onEnd)) : transition->Hide(std::move(onEnd));
    co_yield animation;
}

void ITransition::Start(engine::Component& panel, const std::shared_ptr<ITransition>& transition, bool show,
                        Action onEnd)
{
    if (!transition)
    {
        engine::Log::Warning(std::string("[") + panel.TypeName() + "] " + (show ? "shown" : "hidden") +
                             " without a transition");
        if (onEnd) onEnd();
        return;
    }
    panel.StartRoutine(Play(transition, show, std::move(onEnd)));
}

} // namespace UI::Transitions
