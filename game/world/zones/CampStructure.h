#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/world/pickups/Provider.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/ICampStructure.h"
#include "game/world/units/IHealth.h"

#include <vector>

namespace Zones::Camps
{

class Camp;

/// A camp's reward entry: what a building hands out when it falls.
using ProviderSettings = PickupObjects::Providers::ProviderSettings;

/// One building of a camp: spiders attack it; when it falls it pays its rewards, tells its camp and sinks
/// into the ground, to stand again when its camp comes back from the pool.
class CampStructure : public engine::Component, public IHealth, public Units::ICampStructure
{
    SILK_TYPE(CampStructure)

    /// Depth the fallen building sinks to, local units.
    static constexpr float SINK_DEPTH = -4.0f;
    /// Seconds the sinking takes.
    static constexpr float SINK_DURATION = 3.0f;

    /// The ruins effect shown while it falls.
    engine::Handle<engine::GameObject> groundFX;
    /// Read by nothing.
    int rewardItemCount = 0;
    /// Its rewards.
    std::vector<ProviderSettings> providers;
    /// Its health.
    engine::Handle<::HealthHandler> healthHandler;
    /// Its body radius for others' reach.
    float damageRadiusModifier = 1.0f;

    template <class V> void Fields(V& v)
    {
        v("groundFX", groundFX);
        v("rewardItemCount", rewardItemCount);
        v("providers", providers);
        v("HealthHandler", healthHandler);
        v("DamageRadiusModifier", damageRadiusModifier);
    }

    // IHealth
    ::HealthHandler* HealthHandler() const override { return healthHandler.Get(); }
    float DamageRadiusModifier() const override { return damageRadiusModifier; }
    /// Nothing once fallen; otherwise the health changes.
    void GetDamage(int damage, bool playerAttack) override;
    /// The fall: ruins, rewards (unless killed), the camp told, the sinking.
    void Death(bool playerAttack) override;

    /// Brings the building down with its rewards, as if destroyed, then runs its fall once more without
    /// reward; nothing once fallen.
    void Kill();
    /// Records its camp and start position and hears its handler's death (once for its whole life).
    void SetUp(Camp& camp);
    /// Takes the first heal potion entry off its rewards; whether there was one.
    bool RemovePotionReward();
    /// Whether its health is gone.
    bool IsDead() const;
    /// Its camp, or null before the first set-up.
    Camp* GetCamp() const { return camp.Get(); }

    void OnDestroy() override;

private:
    engine::Handle<Camp> camp;
    engine::Vector3 _startPosition;
    bool hasStart = false;
    bool _isKilled = false;
    engine::ScopedConnection deathConnection;
};

} // namespace Zones::Camps
