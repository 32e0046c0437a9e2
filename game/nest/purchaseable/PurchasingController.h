#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/purchaseable/PurchaseableObject.h"
#include "game/nest/purchaseable/PurchasingArea.h"

#include <vector>

namespace engine
{
class GameObject;
}

namespace Nest::Purchaseable
{

/// An ordered row of purchasing areas that reveal one another and are saved together. An area's group is
/// its parent object; several areas may share one group, shown and hidden as a whole.
class PurchasingController : public engine::Component
{
    SILK_TYPE(PurchasingController)

    /// The areas in order.
    std::vector<engine::Handle<PurchasingArea>> areas;

    template <class V> void Fields(V& v)
    {
        v("areas", areas);
        v("index", index);
    }

    /// The index the last UnlockNextArea found (-1 when none).
    int index = -1;

    /// Shows the group of the area after `area` in the row, when there is one.
    virtual void UnlockNextArea(PurchasingArea* area);
    /// Writes the row into the nest record.
    virtual void Save(Saves::NestData& data) const = 0;
    /// Restores the row from the nest record.
    virtual void Load(const Saves::NestData& data) = 0;

    /// Object k, or null.
    PurchaseableObject* Item(int k) const;
    /// How many objects the row has.
    int ObjectsCount() const { return static_cast<int>(objects.size()); }
    /// Area k, or null.
    PurchasingArea* Area(int k) const;
    /// The area that sells `object`, or null.
    PurchasingArea* AreaOf(const PurchaseableObject* object) const;
    /// The group (parent object) of area k, or null.
    engine::GameObject* Group(int k) const;

protected:
    /// Takes the row's objects in order and numbers them.
    void CollectObjects();
    /// Applies a stored payment to a locked area: price minus the stored remainders, then the area's
    /// update (which buys it when the payment completes the price). Stored remainders are held within
    /// 0 and the price.
    static void RestorePayment(PurchasingArea& area, int32_t remainedMeat, int32_t remainedMutagen);

    std::vector<engine::Handle<PurchaseableObject>> objects;
};

} // namespace Nest::Purchaseable
