#pragma once

#include "engine/object/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "game/nest/Barn.h"
#include "game/nest/Toilet.h"
#include "game/nest/hole/Hole.h"
#include "game/nest/ovipositor/Ovipositor.h"

namespace engine
{
class World;
}

namespace Nest
{

/// The nest's access point: every other subsystem reaches the nest's buildings through it. It hides the
/// hole at start and reveals it when the quest line allows. Single instance of its world.
class NestMediator : public engine::Component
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

    template <class V> void Fields(V& v)
    {
        v("Barn", Barn);
        v("Toilet", Toilet);
        v("Hole", Hole);
        v("holeParticle", holeParticle);
        v("Ovipositor", Ovipositor);
        v("IsHoleVisible", _isHoleVisible);
    }

    /// The live mediator of a world, or null.
    static NestMediator* Of(engine::World& world);

    /// Whether the hole takes cocoons; never cleared once set.
    bool IsHoleVisible() const { return _isHoleVisible; }
    /// Reveals the hole: at once, or grown in over 2 s with the effect, taking cocoons 3 s after the call.
    void ShowHole(bool withAnimation);

    /// Claims the single instance and hides the hole.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Transform> _holeTransform;
    bool _isHoleVisible = false;
    bool isInstance = false;
};

} // namespace Nest
