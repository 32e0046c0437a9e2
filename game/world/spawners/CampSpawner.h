#pragma once

#include "engine/event/Connection.h"
#include "engine/scene/Component.h"
#include "game/world/spawners/UnitSpawner.h"
#include "game/world/zones/CampSlot.h"
#include "game/world/zones/CampTypes.h"

namespace Zones::Camps
{
class Camp;
}

namespace Spawners
{

/// A zone's camp spawner: takes a camp of the configured type, variant and icon kind from the camp pool,
/// clears the ground of humans around the slot and stands the camp there; dead camps go back to the pool
/// when their death is announced.
class CampSpawner : public engine::Component, public ISpawner
{
    SILK_TYPE(CampSpawner)

    /// Squared radius around a slot cleared of humans before a camp stands there.
    static constexpr float CLEAR_RADIUS_SQR = 100.0f;

    /// The next camp's type, variant and whether it shows an edge icon.
    void SetConfig(Zones::Camps::CampType type, Zones::Camps::CampVariant variant, bool isNotified);
    /// The place of the next camp.
    void SetSlot(Zones::CampSlot* slot) { _slot = slot; }
    /// Stands a camp at the slot; the slot records it.
    void Spawn() override;
    /// The same, giving the camp (null when the pool had none or there is no slot).
    Zones::Camps::Camp* SpawnCamp();
    /// A dead camp back to the pool (a camp already pooled is left alone).
    void RemoveCamp(Zones::Camps::Camp* camp);

    void Start() override;
    void OnDestroy() override;

private:
    Zones::Camps::CampType _type = Zones::Camps::CampType::Default;
    Zones::Camps::CampVariant _variant = Zones::Camps::CampVariant::Small;
    bool _isNotified = false;
    Zones::CampSlot* _slot = nullptr;
    engine::ScopedConnection deathConnection;
};

} // namespace Spawners
