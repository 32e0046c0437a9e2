#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/core/effects/animations/Axis.h"

namespace Tessarin::Animations
{

/// Rocks an object back and forth about one axis around the rotation it was placed with.
class AnimationSinRotate : public engine::Component
{
    SILK_TYPE(AnimationSinRotate)

    /// The largest random phase the wave starts at.
    static constexpr float MAX_START_TIME = 1000.0f;

    /// The axis it rocks about.
    Axis axis = Axis::Z;
    /// Phase speed of the wave per second.
    float speed = 1.0f;
    /// Degrees the wave swings either way.
    float power = 180.0f;
    /// Plays on real time, on through a pause.
    bool ignoreTimescale = false;

    /// The local rotation the swing is around, as Euler angles in degrees, each 0 or more.
    engine::Vector3 baseRotation;
    /// The wave's phase.
    float time = 0.0f;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("axis", axis);
        v("speed", speed);
        v("power", power);
        v("ignoreTimescale", ignoreTimescale);
    }

    /// Takes the base rotation and a random phase.
    void Start() override;
    /// Moves the phase on and turns the object.
    void Update() override;
};

} // namespace Tessarin::Animations
