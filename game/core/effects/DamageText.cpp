/*
 * Carries one pooled number from spawn to return. Awake caches the handles, OnSpawn undoes the
 * last fade, and Show starts a rise and a fade side by side. The end of the rise, not of the fade,
 * calls Release.
 */
#include "game/core/effects/DamageText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "game/core/pooling/PoolManager.h"
#include "game/core/util/TweenExtensions.h"

SILK_REGISTER_COMPONENT(DamageText);

void DamageText::Awake()
{
    _text = engine::Handle<engine::Text>(GetGameObject().GetComponentInChildren<engine::Text>(true));
    _transform = engine::Handle<engine::Transform>(&GetTransform());
    _poolManager = engine::Handle<PoolingSystem::PoolManager>(PoolingSystem::PoolManager::Instance());
}

void DamageText::OnSpawn()
{
    PoolingSystem::PoolableObject::OnSpawn();
    // The previous showing faded the text to alpha 0, so a reused number would stay invisible
    // without this.
    if (engine::Text* text = _text.Get()) text->SetAlpha(1.0f);
}

DamageText& DamageText::SetColor(const engine::Color& color)
{
    if (engine::Text* text = _text.Get()) text->SetColor(color);
    return *this;
}

void DamageText::Show(int damage, const engine::Vector3& position)
{
    engine::Text* text = _text.Get();
    engine::Transform* transform = _transform.Get();
    if (!text || !transform) return;
    text->SetText(engine::Format("-{0}", damage));
    transform->SetPosition(position);

    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // The number may be gone before the rise ends; the handle then yields null and the callback
    // does nothing.
    engine::Handle<DamageText> self(this);
    tweens.MoveY(*transform, position.y + RISE, RISE_DURATION)
        .OnComplete(
            [self]
            {
                if (DamageText* number = self.Get()) number->Release();
            });
    // Delay and fade add up to 1 + 2 = 3 s, the length of the rise, so the text is fully faded
    // just as it is released.
    Extensions::TweenExtensions::AlphaTo(*text, 0.0f, FADE_DURATION).SetDelay(FADE_DELAY);
}

void DamageText::Release()
{
    PoolingSystem::PoolManager* pools = _poolManager.Get();
    // Covers a manager that did not exist at Awake or has been replaced since.
    if (!pools) pools = PoolingSystem::PoolManager::Instance();
    if (pools && pools->FindController(PoolingSystem::PoolType::Other))
    {
        pools->ReturnToPool<DamageText>(PoolingSystem::PoolType::Other, this);
        // If the pool did not take the number, control falls through and it is despawned here
        // instead.
        if (IsInPool()) return;
    }
    OnDespawn();
}
