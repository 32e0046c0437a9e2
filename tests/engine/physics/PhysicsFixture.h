#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "tests/support/TestWorld.h"

#include <functional>
#include <string>
#include <vector>

namespace silk::test
{

/// A shared list of "<label>.<callback>:<other object>" entries.
using ContactLog = std::vector<std::string>;

/// Records every contact callback it receives and can run an action inside one of them.
class ContactProbe : public engine::Component
{
    SILK_TYPE(ContactProbe)

    ContactLog* log = nullptr;
    std::string label = "P";
    /// The callback ("TriggerEnter", "CollisionStay", ...) that runs the action.
    std::string actionIn;
    /// Runs inside actionIn with the other collider.
    std::function<void(ContactProbe&, engine::Collider&)> action;
    /// The last collision received.
    engine::Collision lastCollision;
    /// Handles of the colliders and bodies named in the last collision (the raw pointers die with the frame).
    engine::Handle<engine::Collider> lastOther;

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { NoteCollision("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { NoteCollision("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { NoteCollision("CollisionExit", c); }

    void NoteCollision(const char* what, const engine::Collision& c)
    {
        lastCollision = c;
        Note(what, *c.collider);
    }
    void Note(const char* what, engine::Collider& other)
    {
        lastOther = &other;
        if (log) log->push_back(label + "." + what + ":" + other.Name());
        if (action && actionIn == what) action(*this, other);
    }
};

/// How a test object takes part in the physics.
enum class BodyKind
{
    Static,
    Kinematic,
    Dynamic,
};

/// Makes an object with a sphere collider (and a body of the given kind, without gravity).
inline engine::GameObject* MakeSphere(TestWorld& tw, const std::string& name, const engine::Vector3& position,
                                      float radius, bool trigger, BodyKind kind)
{
    engine::GameObject* object = tw.Create(name);
    object->GetTransform().SetPosition(position);
    auto* sphere = object->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetTrigger(trigger);
    if (kind != BodyKind::Static)
    {
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetKinematic(kind == BodyKind::Kinematic);
    }
    return object;
}

/// Adds a probe that writes into log under label.
inline ContactProbe* Probe(engine::GameObject* object, ContactLog& log, const std::string& label)
{
    auto* probe = object->AddComponent<ContactProbe>();
    probe->log = &log;
    probe->label = label;
    return probe;
}

} // namespace silk::test
