#include "engine/anim/Rig.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(Rig);

float Rig::Weight() const
{
    // Content may author any finite number; readers always see 0..1.
    return Mathf::Clamp01(weight);
}

void Rig::SetWeight(float value)
{
    weight = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
}

} // namespace engine
