#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/nest/FillingZone.h"
#include "game/nest/StructureFire.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IBurnable.h"
#include "game/world/units/IHealth.h"

class UnitsManager;

namespace Nest::Web
{

/// A web of the nest's defences, woven by the player on its build zone. Humans attack it as a nest
/// structure; each hit shakes it, and it collapses at the end of the shake that follows the killing hit,
/// after which its zone comes back for rebuilding.
class Web : public engine::Component, public IHealth, public IBurnable
{
    SILK_TYPE(Web)

    /// Seconds the web grows in and shrinks away.
    static constexpr float SCALE_DURATION = 0.3f;
    /// The hit shake: seconds, strength, vibrations, randomness.
    static constexpr float SHAKE_DURATION = 0.4f;
    static constexpr float SHAKE_STRENGTH = 0.2f;
    static constexpr int SHAKE_VIBRATO = 10;
    static constexpr float SHAKE_RANDOMNESS = 90.0f;

    /// Fire effects.
    engine::Handle<engine::GameObject> fireReflectionPlane;
    engine::Handle<engine::GameObject> fireParticle;
    /// The web model.
    engine::Handle<engine::Transform> body;
    /// Its build zone.
    engine::Handle<Nest::FillingZone> fillingZone;
    /// Seconds between fire ticks; damage per tick.
    float fireInterval = 1.0f;
    int fireDamage = 6;
    /// Its health.
    engine::Handle<::HealthHandler> healthHandler;
    /// Added to every radius aimed at it.
    float damageRadiusModifier = 1.0f;
    /// Its index in the controller's list.
    int ID = 0;

    template <class V> void Fields(V& v)
    {
        v("fireReflectionPlane", fireReflectionPlane);
        v("FireParticle", fireParticle);
        v("body", body);
        v("fillingZone", fillingZone);
        v("fireInterval", fireInterval);
        v("fireDamage", fireDamage);
        v("HealthHandler", healthHandler);
        v("DamageRadiusModifier", damageRadiusModifier);
        v("ID", ID);
        v("IsActive", _isActive);
    }

    /// Built and standing.
    bool IsActive() const { return _isActive; }
    /// Built: the zone hides, the web grows in at full health and joins the nest structures.
    void Enable();

    // IHealth
    ::HealthHandler* HealthHandler() const override { return healthHandler.Get(); }
    float DamageRadiusModifier() const override { return damageRadiusModifier; }
    void GetDamage(int damage, bool playerAttack) override;
    /// Collapses: the zone comes back with its progress thrown away, the web shrinks away and leaves the
    /// nest structures.
    void Death(bool playerAttack) override;

    // IBurnable
    engine::GameObject* FireParticle() const override { return fireParticle.Get(); }
    bool IsBurning() const override { return _fire.IsBurning(); }
    void Burning() override;
    void StopBurning() override;

    /// Hides the model.
    void Awake() override;
    /// Opens its zone and hears its completion.
    void Start() override;
    void OnDestroy() override;

private:
    UnitsManager* Units();

    StructureFire _fire;
    engine::ScopedConnection _filled;
    bool _isActive = false;
};

} // namespace Nest::Web
