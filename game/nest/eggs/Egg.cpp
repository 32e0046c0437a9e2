/*
 * Takes an egg from planting to its removal. SetTargetSpider gives it looks, hatching time and
 * army slots, Enable starts the countdown, and Update runs it down and starts the shake that leads
 * through Hatch to SpawnSpider. Hatching then drains the remaining health, so it ends in the same
 * Death as a destruction: meshes are swapped, Disable returns the slots, and DeathRoutine sinks
 * the egg and raises OnDisabled. Fire is a separate routine tied to isBurning. Clone moves a
 * running egg's state into another one, whose Enable must already have run.
 */
#include "game/nest/eggs/Egg.h"
#include "engine/scene/ComponentRegistry.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenManager.h"
#include "game/core/IQuestGate.h"
#include "game/core/StatisticsDataObject.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/IChildSpawner.h"
#include "game/services/ads/NativeAdManger.h"
#include "game/world/army/ArmyController.h"
#include "game/world/spiders/data/SpiderModel.h"
#include "game/world/units/UnitsManager.h"

namespace Nest::Eggs
{

SILK_REGISTER_COMPONENT(Egg);

namespace
{

engine::Transform* TransformOf(const engine::Handle<engine::MeshRenderer>& mesh)
{
    engine::MeshRenderer* renderer = mesh.Get();
    return renderer ? &renderer->GetTransform() : nullptr;
}

} // namespace

void Egg::Awake()
{
    // DeathRoutine puts the egg back here after sinking, so the object can be enabled again at its
    // place.
    _startPosition = GetTransform().Position();
    if (engine::Text* text = timerText.Get())
        if (engine::Transform* parent = text->GetTransform().Parent())
            if (engine::Camera* camera = engine::Camera::Main(GetWorld()))
                parent->SetRotation(engine::Quaternion::LookRotation(camera->GetTransform().Forward()));
    // The callback holds a plain this, so OnDestroy drops the connection and no later death
    // reaches a destroyed egg.
    if (::HealthHandler* health = healthHandler.Get())
        _deathConnection = health->OnDeath.Add([this](bool playerAttack) { Death(playerAttack); });
}

void Egg::OnDestroy()
{
    _deathConnection = {};
    if (UnitsManager* units = UnitsManager::Of(GetWorld())) units->RemoveEgg(this);
}

bool Egg::IsDead() const
{
    const ::HealthHandler* health = healthHandler.Get();
    return !health || health->IsDead();
}

// Call it once per planting and before Enable: each call with a model books its slots anew, and
// Enable reads the hatching time and scale taken from it.
void Egg::SetTargetSpider(Spiders::Data::SpiderModel* model)
{
    _targetSpider = model;
    if (!model) return;
    const auto applyLooks = [model](engine::MeshFilter* filter, engine::MeshRenderer* renderer,
                                    const std::string& mesh)
    {
        if (filter) filter->SetMesh(mesh);
        if (renderer && model->EggMaterial)
        {
            renderer->SetSharedMaterial(model->EggMaterial);
            // Each egg tints its own copy: a destroyed shell must not darken the others.
            renderer->GetMaterial(0);
        }
    };
    applyLooks(baseMeshFilter.Get(), baseMesh.Get(), model->BaseEggMesh);
    applyLooks(hatchedMeshFilter.Get(), hatchedMesh.Get(), model->HatchedEggMesh);
    if (armyController) armyController->ChangeSlots(model->RequiredSlots);
    _hatchingTime = model->HatchingTime;
}

void Egg::Enable(bool occupyPlaceInArmy)
{
    if (engine::MeshRenderer* whole = baseMesh.Get()) whole->GetGameObject().SetActive(true);
    if (engine::MeshRenderer* shell = hatchedMesh.Get()) shell->GetGameObject().SetActive(false);
    _cooldown = _hatchingTime;
    // Matches no value Update works out (-1 for blank, 0 or more for seconds), so the next frame
    // rewrites the text.
    _shownSeconds = -2;
    if (::HealthHandler* health = healthHandler.Get()) health->ResetHealth();

    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    const float scale = _targetSpider ? _targetSpider->EggScale : 1.0f;
    // The hidden shell is scaled along with the whole egg, so it has the kind's size when Death
    // shows it. An earlier growth is killed so that two tweens do not scale the same mesh.
    for (engine::Transform* mesh : {TransformOf(baseMesh), TransformOf(hatchedMesh)})
    {
        if (!mesh) continue;
        tweens.KillByTarget(mesh);
        mesh->SetLocalScale(engine::Vector3(0, 0, 0));
        tweens.Scale(*mesh, scale, APPEAR_DURATION).SetEase(engine::Ease::OutBounce);
    }
    if (UnitsManager* units = UnitsManager::Of(GetWorld())) units->AddEgg(this);
    // Kept so that SpawnSpider can give a hatched shell its own colour back after Death has
    // painted it broken.
    if (engine::MeshRenderer* shell = hatchedMesh.Get())
        if (engine::Material* material = shell->GetMaterial(0))
            _baseColor = ::HealthHandler::BaseColorOf(*material);
    if (!occupyPlaceInArmy && _targetSpider && armyController)
        armyController->ChangeSlots(-_targetSpider->RequiredSlots);
    // Fixed here for this planting: an egg enabled in block 0 keeps its countdown frozen even if
    // the quest moves on. Without a quest gate the block reads as 0, with the same result.
    _isTutorial = QuestBlock() <= 0;
}

void Egg::Disable()
{
    _isShaking = false;
    if (UnitsManager* units = UnitsManager::Of(GetWorld())) units->RemoveEgg(this);
    if (_targetSpider && armyController) armyController->ChangeSlots(-_targetSpider->RequiredSlots);
}

int32_t Egg::QuestBlock() const
{
    const IQuestGate* gate = engine::SingleInstances::Of(GetWorld()).Get<IQuestGate>();
    return gate ? gate->IDPair().block : 0;
}

void Egg::WriteTimer(const std::string& text)
{
    if (engine::Text* main = timerText.Get()) main->SetText(text);
    if (engine::Text* shadow = timerShadow.Get()) shadow->SetText(text);
}

void Egg::Update()
{
    if (IsDead())
    {
        // The text is blanked once; the -1 set below keeps later frames from writing it again.
        if (_shownSeconds != -1) WriteTimer({});
        _shownSeconds = -1;
        return;
    }
    if (!_isTutorial) _cooldown -= static_cast<float>(GetWorld().GetTime().DeltaTime());
    // The text changes once a second: the frame writes it only then.
    const int shown = _cooldown <= 0.0f || _isTutorial ? -1 : engine::Mathf::ClampToInt(_cooldown);
    if (shown != _shownSeconds)
    {
        _shownSeconds = shown;
        WriteTimer(shown < 0 ? std::string() : engine::Format(TIMER_FORMAT, shown));
    }

    // The shake plays two loops, so it starts two durations early: at the default 0.5 s it begins
    // with 1 s left and ends near zero. A tutorial egg gets here once its frozen countdown is set
    // low enough. _isShaking keeps the shake from starting again every frame.
    if (_cooldown <= 2.0f * duration && (QuestBlock() > 0 || _isTutorial) && !_isShaking)
    {
        _isShaking = true;
        engine::TweenManager::Of(GetWorld())
            .ShakeScale(GetTransform(), duration, engine::Vector3(0, strength, 0), vibrato, 90.0f, true)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([self = engine::Handle<Egg>(this)]
                        {
                            if (Egg* egg = self.Get()) egg->Hatch();
                        });
    }
}

void Egg::Hatch()
{
    // The shake may still complete on an egg whose state has moved to another; stopping here keeps
    // one egg from giving two spiders.
    if (_isCloned) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    engine::Transform& transform = GetTransform();
    tweens.KillByTarget(&transform);
    engine::Handle<Egg> self(this);
    // Squeezes to half size in 0.2 s, then swells back after a 0.2 s delay, with the spider
    // spawned as the swelling starts. The handle is looked up in each callback because the egg may
    // be destroyed in between.
    tweens.Scale(transform, 0.5f, 0.2f)
        .OnComplete(
            [self]
            {
                Egg* egg = self.Get();
                if (!egg) return;
                engine::TweenManager::Of(egg->GetWorld())
                    .Scale(egg->GetTransform(), 1.0f, 0.2f)
                    .SetDelay(0.2f)
                    .SetEase(engine::Ease::OutBounce)
                    .OnStart(
                        [self]
                        {
                            if (Egg* born = self.Get()) born->SpawnSpider();
                        });
            });
}

void Egg::CountHatch()
{
    NativeAdManger* ads = NativeAdManger::Instance();
    if (!ads) return;
    ads->hatchCount = engine::Mathf::SaturatingAdd(ads->hatchCount, 1);
    if (static_cast<float>(ads->hatchCount) < ads->zz) return;
    // The count returns to 0 in the callback, not here, so until that runs each further hatch asks
    // again.
    ads->OpenPlaqueAd(
        HATCH_INTERSTITIAL,
        []
        {
            if (NativeAdManger* answered = NativeAdManger::Instance()) answered->hatchCount = 0;
        },
        true);
}

void Egg::SpawnSpider()
{
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::SpiderSpawn, GetTransform().Position());
    CountHatch();
    if (_targetSpider)
    {
        auto* spawner = engine::SingleInstances::Of(GetWorld()).Get<IChildSpawner>();
        engine::Component* child = spawner ? spawner->SpawnChild(_targetSpider->Type, GetTransform().Position())
                                           : nullptr;
        // Without a spawner or a child, no birth is counted and nobody is told, but the egg still
        // ends below.
        if (child)
        {
            if (statistics) statistics->AddSpidersBirths(1);
            if (_isTutorial) OnSpiderBorn.Raise(child);
        }
    }
    GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
    // Taking off exactly what is left, -40 for an egg with 40 health, sends the hatching through
    // Death. An egg that is already dead skips this, so its death is not raised again.
    if (::HealthHandler* health = healthHandler.Get())
        if (!health->IsDead()) health->ChangeHealth(-health->Health(), false);
    // A hatched shell keeps its colour; only a destroyed one turns broken.
    SetShellColor(_baseColor);
    StopBurning();
}

