#pragma once

#include "game/core/IQuestSubject.h"
#include "engine/object/Handle.h"
#include "game/nest/eggs/havens/HavenWrapper.h"
#include "game/nest/purchaseable/PurchaseableObject.h"

class ArmyController;

namespace Nest::Eggs::Havens
{

/// An egg place bought before the ovipositor exists: the player plants into it by standing on it, and
/// buying it adds army places.
class PurchaseableEggsHaven : public Nest::Purchaseable::PurchaseableObject, public IQuestSubject
{
    SILK_TYPE(PurchaseableEggsHaven)
    /// The quests count it when it is bought in play.
    Kind QuestSubjectKind() const override { return Kind::EggsHaven; }

    /// The analytics key of the first purchase.
    static constexpr const char* ANALYTICS_NAME = "PurchaseableEggsHaven";

    /// The army the place adds room to.
    ArmyController* armyController = nullptr;
    /// Army places the bought place gives.
    int additionalArmySize = 1;

    template <class V> void Fields(V& v)
    {
        PurchaseableObject::Fields(v);
        v("armyController", armyController);
        v("additionalArmySize", additionalArmySize);
    }

    /// The wrapper on the same object (taken at start).
    HavenWrapper* Wrapper() const { return _wrapper.Get(); }
    /// Bought: unlocked, the army grows (animated from the place when bought in play, at once on a
    /// restore) and the place is free.
    void Purchase(bool withAnimation);
    /// Bought on its area; late enough in the quest line the first place reveals the next group.
    void Purchase(Nest::Purchaseable::PurchasingArea* area, bool withAnimation) override;
    /// The place is free.
    void Disable() override;

    /// Takes the wrapper.
    void Start() override;

private:
    HavenWrapper* FindWrapper();

    engine::Handle<HavenWrapper> _wrapper;
};

} // namespace Nest::Eggs::Havens
