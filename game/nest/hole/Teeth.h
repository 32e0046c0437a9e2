#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace Nest::Hole
{

/// Makes the hole's teeth pulse about their starting size.
class Teeth : public engine::Component
{
    SILK_TYPE(Teeth)

    /// How much the size swings.
    float amplitude = 0.05f;
    /// How fast it swings, radians per second.
    float frequency = 3.0f;

    template <class V> void Fields(V& v)
    {
        v("amplitude", amplitude);
        v("frequency", frequency);
    }

    /// Remembers the starting size.
    void Start() override;
    /// Pulses.
    void Update() override;

private:
    engine::Vector3 _initialScale{1, 1, 1};
};

} // namespace Nest::Hole
