#pragma once

#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "game/core/pooling/PoolableObject.h"

#include <string>
#include <vector>

namespace Projectiles
{

/// The green blot a poison spit leaves where it lands: it pops up lying flat, stays a while and fades away,
/// then goes back to the pool Other.
class Blot : public PoolingSystem::PoolableObject
{
    SILK_TYPE(Blot)

    /// Seconds from the pop-up to the start of the fade.
    static constexpr double VISIBLE_SECONDS = 5.0;
    /// Seconds the pop-up takes.
    static constexpr float APPEAR_SECONDS = 0.3f;

    /// The textures one is picked from.
    std::vector<std::string> sprites;

    template <class V> void Fields(V& v) { v("sprites", sprites); }

    /// Lays the blot at a point with a random texture and turn, and starts its life.
    void Show(const engine::Vector3& point);
    /// The material that fades (its renderer's own copy).
    engine::Material* BlotMaterial() const { return _material.Get(); }

    /// Takes the renderer's material and its colour.
    void Awake() override;

private:
    engine::Routine FadeRoutine();

    engine::Handle<engine::Material> _material;
    engine::Color _initColor = engine::Color::White;
};

} // namespace Projectiles
