/*
 * Passes a component's enable and routine calls on to its world, with the component itself as the
 * routines' host.
 */
#include "engine/scene/Component.h"

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"

namespace engine
{

Component::~Component() = default;

const std::string& Component::Name() const
{
    return gameObject->Name();
}

bool Component::CanHostRoutines() const
{
    return gameObject->ActiveInHierarchy() && !destroyRequested && !gameObject->IsDestroyRequested();
}

void Component::SetEnabled(bool value)
{
    if (this == gameObject->transform)
        return; // a transform is always enabled
    gameObject->GetWorld().SetComponentEnabled(*this, value);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle)
{
    // The host is not compared, so a handle to another component's routine in the same scheduler
    // stops that one too.
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines()
{
    GetWorld().Routines().StopAll(*this);
}

} // namespace engine
