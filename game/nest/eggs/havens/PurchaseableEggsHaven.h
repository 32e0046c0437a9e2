#pragma once

#include "game/services/analytics/AnalyticsWrapper.h"
#include "game/world/army/ArmyController.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/nest/eggs/havens/HavenWrapper.h"


namespace Nest::Eggs::Havens
{

/// An egg place bought before the ovipositor exists: the player plants into it by standing on it, and
/// buying it adds army places.
class PurchaseableEggsHaven : public engine::Component
{
    SILK_TYPE(PurchaseableEggsHaven)

    /// The analytics key of the first purchase.
    static constexpr const char* ANALYTICS_NAME = "PurchaseableEggsHaven";

    /// The army the place adds room to.
    ArmyController* armyController = nullptr;
    /// Milestone records.
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// Army places the bought place gives.
    int additionalArmySize = 1;

    template <class V> void Fields(V& v)
    {
        v("armyController", armyController);
        v("analyticsWrapper", analyticsWrapper);
        v("additionalArmySize", additionalArmySize);
        v("IsLocked", IsLocked);
    }

    /// Not yet bought.
    bool IsLocked = true;

    /// The wrapper on the same object (taken at start).
    HavenWrapper* Wrapper() const { return _wrapper.Get(); }
    /// Bought: unlocked, the army grows (animated from the place when bought in play, at once on a
    /// restore) and the place is free.
    void Purchase(bool withAnimation);
    /// The place is free.
    void Disable();

    /// Takes the wrapper.
    void Start() override;

private:
    HavenWrapper* FindWrapper();

    engine::Handle<HavenWrapper> _wrapper;
};

} // namespace Nest::Eggs::Havens
