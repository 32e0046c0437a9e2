#pragma once

#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

class IHealth;

namespace engine
{
class Component;
}

namespace Nest
{

/// The fire of a nest structure (a web, a tower): once set burning it deals its fire damage through the
/// structure's own GetDamage every interval, until 3 s have burnt or the structure is dead. Owned by the
/// structure, whose routine it runs.
class StructureFire
{
public:
    /// Seconds a fire burns.
    static constexpr float FIRE_TIME = 3.0f;

    /// Whether it burns now.
    bool IsBurning() const { return _isBurning; }
    /// Sets `owner` burning (nothing when it burns already); `structure` takes the ticks. The effects show
    /// while it burns.
    void Start(engine::Component& owner, IHealth& structure, float interval, int damage,
               engine::GameObject* particle, engine::GameObject* reflection);
    /// Puts the fire out and hides the effects.
    void Stop(engine::Component& owner);

private:
    engine::Routine Burn(IHealth& structure, float interval, int damage);
    void Show(bool shown);

    engine::RoutineHandle _routine;
    engine::Handle<engine::GameObject> _particle;
    engine::Handle<engine::GameObject> _reflection;
    bool _isBurning = false;
};

} // namespace Nest
