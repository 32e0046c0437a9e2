#include "engine/physics/PhysicsWorld.h"

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine
{

namespace
{

// Hierarchies deeper than this are ordered as if they were this deep.
constexpr uint32_t MAX_ORDERED_DEPTH = 63;
// No collider of the body is solid: the ground reads its position instead.
constexpr float NO_LOWEST = std::numeric_limits<float>::infinity();

// The component as one of the collider classes, or null.
Collider* AsCollider(Component& component)
{
    static const ComponentType& sphere = ComponentTypeOf<SphereCollider>();
    static const ComponentType& box = ComponentTypeOf<BoxCollider>();
    static const ComponentType& capsule = ComponentTypeOf<CapsuleCollider>();
    const ComponentType* type = &component.Type();
    return type == &sphere || type == &box || type == &capsule ? static_cast<Collider*>(&component) : nullptr;
}

bool Finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool IsExactlyZero(const Vector3& v)
{
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

bool ValidLayer(int layer)
{
    return layer >= 0 && layer < PhysicsWorld::LAYER_COUNT;
}

Vector3 FreezeAxes(Vector3 v, uint32_t constraints, uint32_t xBit, uint32_t yBit, uint32_t zBit)
{
    if (constraints & xBit) v.x = 0.0f;
    if (constraints & yBit) v.y = 0.0f;
    if (constraints & zBit) v.z = 0.0f;
    return v;
}

Vector3 FreezePosition(const Vector3& v, uint32_t constraints)
{
    return FreezeAxes(v, constraints, Rigidbody::FREEZE_POSITION_X, Rigidbody::FREEZE_POSITION_Y,
                      Rigidbody::FREEZE_POSITION_Z);
}

Vector3 FreezeRotation(const Vector3& v, uint32_t constraints)
{
    return FreezeAxes(v, constraints, Rigidbody::FREEZE_ROTATION_X, Rigidbody::FREEZE_ROTATION_Y,
                      Rigidbody::FREEZE_ROTATION_Z);
}

void MoveBody(Rigidbody& body, const Vector3& offset)
{
    const Vector3 allowed = FreezePosition(offset, body.Constraints());
    if (IsExactlyZero(allowed)) return;
    Transform& transform = body.GetTransform();
    transform.SetPosition(transform.Position() + allowed);
}

// Asks the memory for an object's lines ahead of a walk's visit to it (a hint: it changes nothing).
template <class T> void Prefetch(const T* object)
{
    constexpr size_t LINE = 64;
    const char* const base = reinterpret_cast<const char*>(object);
    for (size_t offset = 0; offset < sizeof(T); offset += LINE)
        __builtin_prefetch(base + offset);
    __builtin_prefetch(base + sizeof(T) - 1);
}

uint32_t DepthOf(const Transform& transform)
{
    uint32_t depth = 0;
    for (const Transform* t = transform.Parent(); t && depth < MAX_ORDERED_DEPTH; t = t->Parent())
        ++depth;
    return depth;
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world) : world(world)
{
    layerMasks.fill(ALL_LAYERS);
    // Room for a busy scene's touching pairs from the start, so that a crowd gathering during play does not
    // grow the scratch (and allocate) step by step as each new high is reached.
    pairs.reserve(SCRATCH_PAIRS);
    nextPairs.reserve(SCRATCH_PAIRS);
    pairDetails.reserve(SCRATCH_PAIRS);
    nextPairDetails.reserve(SCRATCH_PAIRS);
    exits.reserve(SCRATCH_PAIRS);
    events.reserve(SCRATCH_PAIRS);
    hookId = world.AddHook(WorldHook::Simulation,
                           [this] { Step(static_cast<float>(this->world.GetTime().FixedDeltaTime())); });
}

PhysicsWorld::~PhysicsWorld()
{
    world.RemoveHook(hookId);
    // The world frees its objects before its services; anything still here is only let go of.
    for (Collider* c : colliders)
        if (c)
        {
            c->physics = nullptr;
            c->slot = -1;
            c->registrationOrder = 0;
            c->proxy = Collider::NO_PROXY;
        }
    for (Rigidbody* b : bodies)
        if (b)
        {
            b->physics = nullptr;
            b->slot = -1;
        }
}

// ---------------------------------------------------------------------------------------------------------
// Settings

void PhysicsWorld::SetGravity(const Vector3& value)
{
    if (!Finite(value))
    {
        Log::Warning("Physics refused a non-finite gravity");
        return;
    }
    gravity = value;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore)
{
    if (!ValidLayer(layerA) || !ValidLayer(layerB))
    {
        Log::Warning("IgnoreLayerCollision: layers must be 0 to 31 (got " + std::to_string(layerA) + " and " +
                     std::to_string(layerB) + ")");
        return;
    }
    const uint32_t bitA = 1u << layerA;
    const uint32_t bitB = 1u << layerB;
    if (ignore)
    {
        layerMasks[layerA] &= ~bitB;
        layerMasks[layerB] &= ~bitA;
    }
    else
    {
        layerMasks[layerA] |= bitB;
        layerMasks[layerB] |= bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const
{
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
    return (layerMasks[layerA] & (1u << layerB)) == 0;
}

uint32_t PhysicsWorld::LayerCollisionMask(int layer) const
{
    return ValidLayer(layer) ? layerMasks[layer] : 0u;
}

void PhysicsWorld::SetGround(bool enabled, float height)
{
    if (!std::isfinite(height))
    {
        Log::Warning("Physics refused a non-finite ground height");
        return;
    }
    groundEnabled = enabled;
    groundHeight = height;
}

// ---------------------------------------------------------------------------------------------------------
// Registration

void PhysicsWorld::Register(Collider& collider)
{
    if (collider.slot >= 0) return;
    if (!stepping && colliderHoles > 16 && colliderHoles * 2 > colliders.size()) Compact();
    collider.physics = this;
    collider.slot = static_cast<int32_t>(colliders.size());
    collider.registrationOrder = nextOrder++;
    colliders.push_back(&collider);
    ++colliderCount;
    ++membershipEpoch;
}

void PhysicsWorld::Unregister(Collider& collider)
{
    if (collider.slot < 0) return;
    colliders[static_cast<size_t>(collider.slot)] = nullptr;
    collider.slot = -1;
    broadphase.DestroyProxy(collider.proxy);
    collider.proxy = Collider::NO_PROXY;
    collider.registrationOrder = 0; // its pairs no longer match: they end without an exit
    ++colliderHoles;
    --colliderCount;
    ++membershipEpoch;
}

void PhysicsWorld::Register(Rigidbody& body)
{
    if (body.slot >= 0) return;
    if (!stepping && bodyHoles > 16 && bodyHoles * 2 > bodies.size()) Compact();
    body.physics = this;
    body.slot = static_cast<int32_t>(bodies.size());
    body.hasLastStepEnd = false;
    bodies.push_back(&body);
    ++bodyCount;
    ++membershipEpoch;
    ++body.GetGameObject().physicsBodies;
}

void PhysicsWorld::Unregister(Rigidbody& body)
{
    if (body.slot < 0) return;
    bodies[static_cast<size_t>(body.slot)] = nullptr;
    body.slot = -1;
    --body.GetGameObject().physicsBodies;
    ++bodyHoles;
    --bodyCount;
    ++membershipEpoch;
}

// Closes the holes left by unregistering, keeping registration order.
void PhysicsWorld::Compact()
{
    if (colliderHoles > 0 || bodyHoles > 0) ++membershipEpoch; // slots move
    if (colliderHoles > 0)
    {
        size_t out = 0;
        for (Collider* c : colliders)
            if (c)
            {
                c->slot = static_cast<int32_t>(out);
                colliders[out++] = c;
            }
        colliders.resize(out);
        colliderHoles = 0;
    }
    if (bodyHoles > 0)
    {
        size_t out = 0;
        for (Rigidbody* b : bodies)
            if (b)
            {
                b->slot = static_cast<int32_t>(out);
                bodies[out++] = b;
            }
        bodies.resize(out);
        bodyHoles = 0;
    }
}

// The first rigid body on the object that takes part in physics, or null; an object without one is passed on
// its count alone, without a look at its components.
Rigidbody* PhysicsWorld::BodyOn(const GameObject& object)
{
    static const ComponentType& rigidbodyType = ComponentTypeOf<Rigidbody>();
    if (object.physicsBodies == 0) return nullptr;
    for (const auto& component : object.Components())
        if (&component->Type() == &rigidbodyType)
        {
            auto* body = static_cast<Rigidbody*>(component.get());
            if (body->IsRegistered() && !body->IsDestroyRequested()) return body;
        }
    return nullptr;
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider)
{
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent())
        if (Rigidbody* body = BodyOn(t->GetGameObject())) return body;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// The step

void PhysicsWorld::Step(float dt)
{
    if (stepping)
    {
        Log::Warning("A physics step was asked for inside a physics step; ignored");
        return;
    }
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    stepping = true;
    ++stepCount;
    Compact();
    IntegrateBodies(dt);
    GatherProxies();
    ApplyGround();
    BeginEvents();
    FindContacts(); // each contact is resolved and merged into the calls as it is found
    WriteBackBodies();
    EndEvents();
    DispatchEvents();
    stepping = false;
}

void PhysicsWorld::IntegrateBodies(float dt)
{
    moves.clear();
    bodyStates.resize(bodies.size());
    proxies.resize(colliders.size());
    cores.resize(colliders.size());
    orders.resize(colliders.size());
    gathered.assign(colliders.size(), 0);
    bodyColliders.resize(bodies.size());
    if (bodyColliderEpoch != membershipEpoch)
    {
        bodyColliderSlots.clear();
        bodyColliderEpoch = membershipEpoch;
    }
    if (groundEnabled) lowest.assign(bodies.size(), NO_LOWEST);
    for (size_t slot = 0; slot < bodies.size(); ++slot)
    {
        PrefetchBody(slot);
        Rigidbody* body = bodies[slot];
        if (!body || body->IsDestroyRequested())
        {
            bodyStates[slot].grounded = false;
            continue;
        }
        Rigidbody& b = *body;
        Transform& transform = b.GetTransform();
        BodyMove move;
        move.body = &b;
        move.position = transform.Position();
        move.rotation = transform.Rotation();
        if (b.hasMovePosition)
        {
            move.position = b.movePosition;
            move.move = true;
        }
        if (b.hasMoveRotation)
        {
            move.rotation = b.moveRotation;
            move.turn = true;
        }
        if (b.isKinematic)
        {
            // Kinematic bodies go where their transform is put; contacts see that displacement as velocity.
            b.pointVelocity = b.hasLastStepEnd ? (move.position - b.lastStepEnd) / dt : Vector3::Zero;
            b.lastStepEnd = move.position;
            b.hasLastStepEnd = true;
        }
        else
        {
            // Zero stands in for what nothing pushed: the same sums as with the pending values cleared.
            const bool pushed = b.hasPending;
            const Vector3& velocityChange = pushed ? b.pendingVelocityChange : Vector3::Zero;
            const Vector3& acceleration = pushed ? b.pendingAcceleration : Vector3::Zero;
            const Vector3& angularChange = pushed ? b.pendingAngularChange : Vector3::Zero;
            const Vector3& angularAcceleration = pushed ? b.pendingAngularAcceleration : Vector3::Zero;
            Vector3 v = b.velocity + velocityChange + (acceleration + (b.useGravity ? gravity : Vector3::Zero)) * dt;
            v = FreezePosition(v / (1.0f + b.Drag() * dt), b.constraints);
            Vector3 w = b.angularVelocity + angularChange + angularAcceleration * dt;
            w = FreezeRotation(w / (1.0f + b.AngularDrag() * dt), b.constraints);
            if (!Finite(v) || !Finite(w))
            {
                Log::Warning("Rigidbody on '" + b.Name() + "' reached a non-finite velocity; stopped");
                v = w = Vector3::Zero;
            }
            b.velocity = v;
            b.angularVelocity = w;
            b.pointVelocity = v;
            b.hasLastStepEnd = false;
            if (!IsExactlyZero(v))
            {
                move.position += v * dt;
                move.move = true;
            }
            const float turnRate = w.Magnitude();
            if (turnRate > 0.0f)
            {
                move.rotation =
                    (Quaternion::AngleAxis(turnRate * dt * Mathf::RAD2DEG, w / turnRate) * move.rotation)
                        .Normalized();
                move.turn = true;
            }
        }
        b.ClearPending();
        BodyState& state = bodyStates[static_cast<size_t>(b.slot)];
        state.position = move.position;
        state.velocity = b.pointVelocity; // for a dynamic body, its velocity
        state.inverseMass = b.isKinematic ? 0.0f : 1.0f / b.Mass();
        state.constraints = b.constraints;
        state.root = transform.Parent() == nullptr;
        state.grounded = !b.isKinematic && !(b.constraints & Rigidbody::FREEZE_POSITION_Y);
        state.touched = false;
        state.moved = false;
        if (state.root && transform.ChildCount() == 0)
        {
            // Nothing hangs from it and it hangs from nothing: put it where it goes now and gather its
            // colliders while it and its object are at hand.
            if (move.move) transform.SetPosition(move.position);
            if (move.turn) transform.SetRotation(move.rotation);
            GatherBody(b, state);
            continue;
        }
        if (move.move || move.turn)
        {
            move.depth = DepthOf(transform);
            moves.push_back(move);
        }
    }
    if (moves.empty()) return;
    // Write ancestors before descendants: each body is put at its own world pose, so a parent body moving
    // afterwards would carry a child body a second time.
    depthCounts.assign(MAX_ORDERED_DEPTH + 2, 0);
    for (const BodyMove& m : moves)
        ++depthCounts[m.depth + 1];
    for (uint32_t d = 0; d <= MAX_ORDERED_DEPTH; ++d)
        depthCounts[d + 1] += depthCounts[d];
    moveOrder.resize(moves.size());
    for (uint32_t i = 0; i < moves.size(); ++i)
        moveOrder[depthCounts[moves[i].depth]++] = i;
    for (const uint32_t i : moveOrder)
    {
        const BodyMove& m = moves[i];
        Transform& transform = m.body->GetTransform();
        if (m.move) transform.SetPosition(m.position);
        if (m.turn) transform.SetRotation(m.rotation);
    }
}

// The walk over the bodies reads each body, its transform, its object and its colliders, which lie anywhere
// in memory: each is asked for a few bodies ahead, the body first and what it points to once it is in.
void PhysicsWorld::PrefetchBody(size_t slot) const
{
    constexpr size_t BODY_AHEAD = 16;
    constexpr size_t PARTS_AHEAD = 8;
    if (slot + BODY_AHEAD < bodies.size() && bodies[slot + BODY_AHEAD])
        Prefetch(bodies[slot + BODY_AHEAD]);
    const size_t at = slot + PARTS_AHEAD;
    if (at >= bodies.size() || !bodies[at]) return;
    const Rigidbody& b = *bodies[at];
    Prefetch(&b.GetTransform());
    Prefetch(&b.GetGameObject());
    if (bodyColliders[at].epoch == membershipEpoch) // sized to the bodies before the walk
    {
        const BodyColliders& own = bodyColliders[at];
        for (uint32_t k = own.first; k < own.first + own.count; ++k)
            if (const Collider* c = colliders[bodyColliderSlots[k]]) Prefetch(c);
    }
}

// Places a collider's shape for this step; false, with the collider sitting out the step, when it is being
// destroyed or its shape is not finite. A sphere lives in the proxy's core alone.
bool PhysicsWorld::TakeShape(uint32_t index, Collider& c)
{
    ColliderShape shape;
    const bool takes = !c.IsDestroyRequested() && (shape = c.WorldShape()).IsFinite();
    if (!takes)
    {
        broadphase.ParkProxy(c.proxy);
        proxies[index].present = false;
        return false;
    }
    proxies[index].bounds = shape.WorldBounds();
    ProxyCore& core = cores[index];
    core.center = shape.center;
    core.radius = shape.radius;
    core.flags = shape.kind == ShapeKind::Sphere ? CORE_SPHERE : 0u;
    if (shape.kind != ShapeKind::Sphere)
    {
        if (shapes.size() <= index) shapes.resize(colliders.size());
        shapes[index] = shape;
    }
    return true;
}

ColliderShape PhysicsWorld::ShapeOf(uint32_t index) const
{
    const ProxyCore& core = cores[index];
    return (core.flags & CORE_SPHERE) ? ColliderShape::Sphere(core.center, core.radius) : shapes[index];
}

void PhysicsWorld::LiftProxy(uint32_t index, const Vector3& offset)
{
    proxies[index].bounds.center += offset;
    cores[index].center += offset;
    if (!(cores[index].flags & CORE_SPHERE)) shapes[index].Translate(offset);
}

// The rest of a proxy whose shape is taken.
void PhysicsWorld::FillProxy(uint32_t index, Collider& c, Rigidbody* body, bool listens, int layer)
{
    Proxy& p = proxies[index];
    p.present = true;
    p.broadphaseId = c.proxy; // read while the collider is at hand: by FindContacts it is cold again
    p.bodySlot = body ? body->slot : -1;
    p.trigger = c.IsTrigger();
    p.dynamic = body && !body->isKinematic;
    ProxyCore& core = cores[index];
    orders[index] = c.registrationOrder;
    core.bodySlot = p.bodySlot;
    core.flags |= static_cast<uint32_t>(layer) & CORE_LAYER;
    if (p.trigger) core.flags |= CORE_TRIGGER;
    if (p.dynamic) core.flags |= CORE_DYNAMIC;
    if (listens) core.flags |= CORE_LISTENS;
}

// The colliders on the object of a body without parent or children, right after it moved: they are exactly
// the colliders that belong to it, and the ground can hold it up at once.
void PhysicsWorld::GatherBody(Rigidbody& b, BodyState& state)
{
    GameObject& object = b.GetGameObject();
    // The body is live: alone on its object, it owns the object's colliders.
    if (object.physicsBodies > 1 && BodyOn(object) != &b) return; // gathered the usual way
    const bool listens = object.contactListeners > 0;
    float low = NO_LOWEST;
    bodyProxies.clear();
    BodyColliders& own = bodyColliders[static_cast<size_t>(b.slot)];
    if (own.epoch != membershipEpoch)
    {
        // The registered colliders on its object, in the order of its components.
        own.epoch = membershipEpoch;
        own.first = static_cast<uint32_t>(bodyColliderSlots.size());
        const auto& components = object.Components();
        for (size_t k = 1; k < components.size(); ++k) // the transform, first, is no collider
        {
            const Collider* c = AsCollider(*components[k]);
            if (c && c->physics == this && c->slot >= 0) bodyColliderSlots.push_back(static_cast<uint32_t>(c->slot));
        }
        own.count = static_cast<uint32_t>(bodyColliderSlots.size()) - own.first;
    }
    const int layer = object.Layer();
    for (uint32_t k = own.first; k < own.first + own.count; ++k)
    {
        const uint32_t index = bodyColliderSlots[k];
        Collider& c = *colliders[index];
        gathered[index] = 1;
        if (!TakeShape(index, c)) continue;
        FillProxy(index, c, &b, listens, layer);
        const Proxy& p = proxies[index];
        if (p.dynamic && !p.trigger) low = Mathf::Min(low, p.bounds.Min().y);
        bodyProxies.push_back(index);
    }
    if (!groundEnabled || !state.grounded) return;
    state.grounded = false; // held up here, the ground's own pass leaves it
    if (low == NO_LOWEST) low = state.position.y;
    if (!(low < groundHeight)) return;
    const Vector3 lift(0.0f, groundHeight - low, 0.0f);
    state.position = state.position + lift;
    b.GetTransform().SetPosition(state.position);
    if (b.velocity.y < 0.0f) b.velocity.y = 0.0f;
    b.pointVelocity = b.velocity;
    state.velocity = b.velocity;
    for (const uint32_t index : bodyProxies)
        LiftProxy(index, lift);
}

void PhysicsWorld::GatherProxies()
{
    for (uint32_t index = 0; index < colliders.size(); ++index)
    {
        if (gathered[index]) continue;
        Collider* c = colliders[index];
        if (!c)
        {
            proxies[index].present = false;
            continue;
        }
        if (!TakeShape(index, *c)) continue;
        // One walk up the hierarchy finds the body; the collider's object and the body's are asked for
        // listeners by their counts.
        GameObject& own = c->GetGameObject();
        bool listens = own.contactListeners > 0;
        Rigidbody* found = nullptr;
        for (const Transform* t = &c->GetTransform(); t && !found; t = t->Parent())
        {
            GameObject& object = t->GetGameObject();
            found = BodyOn(object);
            if (found && &object != &own) listens = listens || object.contactListeners > 0;
        }
        FillProxy(index, *c, found, listens, own.Layer());
        const Proxy& p = proxies[index];
        if (groundEnabled && p.dynamic && !p.trigger)
        {
            float& low = lowest[static_cast<size_t>(p.bodySlot)];
            low = Mathf::Min(low, p.bounds.Min().y);
        }
    }
}

void PhysicsWorld::ApplyGround()
{
    groundLifted = false;
    if (!groundEnabled) return;
    // From the bodies' values side by side: a body without a parent is lifted in its state, written once
    // with the contacts' moves at the end of the step.
    bool lifted = false;
    for (size_t i = 0; i < bodies.size(); ++i)
    {
        BodyState& state = bodyStates[i];
        float low = lowest[i];
        lowest[i] = 0.0f; // from here on: how far the body was lifted
        if (!state.grounded) continue;
        if (low == NO_LOWEST) low = state.root ? state.position.y : bodies[i]->GetTransform().Position().y;
        if (!(low < groundHeight)) continue;
        const float lift = groundHeight - low;
        state.position = state.position + Vector3(0.0f, lift, 0.0f);
        if (state.velocity.y < 0.0f) state.velocity.y = 0.0f;
        if (state.root)
        {
            state.moved = true;
            state.touched = true;
        }
        else
        {
            Rigidbody& b = *bodies[i];
            Transform& transform = b.GetTransform();
            transform.SetPosition(transform.Position() + Vector3(0.0f, lift, 0.0f));
            b.velocity = state.velocity;
            b.pointVelocity = state.velocity;
        }
        lowest[i] = lift;
        lifted = true;
    }
    groundLifted = lifted;
}

bool PhysicsWorld::KeyLess(uint64_t lo1, uint64_t hi1, PairKind k1, uint64_t lo2, uint64_t hi2, PairKind k2)
{
    if (lo1 != lo2) return lo1 < lo2;
    if (hi1 != hi2) return hi1 < hi2;
    return k1 < k2;
}

void PhysicsWorld::FindContacts()
{
    // The broadphase keeps each collider's proxy from step to step; a box that stays within its cells
    // costs a comparison.
    for (uint32_t i = 0; i < proxies.size(); ++i)
    {
        Proxy& p = proxies[i];
        if (!p.present) continue;
        if (groundLifted && p.bodySlot >= 0 && lowest[static_cast<size_t>(p.bodySlot)] > 0.0f)
        {
            // The ground lifted its body.
            LiftProxy(i, Vector3(0.0f, lowest[static_cast<size_t>(p.bodySlot)], 0.0f));
        }
        const bool mobile = p.bodySlot >= 0;
        if (p.broadphaseId == Collider::NO_PROXY)
        {
            p.broadphaseId = broadphase.CreateProxy(p.bounds, mobile);
            colliders[i]->proxy = p.broadphaseId;
            if (proxyOfId.size() < broadphase.IdLimit()) proxyOfId.resize(broadphase.IdLimit());
        }
        else
            broadphase.MoveProxy(p.broadphaseId, p.bounds, mobile);
        proxyOfId[p.broadphaseId] = i;
    }
    broadphase.FindPairs(candidates);
    for (Broadphase::Candidate& candidate : candidates)
    {
        const uint32_t a = proxyOfId[candidate.first];
        const uint32_t b = proxyOfId[candidate.second];
        candidate = a < b ? Broadphase::Candidate{a, b} : Broadphase::Candidate{b, a};
    }
    // Proxies stand in registration order, so sorting the candidates by index sorts the contacts by key,
    // and walks the proxies front to back. A counting sort on the first index (linear), then each proxy's
    // few partners by the second.
    candidateStart.assign(proxies.size() + 1, 0);
    for (const Broadphase::Candidate& c : candidates)
        ++candidateStart[c.first + 1];
    for (size_t i = 0; i < proxies.size(); ++i)
        candidateStart[i + 1] += candidateStart[i];
    sortedCandidates.resize(candidates.size());
    for (const Broadphase::Candidate& c : candidates)
        sortedCandidates[candidateStart[c.first]++] = c;
    candidates.swap(sortedCandidates);
    for (size_t begin = 0, end = 0; begin < candidates.size(); begin = end)
    {
        end = begin + 1;
        while (end < candidates.size() && candidates[end].first == candidates[begin].first)
            ++end;
        std::sort(candidates.begin() + static_cast<std::ptrdiff_t>(begin),
                  candidates.begin() + static_cast<std::ptrdiff_t>(end),
                  [](const Broadphase::Candidate& x, const Broadphase::Candidate& y) { return x.second < y.second; });
    }
    constexpr float HALF_OFFSET = CONTACT_OFFSET * 0.5f;
    for (const Broadphase::Candidate& candidate : candidates)
    {
        const ProxyCore& a = cores[candidate.first];
        const ProxyCore& b = cores[candidate.second];
        if (a.bodySlot < 0 && b.bodySlot < 0) continue;
        if (a.bodySlot == b.bodySlot) continue; // colliders of one body never meet
        if ((layerMasks[a.flags & CORE_LAYER] & (1u << (b.flags & CORE_LAYER))) == 0) continue;
        const uint32_t either = a.flags | b.flags;
        PairKind kind;
        if (either & CORE_TRIGGER)
            kind = PairKind::Trigger;
        else if (either & CORE_DYNAMIC)
            kind = PairKind::Collision;
        else
            continue; // solid kinematic against static or kinematic: nothing moves it, nothing to report
        const float grow = kind == PairKind::Trigger ? 0.0f : HALF_OFFSET;
        ShapeContact shape;
        if (a.flags & b.flags & CORE_SPHERE)
        {
            if (!SpheresOverlap(a.center, a.radius + grow, b.center, b.radius + grow, shape)) continue;
        }
        else if (kind == PairKind::Trigger)
        {
            if (!ShapesOverlap(ShapeOf(candidate.first), ShapeOf(candidate.second), shape)) continue;
        }
        else if (!ShapesOverlap(ShapeOf(candidate.first).Inflated(HALF_OFFSET),
                                ShapeOf(candidate.second).Inflated(HALF_OFFSET), shape))
            continue;
        if (kind == PairKind::Collision) shape.depth -= CONTACT_OFFSET; // below 0: a gap within the offset
        Contact contact;
        contact.kind = kind;
        contact.shape = shape;
        const uint64_t orderA = orders[candidate.first];
        const uint64_t orderB = orders[candidate.second];
        const bool aFirst = orderA < orderB;
        const ProxyCore& lo = aFirst ? a : b;
        const ProxyCore& hi = aFirst ? b : a;
        contact.lo = aFirst ? orderA : orderB;
        contact.hi = aFirst ? orderB : orderA;
        contact.loProxy = aFirst ? candidate.first : candidate.second;
        contact.hiProxy = aFirst ? candidate.second : candidate.first;
        contact.loBody = lo.bodySlot;
        contact.hiBody = hi.bodySlot;
        contact.loDynamic = (lo.flags & CORE_DYNAMIC) != 0;
        contact.hiDynamic = (hi.flags & CORE_DYNAMIC) != 0;
        contact.heard = (either & CORE_LISTENS) != 0;
        if (!aFirst) contact.shape.normal = -contact.shape.normal;
        // The contacts come in key order, so each one is resolved and merged with the last step's pairs
        // right here, and none is kept.
        ResolveContact(contact);
        MergeContact(contact);
    }
}

// A body without a parent is moved in its state and written once at the end, with the same sums as moving its
// transform contact by contact; a body with a parent is moved on its transform at once, as its parent's moves
// change where it is.
void PhysicsWorld::MoveResolved(int32_t slot, const Vector3& offset)
{
    BodyState& state = bodyStates[static_cast<size_t>(slot)];
    if (!state.root)
    {
        MoveBody(*bodies[static_cast<size_t>(slot)], offset);
        return;
    }
    const Vector3 allowed = FreezePosition(offset, state.constraints);
    if (IsExactlyZero(allowed)) return;
    state.position = state.position + allowed;
    state.moved = true;
}

void PhysicsWorld::ResolveContact(Contact& c)
{
    BodyState* lo = c.loBody >= 0 ? &bodyStates[static_cast<size_t>(c.loBody)] : nullptr;
    BodyState* hi = c.hiBody >= 0 ? &bodyStates[static_cast<size_t>(c.hiBody)] : nullptr;
    const Vector3 vLo = lo ? lo->velocity : Vector3::Zero;
    const Vector3 vHi = hi ? hi->velocity : Vector3::Zero;
    c.relativeVelocity = vLo - vHi;
    if (c.kind != PairKind::Collision) return;
    const float invLo = c.loDynamic ? lo->inverseMass : 0.0f;
    const float invHi = c.hiDynamic ? hi->inverseMass : 0.0f;
    const float invSum = invLo + invHi;
    if (!(invSum > 0.0f) || !std::isfinite(invSum)) return;
    const Vector3 n = c.shape.normal;
    // Push apart, leaving a little overlap so a resting contact stays a contact.
    const float penetration = c.shape.depth - CONTACT_SLOP;
    if (penetration > 0.0f)
    {
        const Vector3 correction = n * (penetration / invSum);
        if (invLo > 0.0f) MoveResolved(c.loBody, correction * -invLo);
        if (invHi > 0.0f) MoveResolved(c.hiBody, correction * invHi);
    }
    // Stop the approach along the normal (no bounce, no friction).
    const float approach = Vector3::Dot(vHi - vLo, n);
    if (approach < 0.0f)
    {
        const float impulse = -approach / invSum;
        if (invLo > 0.0f)
        {
            lo->velocity = FreezePosition(lo->velocity - n * (impulse * invLo), lo->constraints);
            lo->touched = true;
        }
        if (invHi > 0.0f)
        {
            hi->velocity = FreezePosition(hi->velocity + n * (impulse * invHi), hi->constraints);
            hi->touched = true;
        }
    }
}

void PhysicsWorld::WriteBackBodies()
{
    // Back to the bodies, in body order.
    for (size_t i = 0; i < bodies.size(); ++i)
    {
        BodyState& state = bodyStates[i];
        if (!state.touched && !state.moved) continue;
        Rigidbody& b = *bodies[i];
        if (state.touched)
        {
            b.velocity = state.velocity;
            b.pointVelocity = state.velocity;
        }
        if (state.moved) b.GetTransform().SetPosition(state.position);
        state.touched = state.moved = false;
    }
}

PhysicsWorld::Pair PhysicsWorld::MakePair(const Contact& c) const
{
    Pair pair;
    pair.lo = c.lo;
    pair.hi = c.hi;
    pair.kind = c.kind;
    // Handles are taken only here, for the pairs someone hears; nothing has run since the colliders
    // were gathered, so every one of them is still alive.
    const Proxy& lo = proxies[c.loProxy];
    const Proxy& hi = proxies[c.hiProxy];
    pair.loCollider = Handle<Collider>(colliders[c.loProxy]);
    pair.hiCollider = Handle<Collider>(colliders[c.hiProxy]);
    pair.loBody = Handle<Rigidbody>(lo.bodySlot >= 0 ? bodies[static_cast<size_t>(lo.bodySlot)] : nullptr);
    pair.hiBody = Handle<Rigidbody>(hi.bodySlot >= 0 ? bodies[static_cast<size_t>(hi.bodySlot)] : nullptr);
    pair.loListens = (cores[c.loProxy].flags & CORE_LISTENS) != 0;
    pair.hiListens = (cores[c.hiProxy].flags & CORE_LISTENS) != 0;
    pair.point = c.shape.point;
    pair.normal = c.shape.normal;
    pair.relativeVelocity = c.relativeVelocity;
    pair.depth = c.shape.depth;
    return pair;
}

// The calls are the merge of the last step's pairs with this step's contacts, both in key order: the contacts
// join it one by one as they are found.
void PhysicsWorld::BeginEvents()
{
    exits.clear();
    events.clear();
    nextPairs.clear();
    nextPairDetails.clear();
    oldPair = 0;
}

// A pair of the last step that this step did not find. One whose collider left the physics (disabled,
// deactivated, destroyed) ends silently; one that nobody hears needs no call.
void PhysicsWorld::EndPair(const PairKey& key)
{
    if (key.detail == NO_DETAIL) return;
    const Pair& old = pairDetails[key.detail];
    if (!PairLive(old)) return;
    Event exit;
    exit.type = EventType::Exit;
    exit.pair = old;
    exits.push_back(exit);
}

void PhysicsWorld::MergeContact(const Contact& c)
{
    while (oldPair < pairs.size() &&
           KeyLess(pairs[oldPair].lo, pairs[oldPair].hi, pairs[oldPair].kind, c.lo, c.hi, c.kind))
        EndPair(pairs[oldPair++]);
    const bool continuing = oldPair < pairs.size() &&
                            !KeyLess(c.lo, c.hi, c.kind, pairs[oldPair].lo, pairs[oldPair].hi, pairs[oldPair].kind);
    PairKey key;
    key.lo = c.lo;
    key.hi = c.hi;
    key.kind = c.kind;
    if (c.heard)
    {
        key.detail = static_cast<uint32_t>(nextPairDetails.size());
        nextPairDetails.push_back(MakePair(c));
        Event event;
        event.type = continuing ? EventType::Stay : EventType::Enter;
        event.pair = nextPairDetails.back();
        events.push_back(event);
    }
    nextPairs.push_back(key);
    if (continuing) ++oldPair;
}

void PhysicsWorld::EndEvents()
{
    while (oldPair < pairs.size())
        EndPair(pairs[oldPair++]);
    pairs.swap(nextPairs);
    pairDetails.swap(nextPairDetails);
}

bool PhysicsWorld::PairLive(const Pair& pair) const
{
    const Collider* lo = pair.loCollider.Get();
    const Collider* hi = pair.hiCollider.Get();
    return lo && hi && lo->registrationOrder == pair.lo && hi->registrationOrder == pair.hi &&
           !lo->IsDestroyRequested() && !hi->IsDestroyRequested();
}

void PhysicsWorld::DispatchEvents()
{
    for (const Event& e : exits)
        Dispatch(e);
    for (const Event& e : events)
        Dispatch(e);
}

Rigidbody* PhysicsWorld::LiveBody(const Handle<Rigidbody>& handle)
{
    Rigidbody* body = handle.Get();
    return body && body->IsRegistered() && !body->IsDestroyRequested() ? body : nullptr;
}

void PhysicsWorld::Dispatch(const Event& event)
{
    const Pair& pair = event.pair;
    if ((!pair.loListens && !pair.hiListens) || !PairLive(pair)) return;
    Collider& lo = *pair.loCollider.Get();
    Collider& hi = *pair.hiCollider.Get();
    if (pair.loListens)
        DispatchSide(event, lo, hi, LiveBody(pair.loBody), LiveBody(pair.hiBody), -pair.normal,
                     pair.relativeVelocity);
    if (pair.hiListens && PairLive(pair))
        DispatchSide(event, hi, lo, LiveBody(pair.hiBody), LiveBody(pair.loBody), pair.normal,
                     -pair.relativeVelocity);
}

void PhysicsWorld::CollectRecipients(GameObject& object)
{
    for (const auto& component : object.Components())
        if (component->Hooks() & HOOK_CONTACTS) recipients.emplace_back(component.get());
}

void PhysicsWorld::DispatchSide(const Event& event, Collider& self, Collider& other, Rigidbody* selfBody,
                                Rigidbody* otherBody, const Vector3& normalTowardSelf,
                                const Vector3& relativeVelocity)
{
    // Handles taken before any call: a handler may add or remove components, or end either object.
    recipients.clear();
    GameObject& object = self.GetGameObject();
    CollectRecipients(object);
    if (selfBody && &selfBody->GetGameObject() != &object) CollectRecipients(selfBody->GetGameObject());
    if (recipients.empty()) return;

    Collision collision;
    collision.collider = &other;
    collision.rigidbody = otherBody;
    collision.thisCollider = &self;
    collision.point = event.pair.point;
    collision.normal = normalTowardSelf;
    collision.relativeVelocity = relativeVelocity;
    collision.depth = event.type == EventType::Exit ? 0.0f : Mathf::Max(0.0f, event.pair.depth);
    const bool trigger = event.pair.kind == PairKind::Trigger;

    for (size_t k = 0; k < recipients.size(); ++k)
    {
        if (!PairLive(event.pair)) return;
        Component* c = recipients[k].Get();
        if (!c || !c->IsActiveAndEnabled() || c->IsDestroyRequested()) continue;
        Collider* otherCollider = &other;
        const Collision* hit = &collision;
        switch (event.type)
        {
        case EventType::Enter:
            if (trigger)
                World::Guard(*c, "OnTriggerEnter", [c, otherCollider] { c->OnTriggerEnter(*otherCollider); });
            else
                World::Guard(*c, "OnCollisionEnter", [c, hit] { c->OnCollisionEnter(*hit); });
            break;
        case EventType::Stay:
            if (trigger)
                World::Guard(*c, "OnTriggerStay", [c, otherCollider] { c->OnTriggerStay(*otherCollider); });
            else
                World::Guard(*c, "OnCollisionStay", [c, hit] { c->OnCollisionStay(*hit); });
            break;
        case EventType::Exit:
            if (trigger)
                World::Guard(*c, "OnTriggerExit", [c, otherCollider] { c->OnTriggerExit(*otherCollider); });
            else
                World::Guard(*c, "OnCollisionExit", [c, hit] { c->OnCollisionExit(*hit); });
            break;
        }
    }
}

bool PhysicsWorld::AreInContact(const Collider& a, const Collider& b) const
{
    if (!a.IsRegistered() || !b.IsRegistered()) return false;
    // Both colliders are at hand and registered, so the pair is live unless either is being destroyed.
    if (a.IsDestroyRequested() || b.IsDestroyRequested()) return false;
    const uint64_t lo = std::min(a.registrationOrder, b.registrationOrder);
    const uint64_t hi = std::max(a.registrationOrder, b.registrationOrder);
    const auto at = std::lower_bound(pairs.begin(), pairs.end(), std::pair{lo, hi},
                                     [](const PairKey& key, const std::pair<uint64_t, uint64_t>& wanted)
                                     { return key.lo != wanted.first ? key.lo < wanted.first : key.hi < wanted.second; });
    return at != pairs.end() && at->lo == lo && at->hi == hi;
}

// ---------------------------------------------------------------------------------------------------------
// Queries

bool PhysicsWorld::Queryable(const Collider& collider, uint32_t layerMask,
                             QueryTriggerInteraction triggers) const
{
    if (collider.IsDestroyRequested()) return false;
    if ((layerMask & (1u << collider.GetGameObject().Layer())) == 0) return false;
    return triggers == QueryTriggerInteraction::Collide || !collider.IsTrigger();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) const
{
    const Vector3 unit = direction.Normalized();
    if (IsExactlyZero(unit) || !Finite(origin) || !(maxDistance >= 0.0f)) return false;
    bool found = false;
    float best = maxDistance;
    for (Collider* c : colliders)
    {
        if (!c || !Queryable(*c, layerMask, triggers)) continue;
        const ColliderShape shape = c->WorldShape();
        if (!shape.IsFinite()) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!RaycastShape(shape, origin, unit, best, distance, normal)) continue;
        if (found && !(distance < best)) continue; // a tie stays with the earlier collider
        found = true;
        best = distance;
        hit.collider = c;
        hit.rigidbody = FindBody(*c);
        hit.point = origin + unit * distance;
        hit.normal = normal;
        hit.distance = distance;
    }
    return found;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) const
{
    return Raycast(ray.Origin(), ray.Direction(), hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) const
{
    std::vector<RaycastHit> hits;
    const Vector3 unit = direction.Normalized();
    if (IsExactlyZero(unit) || !Finite(origin) || !(maxDistance >= 0.0f)) return hits;
    for (Collider* c : colliders)
    {
        if (!c || !Queryable(*c, layerMask, triggers)) continue;
        const ColliderShape shape = c->WorldShape();
        if (!shape.IsFinite()) continue;
        RaycastHit hit;
        if (!RaycastShape(shape, origin, unit, maxDistance, hit.distance, hit.normal)) continue;
        hit.collider = c;
        hit.rigidbody = FindBody(*c);
        hit.point = origin + unit * hit.distance;
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) const
{
    const Vector3 unit = direction.Normalized();
    if (IsExactlyZero(unit) || !Finite(origin) || !(maxDistance >= 0.0f) || !(radius >= 0.0f) ||
        !std::isfinite(radius))
        return false;
    bool found = false;
    float best = maxDistance;
    for (Collider* c : colliders)
    {
        if (!c || !Queryable(*c, layerMask, triggers)) continue;
        const ColliderShape shape = c->WorldShape();
        if (!shape.IsFinite()) continue;
        float distance = 0.0f;
        Vector3 point;
        Vector3 normal;
        if (!SphereCastShape(shape, origin, radius, unit, best, distance, point, normal)) continue;
        if (found && !(distance < best)) continue;
        found = true;
        best = distance;
        hit.collider = c;
        hit.rigidbody = FindBody(*c);
        hit.point = point;
        hit.normal = normal;
        hit.distance = distance;
    }
    return found;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) const
{
    std::vector<Collider*> found;
    if (!Finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return found;
    const ColliderShape probe = ColliderShape::Sphere(center, radius);
    for (Collider* c : colliders)
    {
        if (!c || !Queryable(*c, layerMask, triggers)) continue;
        const ColliderShape shape = c->WorldShape();
        ShapeContact contact;
        if (shape.IsFinite() && ShapesOverlap(probe, shape, contact)) found.push_back(c);
    }
    return found;
}

} // namespace engine