void Egg::GetDamage(int damage, bool playerAttack)
{
    if (::HealthHandler* health = healthHandler.Get()) health->ChangeHealth(-damage, playerAttack);
}

void Egg::Death(bool)
{
    OnDeath.Raise();
    // A death during the sinking does not start a second routine.
    if (!_deathRoutine.IsRunning()) _deathRoutine = StartRoutine(DeathRoutine());
    if (engine::MeshRenderer* whole = baseMesh.Get()) whole->GetGameObject().SetActive(false);
    if (engine::MeshRenderer* shell = hatchedMesh.Get()) shell->GetGameObject().SetActive(true);
    SetShellColor(brokenColor);
    Disable();
}

void Egg::SetShellColor(const engine::Color& color)
{
    if (engine::MeshRenderer* shell = hatchedMesh.Get())
        if (engine::Material* material = shell->GetMaterial(0)) material->SetColor("_BaseColor", color);
}

engine::Routine Egg::DeathRoutine()
{
    co_yield engine::WaitSeconds{SINK_DELAY};
    engine::Transform& transform = GetTransform();
    engine::TweenManager::Of(GetWorld()).MoveY(transform, SINK_HEIGHT, SINK_DURATION);
    co_yield engine::WaitSeconds{static_cast<double>(SINK_DURATION)};
    StopBurning();
    transform.SetPosition(_startPosition);
    // Cleared before the event, so listeners already see IsSinking as false and a later death can
    // start a new routine.
    _deathRoutine = {};
    GetGameObject().SetActive(false);
    OnDisabled.Raise();
}

