#pragma once

#include "engine/scene/Component.h"
#include "game/services/analytics/AnalyticsWrapper.h"

namespace engine
{
class Transform;
}

namespace Nest::Purchaseable
{

class PurchasingArea;
class PurchasingController;

/// What a purchasing area sells: an egg place, a tower or the ovipositor. It is locked until bought; its
/// controller numbers it by its place in the row.
class PurchaseableObject : public engine::Component
{
    SILK_TYPE(PurchaseableObject)

    /// Seconds a bought structure grows in, and the pause before.
    static constexpr float SHOW_DURATION = 0.3f;

    /// Milestone records (first purchases).
    Analytics::AnalyticsWrapper* analyticsWrapper = nullptr;
    /// Its index in its controller's row.
    int ID = 0;
    /// Not yet bought.
    bool IsLocked = true;
    /// The structure works (a tower that stands).
    bool IsActive = false;

    template <class V> void Fields(V& v)
    {
        v("analyticsWrapper", analyticsWrapper);
        v("ID", ID);
        v("IsLocked", IsLocked);
        v("IsActive", IsActive);
    }

    /// Whether Init has run.
    bool IsInitialized() const { return _initialized; }
    /// Takes what the structure needs; runs at creation, later calls do nothing more than the first.
    virtual void Init() { _initialized = true; }
    /// The structure stops: a free egg place, a crashed tower.
    virtual void Disable() = 0;
    /// Bought through `area` (null when bought without one): no longer locked.
    virtual void Purchase(PurchasingArea* area, bool withAnimation);
    /// Grows `body` in from nothing after a short pause; with sound the building sound plays at the end.
    void ShowWithAnimation(engine::Transform& body, bool withSound);
    /// The controller whose row holds the area's group, or null.
    static PurchasingController* ControllerOf(PurchasingArea* area);

    /// Runs Init.
    void Awake() override { Init(); }

private:
    bool _initialized = false;
};

} // namespace Nest::Purchaseable
