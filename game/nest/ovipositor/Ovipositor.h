#pragma once

#include "game/core/IQuestSubject.h"
#include "game/core/EventsManager.h"
#include "game/world/army/ArmyController.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/saves/SaveData.h"
#include "game/nest/purchaseable/EggsPurchasingController.h"
#include "game/nest/purchaseable/PurchaseableObject.h"
#include "game/nest/purchaseable/PurchasingArea.h"
#include "game/nest/eggs/havens/OvipositorHaven.h"
#include "game/core/ovipositor/IOvipositorScreen.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/nest/ovipositor/components/OvipositorAnimator.h"

#include <functional>
#include <vector>

namespace Nest::Purchaseable
{
class IPurchasingArea;
}
namespace Spiders::Data
{
class SpiderModel;
}

namespace Nest::Ovipositor
{

/// The nest's egg-laying organ, bought on its own purchasing area. Once bought it takes over the egg
/// places bought before it with its own havens, opens the egg-laying screen when the player stands in it,
/// and plants the queued kinds into its free havens one by one.
class Ovipositor : public Nest::Purchaseable::PurchaseableObject, public IOvipositorHavens, public IQuestSubject
{
    SILK_TYPE(Ovipositor)
    /// The quests count it when it is bought in play.
    Kind QuestSubjectKind() const override { return Kind::Ovipositor; }

    /// The queue and the shared planting state.
    OvipositorModel* ovipositorModel = nullptr;
    /// The body.
    engine::Handle<Components::OvipositorAnimator> animator;
    /// The purchasing area that sells it.
    engine::Handle<Nest::Purchaseable::PurchasingArea> area;
    /// The army.
    ArmyController* armyController = nullptr;
    /// The egg places bought before it.
    engine::Handle<Nest::Purchaseable::EggsPurchasingController> eggsController;
    /// The event hub (the egg-planted event).
    EventsManager* eventsManager = nullptr;
    /// Army places the ovipositor gives, and each haven.
    int additionalArmySize = 2;
    int additionalArmySizeForNest = 1;
    /// The havens' parent, shown once bought.
    engine::Handle<engine::GameObject> ovipositorHavensContainer;
    /// The havens in order; haven k has ID k.
    std::vector<engine::Handle<Nest::Eggs::Havens::OvipositorHaven>> OvipositorHavens;
    /// Seconds the player stands in it before the screen opens.
    float OpenTime = 1.0f;

    template <class V> void Fields(V& v)
    {
        PurchaseableObject::Fields(v);
        v("ovipositorModel", ovipositorModel);
        v("animator", animator);
        v("area", area);
        v("armyController", armyController);
        v("eggsController", eggsController);
        v("eventsManager", eventsManager);
        v("additionalArmySize", additionalArmySize);
        v("additionalArmySizeForNest", additionalArmySizeForNest);
        v("ovipositorHavensContainer", ovipositorHavensContainer);
        v("OvipositorHavens", OvipositorHavens);
        v("OpenTime", OpenTime);
    }

    /// The purchasing area, or null.
    Nest::Purchaseable::IPurchasingArea* Area() const;
    /// The first unlocked haven without an egg, or null.
    Nest::Eggs::Havens::OvipositorHaven* GetHaven() const;
    /// The first haven of that ID, or null.
    Nest::Eggs::Havens::OvipositorHaven* FindHaven(int id) const;
    /// Pauses the game and opens the egg-laying screen.
    void OpenOvipositorScreen();
    /// Bought: the havens take over the egg places; with animation the army grows from here, the game
    /// screen shows its button and the body rises.
    void Purchase(bool withAnimation);
    /// Bought on its area.
    void Purchase(Nest::Purchaseable::PurchasingArea* area, bool withAnimation) override;
    /// Nothing stops an ovipositor once bought.
    void Disable() override {}
    /// A haven bought on the screen.
    void BuyHaven(int id, const engine::Vector3& nestPosition) { BuyHaven(id, nestPosition, true); }
    /// Unlocks the first locked haven of that ID and adds its army place.
    void BuyHaven(int id, const engine::Vector3& nestPosition, bool withAnimation);
    /// Starts laying an egg of `model` into `haven` unless the body is still bent over another.
    void SpiderSelect(Spiders::Data::SpiderModel* model, Nest::Eggs::Havens::HavenWrapper* haven,
                      std::function<void()> onStartGrowing);
    /// Lays the remembered kind into `haven`.
    void Planting(Nest::Eggs::Havens::HavenWrapper* haven);

    /// A game from nothing: a fresh queue, and the egg places owned from the start bought at once.
    void NewGame();
    /// Writes the ovipositor and the egg records.
    void Save(Saves::NestData& data) const;
    /// Restores them.
    void Load(const Saves::NestData& data);
    /// Applies the meat stored for a partly paid ovipositor to its area; a record that paid nothing
    /// leaves the area unpaid, mutagen included.
    static void RestorePayment(Nest::Purchaseable::IPurchasingArea& area, int32_t remainedPrice);

    HavenView Haven(int id) const override;

    /// Gives each haven its index as ID and offers the havens to the egg-laying screen.
    void Awake() override;
    void OnDestroy() override;

private:
    void ChangeHavens();

    Spiders::Data::SpiderModel* _selectedSpiderModel = nullptr;
};

} // namespace Nest::Ovipositor
