#pragma once

#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Nest
{

/// The door the player's spider comes out of at game start and after each death.
class Toilet : public engine::Component
{
    SILK_TYPE(Toilet)

    /// Raised when the door has swung open.
    static inline engine::Event<> OnDoorOpened;

    /// The door's hinge.
    engine::Handle<engine::Transform> door;
    /// Where the player's spider is placed.
    engine::Handle<engine::Transform> startPoint;

    template <class V> void Fields(V& v)
    {
        v("door", door);
        v("startPoint", startPoint);
        v("IsOpen", isOpen);
    }

    /// Where the player's spider is placed (null when unset).
    engine::Transform* StartPoint() const { return startPoint.Get(); }
    /// Swings the door open after `delay` seconds, then raises OnDoorOpened.
    void OpenDoor(float delay);
    /// Swings the door shut.
    void CloseDoor();
    /// Whether the door stands open (its last swing was an opening that has ended).
    bool IsOpen() const { return isOpen; }

    /// Opens the door once the game has loaded.
    void Start() override;

private:
    engine::Routine OpenWhenLoaded();

    bool isOpen = false;
};

} // namespace Nest
