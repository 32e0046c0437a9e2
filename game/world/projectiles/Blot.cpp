/*
 * Runs a ground mark from pop-up to pool. Awake records the material and its starting colour once;
 * Show resets the mark for each use, starts the scale tween and launches FadeRoutine, which waits,
 * lowers the alpha and returns the object.
 */
#include "game/world/projectiles/Blot.h"

#include "engine/math/Quaternion.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/pooling/PoolManager.h"

namespace Projectiles
{

SILK_REGISTER_COMPONENT(Blot);

void Blot::Awake()
{
    if (engine::Renderer* renderer = GetGameObject().GetComponentInChildren<engine::Renderer>(true))
        if (engine::Material* material = renderer->GetMaterial())
        {
            _material = engine::Handle<engine::Material>(material);
            _initColor = material->MainColor();
        }
}

void Blot::Show(const engine::Vector3& point)
{
    engine::Random& random = engine::Random::Shared();
    if (engine::Material* material = _material.Get())
    {
        // Range's ends are both inclusive: an index is drawn with Index, never one past the last sprite.
        if (!sprites.empty()) material->SetMainTexture(sprites[random.Index(sprites.size())]);
        // The last fade left the alpha at or below 0, so a reused blot would stay invisible
        // without this.
        material->SetMainColor(_initColor);
    }
    engine::Transform& placement = GetTransform();
    placement.SetLocalScale(engine::Vector3(0, 0, 0));
    placement.SetPosition(point);
    // The right-hand turn applies first: 90 degrees about x lays the blot flat, then the random
    // yaw spins it on the ground.
    placement.SetRotation(engine::Quaternion::Euler(0, random.Range(0.0f, 180.0f), 0) *
                          engine::Quaternion::Euler(90, 0, 0));
    engine::TweenManager::Of(GetWorld())
        .Scale(placement, engine::Vector3(1, 1, 1), APPEAR_SECONDS)
        .SetEase(engine::Ease::OutBack);
    StartRoutine(FadeRoutine());
}

engine::Routine Blot::FadeRoutine()
{
    co_yield engine::WaitSeconds{VISIBLE_SECONDS};
    for (;;)
    {
        engine::Material* material = _material.Get();
        if (!material) break;
        engine::Color color = material->MainColor();
        // Alpha drops by 1 per second, so an opaque blot fades in about 1 s and lives about 6 s in
        // all.
        color.a -= static_cast<float>(GetWorld().GetTime().DeltaTime());
        material->SetMainColor(color);
        if (color.a <= 0.0f) break;
        co_yield engine::WaitNextFrame{};
    }
    if (PoolingSystem::PoolManager* pools = PoolingSystem::PoolManager::Instance())
        pools->ReturnToPool<Blot>(PoolingSystem::PoolType::Other, this);
}

} // namespace Projectiles
