#pragma once

#include "engine/scene/GameObject.h"

namespace engine
{

/// An inverse-kinematics rig: how much the limb targets (plain transforms that game code moves) bend the
/// pose, from 0 (the clips alone) to 1 (the targets win). Headless no solver runs; the weight is what the
/// front-end blends with, and game code tweens it.
class Rig : public Component
{
    SILK_TYPE(Rig)

    /// The blend weight, 0 to 1.
    float Weight() const;
    /// Sets the blend weight, clamped to 0..1 (NaN counts as 0).
    void SetWeight(float value);

    /// Authored fields.
    template <class V> void Fields(V& v) { v("weight", weight); }

private:
    float weight = 1.0f;
};

} // namespace engine