void Egg::ShowFire(bool shown)
{
    if (engine::GameObject* fire = fireParticle.Get()) fire->SetActive(shown);
    if (engine::GameObject* reflection = fireReflectionPlane.Get()) reflection->SetActive(shown);
}

void Egg::Burning()
{
    // A second ignition neither restarts nor prolongs the fire.
    if (isBurning) return;
    isBurning = true;
    ShowFire(true);
    _fireRoutine = StartRoutine(FireRoutine());
}

engine::Routine Egg::FireRoutine()
{
    float burnt = 0.0f;
    while (burnt < FIRE_TIME && !IsDead() && isBurning)
    {
        co_yield engine::WaitSeconds{static_cast<double>(fireInterval)};
        // The egg may have died or been put out during the wait, and then this tick must do no
        // damage.
        if (!isBurning || IsDead()) break;
        // With the defaults, ticks of 0.5 s fill the 3 s after six, for 30 damage in all; the
        // first comes half a second after ignition.
        burnt += fireInterval;
        if (::HealthHandler* health = healthHandler.Get()) health->ChangeHealth(-fireDamage, false);
        // A zero interval would never end the fire otherwise.
        if (fireInterval <= 0.0f) break;
    }
    isBurning = false;
    ShowFire(false);
}

void Egg::StopBurning()
{
    isBurning = false;
    if (_fireRoutine.IsRunning()) StopRoutine(_fireRoutine);
    ShowFire(false);
}

void Egg::Clone(Egg& other)
{
    // Comes after this egg's Enable, which would overwrite the countdown and refill the health.
    _cooldown = other._cooldown;
    _shownSeconds = engine::Mathf::ClampToInt(_cooldown);
    WriteTimer(engine::Format(TIMER_FORMAT, _shownSeconds));
    const ::HealthHandler* from = other.healthHandler.Get();
    // Passes on the damage taken, not the health left: 70 of 100 on the other egg takes 30 off
    // this one, which is expected to be at full health.
    if (::HealthHandler* health = healthHandler.Get(); health && from)
        health->ChangeHealth(-(from->MaxHealth() - from->Health()), false);
    if (other.isBurning) Burning();
    other._isCloned = true;
    // A sinking left from this object's earlier use would deactivate the egg when it ended.
    if (_deathRoutine.IsRunning())
    {
        StopRoutine(_deathRoutine);
        _deathRoutine = {};
    }
}

bool Egg::Load(const Saves::NestData::EggData& data)
{
    // The negated test also catches NaN. Such an entry has no growing egg, so nothing is taken and
    // the result is still true; false is left for an active entry that yields no model, a missing
    // army controller included.
    if (!(data.time > 0.0f)) return true;
    Spiders::Data::SpiderModel* model = armyController ? armyController->GetModelByType(data.type) : nullptr;
    if (!model) return false;
    SetTargetSpider(model);
    return true;
}

} // namespace Nest::Eggs
