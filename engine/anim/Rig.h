#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine
{

/// An inverse-kinematics rig: how much the limb targets (plain transforms that game code moves) bend the
/// pose, from 0 (the clips alone) to 1 (the targets win). Headless no solver runs; the weight is what the
/// front-end blends with, and game code tweens it. The window draws one jointed limb from the rig's body to
/// each of its targets.
class Rig : public Component
{
    SILK_TYPE(Rig)

    /// The blend weight, 0 to 1.
    float Weight() const;
    /// Sets the blend weight, clamped to 0..1 (NaN counts as 0).
    void SetWeight(float value);

    /// The limb targets, one a limb (an empty handle draws no limb).
    const std::vector<Handle<Transform>>& Targets() const { return targets; }
    /// Adds a limb reaching for `target`.
    void AddTarget(Transform* target) { targets.emplace_back(target); }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("weight", weight);
        v("targets", targets);
    }

private:
    float weight = 1.0f;
    std::vector<Handle<Transform>> targets;
};

} // namespace engine
