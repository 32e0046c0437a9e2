#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Tessarin::Animations
{

/// Makes an object drift around where it was placed, on two sine waves in its local x and y.
class AnimationFlyAround : public engine::Component
{
    SILK_TYPE(AnimationFlyAround)

    /// The largest random phase each wave starts at.
    static constexpr float MAX_START_TIME = 1000.0f;

    /// Phase speed of the x and y waves per second.
    engine::Vector2 speedXY{0.05f, 0.05f};
    /// Reach of the x and y waves in local units.
    engine::Vector2 powerXY{1.5f, 1.5f};
    /// Plays on real time, on through a pause.
    bool ignoreTimescale = false;

    /// The local position the waves are around (taken at the start).
    engine::Vector3 basePosition;
    /// The phases of the x and y waves.
    engine::Vector2 time;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("speedXY", speedXY);
        v("powerXY", powerXY);
        v("ignoreTimescale", ignoreTimescale);
    }

    /// Takes the base position and random phases.
    void Start() override;
    /// Moves the phases on and places the object.
    void Update() override;
};

} // namespace Tessarin::Animations
