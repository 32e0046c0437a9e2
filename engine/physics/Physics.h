#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine
{

class Collider;

/// The physics of the current world (World::Current()) in static calls, as game code uses it: the layer
/// matrix, gravity and the queries. Without a current world the settings are refused with a warning and
/// the queries find nothing.
class Physics
{
public:
    /// Every layer.
    static constexpr uint32_t ALL_LAYERS = PhysicsWorld::ALL_LAYERS;
    /// The mask bit of one layer (0 for layers outside 0..31).
    static constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

    /// The current world's physics (made on first use), or null without a current world.
    static PhysicsWorld* Current();

    /// Turns contacts and triggers between two layers off (or back on) in the current world.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// Whether contacts between two layers are off in the current world.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    /// The current world's gravity (the default without a world).
    static Vector3 Gravity();
    /// Sets the current world's gravity.
    static void SetGravity(const Vector3& value);

    /// See PhysicsWorld::Raycast.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        uint32_t layerMask = ALL_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Whether a ray hits anything (see PhysicsWorld::Raycast).
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        uint32_t layerMask = ALL_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// Raycast along a Ray.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        uint32_t layerMask = ALL_LAYERS,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// See PhysicsWorld::RaycastAll.
    static std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction,
               float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = ALL_LAYERS,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// See PhysicsWorld::SphereCast.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = std::numeric_limits<float>::infinity(),
                           uint32_t layerMask = ALL_LAYERS,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    /// See PhysicsWorld::OverlapSphere.
    static std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = ALL_LAYERS,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
};

} // namespace engine
