#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/world/units/ICarriedCocoon.h"

#include <functional>

namespace Nest
{
class BarnPoint;
}

namespace Nest::Cocoons
{

/// A cocoon riding in one slot of a carried stack. It jumps onto the carrier, into a barn place or into
/// the hole; a jump into the barn or the hole lands there (the place stores it, the hole converts it)
/// before the slot can be used again.
class StackCocoon : public engine::Component, public Units::ICarriedCocoon
{
    SILK_TYPE(StackCocoon)

    template <class V> void Fields(V& v) { v("landingPending", landingPending); }

    /// Appears at the world point `from` and jumps back onto its slot with the world rotation `rotation` (the
    /// stack's add). A barn or hole jump still in flight lands first.
    void JumpToStack(const engine::Vector3& from, const engine::Quaternion& rotation) override;
    /// Jumps into a booked barn place and is stored there on landing.
    void JumpToBarn(BarnPoint& point);
    /// Jumps into the hole, which turns it into meat on landing.
    void JumpToHole();
    /// Turns to the local Euler angles `rotation` in 0.5 s and jumps to the local `position` in `duration`
    /// seconds; `action` runs on landing. Tweens already running on it are killed, not completed.
    void Jump(const engine::Vector3& position, const engine::Vector3& rotation, float power, float duration,
              std::function<void()> action);
    /// Back into its slot, hidden.
    void ResetCocoon();
    /// Whether a barn or hole jump is in flight.
    bool IsLandingPending() const { return landingPending; }
    /// Ends a barn or hole jump in flight at once: its landing runs, then the cocoon is back in its slot.
    void FinishJump();

    /// Remembers its slot and hides (unless a stack's add already took it up).
    void Awake() override;

private:
    /// The slot pose and parent, once: before the first jump moves the model, whether or not it was awake.
    void RememberSlot();
    void Land();

    engine::Handle<engine::Transform> _parent;
    engine::Vector3 _localPosition;
    engine::Vector3 _localRotation;
    std::function<void()> landing;
    bool landingPending = false;
    bool remembered = false;
};

} // namespace Nest::Cocoons
