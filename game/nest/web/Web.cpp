/*
 * Cycles a web between an open build zone and a standing structure. The zone's completion event
 * calls Enable, damage arrives through GetDamage, and Death reopens the zone so that the cycle can
 * start again. The _isActive flag guards both changes and matches the web's time among the nest
 * structures. Scale tweens on the one model serve growing, shaking and shrinking, so each step
 * kills the running tween before it starts its own.
 */
#include "game/nest/web/Web.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/sound/AudioManager.h"
#include "game/world/units/UnitsManager.h"

namespace Nest::Web
{

SILK_REGISTER_COMPONENT(Web);

UnitsManager* Web::Units()
{
    return UnitsManager::Of(GetWorld());
}

void Web::Awake()
{
    if (engine::Transform* model = body.Get()) model->GetGameObject().SetActive(false);
}

void Web::Start()
{
    if (Nest::FillingZone* zone = fillingZone.Get())
    {
        zone->Init();
        _filled = zone->OnFilled.Add(this, &Web::Enable);
    }
}

void Web::OnDestroy()
{
    _filled.Disconnect();
    // Only a standing web has joined the registry, and the registry itself may be absent by now.
    if (_isActive)
        if (UnitsManager* units = Units()) units->RemoveNestStructure(this);
}

void Web::Enable()
{
    if (_isActive) return;
    _isActive = true;
    if (Nest::FillingZone* zone = fillingZone.Get()) zone->GetGameObject().SetActive(false);
    if (engine::Transform* model = body.Get())
    {
        engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
        // A quick rebuild can meet the shrink of the previous collapse, which would pull the scale
        // back to zero.
        tweens.KillByTarget(model);
        model->GetGameObject().SetActive(true);
        model->SetLocalScale(engine::Vector3(0, 0, 0));
        tweens.Scale(*model, engine::Vector3(1, 1, 1), SCALE_DURATION).SetEase(engine::Ease::OutBounce);
    }
    if (::HealthHandler* health = healthHandler.Get()) health->ResetHealth();
    if (UnitsManager* units = Units()) units->AddNestStructure(this);
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::BuildingWeb, GetTransform().Position());
}

void Web::GetDamage(int damage, bool)
{
    ::HealthHandler* health = healthHandler.Get();
    // Hits after the killing one are dropped here. Otherwise each would kill the running shake and
    // start a new one, putting off the collapse that waits for its end.
    if (!health || health->IsDead() || !_isActive) return;
    health->ChangeHealth(-damage, false);
    engine::Transform* model = body.Get();
    if (!model)
    {
        // Without a model there is no shake to wait for, so the collapse follows at once.
        if (health->IsDead()) Death(false);
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    tweens.KillByTarget(model);
    // The killed tween may have stopped mid-shake or mid-growth; starting from full size keeps
    // such leftovers from adding up over rapid hits.
    model->SetLocalScale(engine::Vector3(1, 1, 1));
    engine::Handle<Web> self(this);
    // The web's own death comes at the end of the shake after the killing hit, not from the handler.
    tweens.ShakeScale(*model, SHAKE_DURATION, SHAKE_STRENGTH, SHAKE_VIBRATO, SHAKE_RANDOMNESS, true)
        .OnComplete(
            [self]
            {
                Web* web = self.Get();
                const ::HealthHandler* now = web ? web->HealthHandler() : nullptr;
                // Everything is checked anew because 0.4 seconds have passed: the web may be
                // destroyed, already collapsed or healed. After a hit that did not kill, this does
                // nothing.
                if (web && web->_isActive && now && now->IsDead()) web->Death(false);
            });
}

void Web::Death(bool)
{
    if (!_isActive) return;
    // Cleared before the rest, so a second Death returns early and the shrink's completion below
    // sees a web that is down.
    _isActive = false;
    StopBurning();
    if (Nest::FillingZone* zone = fillingZone.Get())
    {
        zone->GetGameObject().SetActive(true);
        zone->StopTimer();
    }
    if (engine::Transform* model = body.Get())
    {
        engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
        tweens.KillByTarget(model);
        engine::Handle<engine::Transform> shrunk(model);
        engine::Handle<Web> self(this);
        tweens.Scale(*model, engine::Vector3(0, 0, 0), SCALE_DURATION)
            .OnComplete(
                [shrunk, self]
                {
                    // A web rebuilt meanwhile keeps its model.
                    const Web* web = self.Get();
                    if (engine::Transform* gone = shrunk.Get(); gone && web && !web->_isActive)
                        gone->GetGameObject().SetActive(false);
                });
    }
    // Leaves the registry at once, without waiting for the model to finish shrinking.
    if (UnitsManager* units = Units()) units->RemoveNestStructure(this);
}

void Web::Burning()
{
    _fire.Start(*this, *this, fireInterval, fireDamage, fireParticle.Get(), fireReflectionPlane.Get());
}

void Web::StopBurning()
{
    _fire.Stop(*this);
}

} // namespace Nest::Web
