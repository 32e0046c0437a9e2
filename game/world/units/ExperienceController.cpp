/*
 * Adds gains to a counter that stops at the int limits, while listeners receive the full requested
 * gain.
 */
#include "game/world/units/ExperienceController.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

SILK_REGISTER_COMPONENT(ExperienceController);

void ExperienceController::Add(int gain)
{
    experience = engine::Mathf::SaturatingAdd(experience, gain);
    OnExperienceAdded.Raise(gain);
}
