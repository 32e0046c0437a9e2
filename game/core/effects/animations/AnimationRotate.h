#pragma once

#include "engine/scene/Component.h"
#include "game/core/effects/animations/Axis.h"

namespace Tessarin::Animations
{

/// Spins an object steadily about one of its own axes.
class AnimationRotate : public engine::Component
{
    SILK_TYPE(AnimationRotate)

    /// The local axis it spins about.
    Axis axis = Axis::Z;
    /// Degrees per second.
    float speed = 180.0f;
    /// Plays on real time, on through a pause.
    bool ignoreTimescale = false;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("axis", axis);
        v("speed", speed);
        v("ignoreTimescale", ignoreTimescale);
    }

    /// Turns the object by this frame's share of the speed, after its current rotation.
    void Update() override;
};

} // namespace Tessarin::Animations
