#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"
#include "game/core/pooling/PoolManager.h"
#include "game/core/pooling/PoolableObject.h"

/// A floating damage number from the pool Other: it shows "-<damage>" at a world point, rises and fades,
/// and goes back to the pool by itself. Callers tint it first with SetColor.
class DamageText : public PoolingSystem::PoolableObject
{
    SILK_TYPE(DamageText)

    /// How far the number rises, in world units.
    static constexpr float RISE = 5.0f;
    /// Seconds the number rises before it goes back to the pool.
    static constexpr float RISE_DURATION = 3.0f;
    /// Seconds before the number starts to fade.
    static constexpr float FADE_DELAY = 1.0f;
    /// Seconds the fade takes.
    static constexpr float FADE_DURATION = 2.0f;

    /// Tints the number; returns the same object so the show can follow.
    DamageText& SetColor(const engine::Color& color);
    /// Shows "-<damage>" at a world position; it rises 5 units in 3 s, fading out after 1 s, then goes back
    /// to its pool.
    void Show(int damage, const engine::Vector3& position);

    /// Takes the text and the pool manager.
    void Awake() override;
    /// Activates the object and makes the text opaque again.
    void OnSpawn() override;

private:
    // Gives the number back to the pool; outside a pool it only hides.
    void Release();

    engine::Handle<engine::Text> _text;
    engine::Handle<engine::Transform> _transform;
    engine::Handle<PoolingSystem::PoolManager> _poolManager;
};
