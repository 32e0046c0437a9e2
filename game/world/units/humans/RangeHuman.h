#pragma once

#include "game/world/units/humans/Human.h"

namespace Units
{

/// A musketeer: fires from afar, with a tracer flying to the target and a muzzle sparkle.
class RangeHuman : public Human
{
    SILK_TYPE(RangeHuman)

    /// Degrees the musketeer turns about the vertical as it shoulders the gun.
    static constexpr float AIM_TURN = 50.0f;
    /// Squared reach is divided by this against eggs and webs.
    static constexpr float CLOSE_TARGET_DIVIDER = 5.0f;

    /// The shot's tracer.
    engine::Handle<engine::Transform> tracer;
    /// The muzzle sparkle.
    engine::Handle<engine::GameObject> sparkle;

    template <class V> void Fields(V& v)
    {
        Human::Fields(v);
        v("tracer", tracer);
        v("sparkle", sparkle);
    }

    /// Records the tracer's place under its parent.
    void Start() override;
    /// Puts the tracer back before the base notice.
    void OnDespawn() override;

protected:
    /// The base reach, cut to a fifth (squared) against eggs and webs.
    float AttackReachSqr(const IHealth& toward) const override;
    /// Aim, the shot shown, its sound, then the timed hit.
    engine::Routine AttackRoutine() override;
    void RemoveFromWorld() override;

private:
    void ShowShot();
    void RestoreTracer();
    engine::Routine HideShotLater();

    engine::Handle<engine::Transform> tracerParent;
    engine::Vector3 tracerLocalPosition;
    engine::Quaternion tracerLocalRotation = engine::Quaternion::Identity;
    engine::RoutineHandle hideRoutine;
};

} // namespace Units
