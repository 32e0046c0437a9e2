#pragma once

#include "engine/anim/Animator.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <functional>

class HealthHandler;
class Stack;
class UnitsManager;

namespace Units
{
class IBarn;
}

namespace Spiders
{

class Spider;
struct SpiderParams;

namespace Data
{
class SpiderModel;
}

namespace Components
{
class ShooterWrapper;
}

namespace StateMachines
{

/// What a unit's states work with: the unit's own parts, the world's registry and barn, and its
/// return-to-pool action. It belongs to the unit, which owns the machine and its states, so the states
/// hold it by reference; everything outside the unit is held by handle.
struct SpiderContext
{
    /// The unit itself.
    Spider* unit = nullptr;
    /// The breed.
    Data::SpiderModel* model = nullptr;
    /// The per-unit flags.
    SpiderParams* params = nullptr;
    /// The unit's own transform.
    engine::Transform* transform = nullptr;
    /// The visual body the states tilt, lift and sink.
    engine::Handle<engine::Transform> body;
    /// Walks the unit.
    engine::Handle<engine::NavMeshAgent> agent;
    /// The unit's animation parameters.
    engine::Handle<engine::Animator> animator;
    /// The fire shown while a burning unit runs off.
    engine::Handle<engine::GameObject> fireFX;
    /// The registry (taken at every spawn).
    engine::Handle<UnitsManager> units;
    /// The nest's barn (taken at every spawn), as a component that implements Units::IBarn.
    engine::Handle<engine::Component> barn;
    /// The worker's cocoons.
    engine::Handle<Stack> stack;
    /// Where the worker holds a corpse while wrapping it.
    engine::Handle<engine::Transform> cocoonPoint;
    /// The shooter's launcher.
    engine::Handle<Components::ShooterWrapper> shooter;
    /// The body's local position and rotation when the unit was made.
    engine::Vector3 bodyLocalPosition;
    /// Hands the unit back to the registry: it leaves the spider side now and the pool after the delay.
    std::function<void(float)> returnToPool;

    /// The unit's health handler, or null.
    ::HealthHandler* Health() const;
    /// Whether the unit is dead (also without a handler).
    bool IsDead() const;
    /// The barn, or null.
    Units::IBarn* Barn() const;
    /// The player's transform from the registry, or null.
    engine::Transform* PlayerTransform() const;
    /// The scaled frame time.
    float DeltaTime() const;
    /// Sets the animator's bool, when there is an animator.
    void SetBool(int id, bool value) const;
    /// Sets the animator's trigger, when there is an animator.
    void SetTrigger(int id) const;
    /// Clears the agent's path and stops it, when it walks.
    void StopAgent() const;
};

} // namespace StateMachines
} // namespace Spiders
