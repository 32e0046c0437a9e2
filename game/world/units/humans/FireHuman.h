#pragma once

#include "game/world/units/humans/Human.h"

namespace Units
{

/// A torch bearer: sets what it hits burning before the blow.
class FireHuman : public Human
{
    SILK_TYPE(FireHuman)

    /// The torch's glow on the ground.
    engine::Handle<engine::GameObject> fireReflectionPlane;
    /// The torch's flame.
    engine::Handle<engine::GameObject> fire;

    template <class V> void Fields(V& v)
    {
        Human::Fields(v);
        v("fireReflectionPlane", fireReflectionPlane);
        v("fire", fire);
        v("_isFireEnabled", _isFireEnabled);
    }

    /// Whether the torch burns.
    bool IsFireEnabled() const { return _isFireEnabled; }

    /// A preset torch bearer lights its torch and dresses for it.
    void Awake() override;
    /// The base notice, and the torch lit.
    void OnSpawn() override;
    /// The base death; the torch goes out.
    void Death(bool playerAttack) override;

protected:
    /// A burnable target in reach catches fire, then the timed hit and the torch's sound.
    engine::Routine AttackRoutine() override;
    void RemoveFromWorld() override;

private:
    void ToggleFire(bool enabled);
    bool _isFireEnabled = false;
};

} // namespace Units
