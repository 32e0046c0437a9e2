#pragma once

#include "engine/event/Event.h"
#include "engine/scene/Component.h"

/// A counter of experience with its gain event; the player's experience builds on it.
class ExperienceController : public engine::Component
{
    SILK_TYPE(ExperienceController)

    /// Raised after every gain with the amount.
    engine::Event<int> OnExperienceAdded;

    /// The experience so far.
    int Experience() const { return experience; }
    /// Adds to the counter (held at the int limits) and raises OnExperienceAdded.
    virtual void Add(int gain);
    /// Whatever the owner's penalty is; nothing here.
    virtual void ResetExperience() {}

    template <class V> void Fields(V& v) { v("experience", experience); }

protected:
    int experience = 0;
};
