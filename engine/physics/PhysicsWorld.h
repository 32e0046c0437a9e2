#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/physics/Broadphase.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine
{

class Collider;
class Component;
class GameObject;
class Rigidbody;
class World;

/// The physics of one world (`world.Service<PhysicsWorld>()`): the registered colliders and bodies, gravity,
/// the layer collision matrix, a ground plane, the contact pairs and the queries. It runs one step inside
/// every fixed step of the frame (the world's Simulation hook, after FixedUpdate), so time scale 0 runs no
/// step and reports no contact.
///
/// A step: bodies integrate (in registration order); dynamic bodies stand on the ground plane; the
/// hierarchical-grid broadphase (see Broadphase), whose proxies move only when their collider's box does,
/// finds nearby colliders; pairs form by these rules, never between colliders of one body nor
/// between layers the matrix ignores:
/// - a trigger pair: a trigger and any collider, at least one side with a body (kinematic included);
/// - a collision pair: two solid colliders within CONTACT_OFFSET of each other, at least one side with a
///   dynamic (non-kinematic) body; the bodies are pushed apart and their approach is stopped.
/// Then the callbacks: first the exits of pairs that no longer overlap, then the enters of new pairs and the
/// stays of continuing ones, pair by pair in the order of the colliders' registration (the earlier collider
/// of each pair decides, then the later one). A pair gets exactly one call per step: enter on its first step,
/// stay on each later step, exit on the first step without the overlap. Each call goes to every active and
/// enabled component with contact handlers on the collider's object, and on its body's object when that is
/// another object, the earlier collider's side first. An object is asked only if it had a component with
/// contact handlers when the step began (one added to a silent object in a handler waits for the next step).
///
/// A pair ended by disabling, deactivating or destroying (requesting the destroy of) either collider ends
/// silently: no exit; a re-enabled collider starts over with an enter. A handler that ends a pair that way
/// stops the pair's remaining calls of that step.
class PhysicsWorld
{
public:
    /// Every layer.
    static constexpr uint32_t ALL_LAYERS = 0xFFFFFFFFu;
    /// Number of layers (0..31).
    static constexpr int LAYER_COUNT = 32;
    /// The gravity a world starts with (units per second squared).
    static constexpr Vector3 DEFAULT_GRAVITY{0.0f, -9.81f, 0.0f};
    /// Penetration left in a resting contact so that it stays a contact from step to step.
    static constexpr float CONTACT_SLOP = 0.005f;
    /// Solid colliders closer than this count as touching, so a body pushed along at the speed of its
    /// pusher keeps one contact instead of flickering between exit and enter on rounding.
    static constexpr float CONTACT_OFFSET = 0.01f;

    /// Made by World::Service; hooks itself into the world's fixed steps.
    explicit PhysicsWorld(World& world);
    /// Unhooks from the world.
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The gravity pulling bodies that use it.
    const Vector3& Gravity() const { return gravity; }
    /// Sets the gravity (a non-finite value is refused with a warning).
    void SetGravity(const Vector3& value);

    /// Turns contacts and triggers between two layers off (ignore) or back on; both orders at once. Layers
    /// outside 0..31 are refused with a warning.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    /// Whether contacts between two layers are turned off (false for layers outside 0..31).
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// The mask of the layers a layer makes contacts with.
    uint32_t LayerCollisionMask(int layer) const;

    /// Whether the ground plane holds dynamic bodies up (on by default).
    bool GroundEnabled() const { return groundEnabled; }
    /// The height of the ground plane (0 by default).
    float GroundHeight() const { return groundHeight; }
    /// Sets the ground plane. It keeps the lowest point of a dynamic body's solid colliders (or its position
    /// when it has none) at or above the height and stops its fall; it is not a collider and raises no
    /// contacts and no query hits (content puts a collider on the ground for rays).
    void SetGround(bool enabled, float height = 0.0f);

    /// The broadphase's smallest cell size in world units.
    float CellSize() const { return broadphase.CellSize(); }
    /// Sets the broadphase's smallest cell size (about a typical small collider; values that are not
    /// positive are refused).
    void SetCellSize(float size) { broadphase.SetCellSize(size); }

    /// Casts a ray; the nearest hit within maxDistance among the colliders on the mask's layers. A collider
    /// the ray starts inside is not hit. Equal distances go to the earlier registered collider.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = ALL_LAYERS,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;
    /// Raycast along a Ray.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                 uint32_t layerMask = ALL_LAYERS,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;
    /// Every hit of a ray, nearest first (ties in registration order).
    std::vector<RaycastHit>
    RaycastAll(const Vector3& origin, const Vector3& direction,
               float maxDistance = std::numeric_limits<float>::infinity(), uint32_t layerMask = ALL_LAYERS,
               QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;
    /// Sweeps a sphere along a ray; the nearest collider it would touch. Colliders it overlaps at the
    /// origin are not hit.
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = std::numeric_limits<float>::infinity(),
                    uint32_t layerMask = ALL_LAYERS,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;
    /// The colliders that overlap or touch a sphere, in registration order.
    std::vector<Collider*>
    OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = ALL_LAYERS,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore) const;

    /// Runs one physics step of dt seconds now (the Simulation hook calls it with the fixed step). Refused
    /// with a warning from inside a step's own callbacks.
    void Step(float dt);
    /// Steps run so far.
    int64_t StepCount() const { return stepCount; }
    /// Whether the two colliders formed a pair (trigger or collision) in the last step.
    bool AreInContact(const Collider& a, const Collider& b) const;
    /// Pairs alive after the last step.
    size_t PairCount() const { return pairs.size(); }
    /// Candidate pairs the broadphase handed on in the last step (its cost grows with this).
    size_t CandidatePairCount() const { return candidates.size(); }
    /// Colliders taking part now.
    size_t ColliderCount() const { return colliderCount; }
    /// Bodies taking part now.
    size_t BodyCount() const { return bodyCount; }

private:
    friend class Collider;
    friend class Rigidbody;

    enum class PairKind : uint8_t
    {
        Trigger = 0,
        Collision = 1,
    };
    enum class EventType : uint8_t
    {
        Enter,
        Stay,
        Exit,
    };
    // One registered collider as the step sees it; its collider is colliders[index] and its body
    // bodies[bodySlot], both at hand until the step's calls begin.
    struct Proxy
    {
        bool present = false; // takes part in this step (proxies stand at their collider's slot)
        bool trigger = false;
        bool dynamic = false;
        uint32_t broadphaseId = 0;
        int32_t bodySlot = -1;
        Bounds bounds;
    };
    // What the search for contacts reads of a proxy, side by side with the others: a candidate's second
    // proxy is anywhere in the array, and these few bytes stay in cache where a whole shape would not. A
    // sphere, the common shape, is kept and met from here alone; other shapes are kept in `shapes`. The
    // collider's registration order, read only for the pairs found, is kept in `orders`.
    struct ProxyCore
    {
        Vector3 center; // a sphere's centre
        float radius = 0.0f;
        int32_t bodySlot = -1; // -1: static
        uint32_t flags = 0;    // the layer in the low bits, then the CORE_ bits
    };
    static constexpr uint32_t CORE_LAYER = 0x1Fu;
    static constexpr uint32_t CORE_TRIGGER = 1u << 5;
    static constexpr uint32_t CORE_DYNAMIC = 1u << 6;
    static constexpr uint32_t CORE_SPHERE = 1u << 7;
    static constexpr uint32_t CORE_LISTENS = 1u << 8; // a component on the collider's or the body's object has contact handlers
    // A pair found overlapping in this step; lo is the earlier registered collider.
    struct Contact
    {
        uint64_t lo = 0;
        uint64_t hi = 0;
        PairKind kind = PairKind::Trigger;
        uint32_t loProxy = 0;
        uint32_t hiProxy = 0;
        int32_t loBody = -1; // body slots (-1: none), so resolving reads no proxy again
        int32_t hiBody = -1;
        bool loDynamic = false;
        bool hiDynamic = false;
        bool heard = false; // a component on either side listens
        ShapeContact shape;       // normal from lo towards hi
        Vector3 relativeVelocity; // lo minus hi
    };
    // A pair kept from step to step.
    struct Pair
    {
        uint64_t lo = 0;
        uint64_t hi = 0;
        PairKind kind = PairKind::Trigger;
        Handle<Collider> loCollider;
        Handle<Collider> hiCollider;
        Handle<Rigidbody> loBody;
        Handle<Rigidbody> hiBody;
        bool loListens = false;
        bool hiListens = false;
        Vector3 point;
        Vector3 normal; // from lo towards hi
        Vector3 relativeVelocity;
        float depth = 0.0f;
    };
    // Every pair kept from step to step, in key order; only a pair someone hears keeps its details (the
    // handles and the contact of its last step), so the pairs nobody hears cost a few bytes each.
    struct PairKey
    {
        uint64_t lo = 0;
        uint64_t hi = 0;
        PairKind kind = PairKind::Trigger;
        uint32_t detail = NO_DETAIL; // index in pairDetails, for a heard pair
    };
    static constexpr uint32_t NO_DETAIL = 0xFFFFFFFFu;
    struct Event
    {
        EventType type = EventType::Enter;
        Pair pair;
    };
    // What resolving contacts reads and writes of a body, by body slot, copied in while integrating: the
    // contacts come in the order of the colliders, not of the bodies, and these few values side by side
    // stay in cache where the bodies and their transforms would not. Written back after resolving.
    struct BodyState
    {
        Vector3 position; // world position (kept only for a body without a parent)
        // The velocity contacts see: a dynamic body's own velocity (which only contacts and the ground
        // change here), a kinematic body's displacement over the last step.
        Vector3 velocity;
        float inverseMass = 0.0f;
        uint32_t constraints = 0;
        bool root = false;     // no parent: moves are gathered here and written once
        bool grounded = false; // live, dynamic and free to move up and down: the ground holds it up
        bool touched = false; // a contact changed it
        bool moved = false;
    };
    struct BodyMove
    {
        Rigidbody* body = nullptr;
        Vector3 position;
        Quaternion rotation;
        uint32_t depth = 0;
        bool move = false;
        bool turn = false;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Compact();

    static Rigidbody* BodyOn(const GameObject& object);
    static Rigidbody* FindBody(const Collider& collider);
    bool Queryable(const Collider& collider, uint32_t layerMask, QueryTriggerInteraction triggers) const;
    void IntegrateBodies(float dt);
    void GatherBody(Rigidbody& body, BodyState& state);
    void GatherProxies();
    void PrefetchBody(size_t slot) const;
    bool TakeShape(uint32_t index, Collider& collider);
    ColliderShape ShapeOf(uint32_t index) const;
    void LiftProxy(uint32_t index, const Vector3& offset);
    void FillProxy(uint32_t index, Collider& collider, Rigidbody* body, bool listens, int layer);
    void ApplyGround();
    void FindContacts();
    void MoveResolved(int32_t slot, const Vector3& offset);
    void ResolveContact(Contact& contact);
    void WriteBackBodies();
    Pair MakePair(const Contact& contact) const;
    void BeginEvents();
    void EndPair(const PairKey& key);
    void MergeContact(const Contact& contact);
    void EndEvents();
    void DispatchEvents();
    bool PairLive(const Pair& pair) const;
    void Dispatch(const Event& event);
    void DispatchSide(const Event& event, Collider& self, Collider& other, Rigidbody* selfBody,
                      Rigidbody* otherBody, const Vector3& normalTowardSelf, const Vector3& relativeVelocity);
    static Rigidbody* LiveBody(const Handle<Rigidbody>& handle);
    void CollectRecipients(GameObject& object);
    static bool KeyLess(uint64_t lo1, uint64_t hi1, PairKind k1, uint64_t lo2, uint64_t hi2, PairKind k2);

    World& world;
    int hookId = 0;

    Vector3 gravity = DEFAULT_GRAVITY;
    std::array<uint32_t, LAYER_COUNT> layerMasks{};
    bool groundEnabled = true;
    float groundHeight = 0.0f;

    std::vector<Collider*> colliders; // registration order; null holes until the next step compacts
    std::vector<Rigidbody*> bodies;
    size_t colliderCount = 0;
    size_t bodyCount = 0;
    size_t colliderHoles = 0;
    size_t bodyHoles = 0;
    uint64_t nextOrder = 1;
    int64_t stepCount = 0;
    bool stepping = false;

    // Scratch reused from step to step, so a steady step allocates nothing.
    static constexpr size_t SCRATCH_PAIRS = 1024;
    Broadphase broadphase;
    std::vector<Proxy> proxies;
    std::vector<ProxyCore> cores;     // by proxy index
    std::vector<uint64_t> orders;     // by proxy index: the collider's registration order
    std::vector<ColliderShape> shapes; // by proxy index, for the shapes other than spheres
    std::vector<uint8_t> gathered;    // by collider slot: gathered with its body this step
    std::vector<uint32_t> bodyProxies; // the proxies of the body being gathered
    // The colliders of each body gathered with it (one without parent or children), by body slot, as a run
    // of collider slots in bodyColliderSlots: kept while no collider or body joins or leaves the physics,
    // so that a step does not walk the body's component list to find them.
    struct BodyColliders
    {
        uint64_t epoch = 0; // the membership epoch the run was taken in
        uint32_t first = 0;
        uint32_t count = 0;
    };
    std::vector<BodyColliders> bodyColliders;
    std::vector<uint32_t> bodyColliderSlots;
    uint64_t membershipEpoch = 1;   // counts the colliders and bodies joining and leaving, and slots closing up
    uint64_t bodyColliderEpoch = 0; // the epoch whose runs bodyColliderSlots holds
    bool groundLifted = false;        // the ground lifted a body gathered the usual way this step
    std::vector<uint32_t> proxyOfId; // broadphase id -> index in proxies, for this step's proxies
    std::vector<Broadphase::Candidate> candidates;
    std::vector<Broadphase::Candidate> sortedCandidates;
    std::vector<uint32_t> candidateStart;
    std::vector<PairKey> pairs;
    size_t oldPair = 0; // the merge's place in pairs
    std::vector<PairKey> nextPairs;
    std::vector<Pair> pairDetails;
    std::vector<Pair> nextPairDetails;
    std::vector<Event> exits;
    std::vector<Event> events;
    std::vector<BodyMove> moves;
    std::vector<BodyState> bodyStates;
    std::vector<uint32_t> moveOrder;
    std::vector<uint32_t> depthCounts;
    std::vector<float> lowest;
    std::vector<Handle<Component>> recipients;
};

} // namespace engine
