#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "game/nest/Barn.h"
#include "game/nest/Toilet.h"
#include "game/nest/hole/Hole.h"
#include "game/nest/ovipositor/Ovipositor.h"
#include "game/nest/purchaseable/EggsPurchasingController.h"
#include "game/nest/purchaseable/INestStructures.h"
#include "game/nest/purchaseable/TowersPurchasingControllers.h"
#include "game/nest/web/WebController.h"

namespace engine
{
class World;
}

namespace Nest
{

/// The nest's access point: every other subsystem reaches the nest's buildings through it. It hides the
/// hole at start and reveals it when the quest line allows. Single instance of its world, where it also
/// serves the purchasing controllers' bought structures to the tutorial and the build quests.
class NestMediator : public engine::Component, public Nest::Purchaseable::INestStructures
{
    SILK_TYPE(NestMediator)

    /// Seconds the animated reveal of the hole takes before the hole takes cocoons.
    static constexpr float HOLE_REVEAL_DELAY = 3.0f;

    /// The cocoon storage.
    engine::Handle<Nest::Barn> Barn;
    /// The player's spawn door.
    engine::Handle<Nest::Toilet> Toilet;
    /// The hole.
    engine::Handle<Nest::Hole::Hole> Hole;
    /// The effect played while the hole is revealed.
    engine::Handle<engine::GameObject> holeParticle;
    /// The egg-laying organ, which also saves the egg places.
    engine::Handle<Nest::Ovipositor::Ovipositor> Ovipositor;
    /// The egg places bought before the ovipositor.
    engine::Handle<Nest::Purchaseable::EggsPurchasingController> EggsController;
    /// The tower places.
    engine::Handle<Nest::Purchaseable::TowersPurchasingControllers> TowersController;
    /// The webs.
    engine::Handle<Nest::Web::WebController> WebController;

    template <class V> void Fields(V& v)
    {
        v("Barn", Barn);
        v("Toilet", Toilet);
        v("Hole", Hole);
        v("holeParticle", holeParticle);
        v("Ovipositor", Ovipositor);
        v("EggsController", EggsController);
        v("TowersController", TowersController);
        v("WebController", WebController);
        v("IsHoleVisible", _isHoleVisible);
    }

    /// The live mediator of a world, or null.
    static NestMediator* Of(engine::World& world);

    /// Whether the hole takes cocoons; never cleared once set.
    bool IsHoleVisible() const { return _isHoleVisible; }
    /// Reveals the hole: at once, or grown in over 2 s with the effect, taking cocoons 3 s after the call.
    void ShowHole(bool withAnimation);

    // INestStructures
    bool IsEggPlaceLocked(int32_t index) const override;
    bool IsTowerPlaceLocked(int32_t index) const override;
    const engine::Transform* TowerPlace(int32_t index) const override;
    void TutorialUnlockEggPlaces() override;
    Nest::Purchaseable::IPurchasingArea* OvipositorArea() override;

    /// Claims the single instance and hides the hole.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Transform> _holeTransform;
    bool _isHoleVisible = false;
    bool isInstance = false;
};

} // namespace Nest
