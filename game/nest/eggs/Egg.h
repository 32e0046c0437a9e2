#pragma once

#include "game/core/StatisticsDataObject.h"
#include "game/world/army/ArmyController.h"
#include "engine/event/Connection.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/saves/SaveData.h"
#include "game/world/units/HealthHandler.h"
#include "game/world/units/IBurnable.h"
#include "game/world/units/IHealth.h"

namespace Spiders::Data
{
class SpiderModel;
}

namespace Nest::Eggs
{

/// An egg growing into a baby spider of a chosen kind. It counts its hatching time down over its head,
/// shakes shortly before it hatches, can be hit and set on fire by the humans, and holds the kind's army
/// places from planting until it hatches or dies. A dead egg sinks away and tells its place it is free.
class Egg : public engine::Component, public IHealth, public IBurnable
{
    SILK_TYPE(Egg)

    /// Format of the countdown.
    static constexpr const char* TIMER_FORMAT = "{0}s";
    /// Placement of the hatch interstitial.
    static constexpr const char* HATCH_INTERSTITIAL = "active_plaqueB";
    /// Seconds a dead egg waits before it sinks.
    static constexpr double SINK_DELAY = 5.0;
    /// Seconds the sinking takes, and the world height it sinks to.
    static constexpr float SINK_DURATION = 0.3f;
    static constexpr float SINK_HEIGHT = -1.5f;
    /// Seconds a fire burns.
    static constexpr float FIRE_TIME = 3.0f;
    /// Seconds of the appearing scale.
    static constexpr float APPEAR_DURATION = 0.4f;

    /// Raised at every death, the one that ends a hatching included.
    engine::Event<> OnDeath;
    /// Raised once the dead egg has sunk away.
    engine::Event<> OnDisabled;
    /// Raised with the baby when an egg of the first quest block hatches.
    engine::Event<engine::Component*> OnSpiderBorn;

    /// Running totals (births).
    Statistics::StatisticsDataObject* statistics = nullptr;
    /// The army whose places the egg books.
    ArmyController* armyController = nullptr;
    /// Colour of the shell after a destruction.
    engine::Color brokenColor{0.35f, 0.3f, 0.3f, 1.0f};
    /// The whole egg and the broken shell.
    engine::Handle<engine::MeshRenderer> baseMesh;
    engine::Handle<engine::MeshRenderer> hatchedMesh;
    /// Receive the kind's egg meshes.
    engine::Handle<engine::MeshFilter> baseMeshFilter;
    engine::Handle<engine::MeshFilter> hatchedMeshFilter;
    /// Damage of one fire tick, and seconds between ticks.
    int fireDamage = 5;
    float fireInterval = 0.5f;
    /// The fire's reflection.
    engine::Handle<engine::GameObject> fireReflectionPlane;
    /// The countdown and its shadow.
    engine::Handle<engine::Text> timerText;
    engine::Handle<engine::Text> timerShadow;
    /// One shake: seconds, vertical strength, vibrations.
    float duration = 0.5f;
    float strength = 0.15f;
    int vibrato = 8;
    /// The egg's health.
    engine::Handle<::HealthHandler> healthHandler;
    /// Body radius added to the searches aimed at it.
    float damageRadiusModifier = 1.0f;
    /// The fire effect.
    engine::Handle<engine::GameObject> fireParticle;

    template <class V> void Fields(V& v)
    {
        v("statistics", statistics);
        v("armyController", armyController);
        v("brokenColor", brokenColor);
        v("baseMesh", baseMesh);
        v("hatchedMesh", hatchedMesh);
        v("baseMeshFilter", baseMeshFilter);
        v("hatchedMeshFilter", hatchedMeshFilter);
        v("fireDamage", fireDamage);
        v("fireInterval", fireInterval);
        v("fireReflectionPlane", fireReflectionPlane);
        v("timerText", timerText);
        v("timerShadow", timerShadow);
        v("duration", duration);
        v("strength", strength);
        v("vibrato", vibrato);
        v("HealthHandler", healthHandler);
        v("DamageRadiusModifier", damageRadiusModifier);
        v("FireParticle", fireParticle);
        v("IsBurning", isBurning);
        v("_cooldown", _cooldown);
        v("_hatchingTime", _hatchingTime);
        v("_isShaking", _isShaking);
        v("_isTutorial", _isTutorial);
        v("_isCloned", _isCloned);
    }

    /// Seconds left to hatching.
    float Cooldown() const { return _cooldown; }
    /// Sets the seconds left (the tutorial zeroes its egg to hatch it).
    void SetCooldown(float value) { _cooldown = value; }
    /// The kind it grows into, or null.
    Spiders::Data::SpiderModel* TargetSpider() const { return _targetSpider; }
    /// Takes the kind's egg looks and hatching time and books its army places; null changes nothing.
    void SetTargetSpider(Spiders::Data::SpiderModel* model);
    /// Whether the egg is dead (hatched or destroyed), or has no health.
    bool IsDead() const;
    /// Whether it shakes before hatching.
    bool IsShaking() const { return _isShaking; }
    /// Whether it was laid in the first quest block (no countdown).
    bool IsTutorial() const { return _isTutorial; }
    /// Whether its state was moved to another egg (it never hatches).
    bool IsCloned() const { return _isCloned; }
    /// Whether it is sinking after its death.
    bool IsSinking() const { return _deathRoutine.IsRunning(); }

    /// Shows the whole egg growing in, fills the countdown and health, registers it as a target, and
    /// hands back the booking unless `occupyPlaceInArmy`.
    void Enable(bool occupyPlaceInArmy);
    /// Leaves the target list and hands back the army booking.
    void Disable();
    /// Takes the other egg's countdown, damage and fire; the other one never hatches.
    void Clone(Egg& other);
    /// Takes the kind of a stored active entry; false when the army has no model of that kind.
    bool Load(const Saves::NestData::EggData& data);

    ::HealthHandler* HealthHandler() const override { return healthHandler.Get(); }
    float DamageRadiusModifier() const override { return damageRadiusModifier; }
    void GetDamage(int damage, bool playerAttack) override;
    void Death(bool playerAttack) override;
    engine::GameObject* FireParticle() const override { return fireParticle.Get(); }
    bool IsBurning() const override { return isBurning; }
    void Burning() override;
    void StopBurning() override;

    /// Caches the start position and turns the countdown to the camera; hears its health's death.
    void Awake() override;
    /// The countdown and the shake.
    void Update() override;
    void OnDestroy() override;

private:
    void Hatch();
    void SpawnSpider();
    void CountHatch();
    void WriteTimer(const std::string& text);
    void ShowFire(bool shown);
    void SetShellColor(const engine::Color& color);
    int32_t QuestBlock() const;
    engine::Routine DeathRoutine();
    engine::Routine FireRoutine();

    Spiders::Data::SpiderModel* _targetSpider = nullptr;
    engine::RoutineHandle _deathRoutine;
    engine::RoutineHandle _fireRoutine;
    engine::ScopedConnection _deathConnection;
    engine::Color _baseColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector3 _startPosition;
    float _cooldown = 0.0f;
    int _shownSeconds = -2;
    float _hatchingTime = 0.0f;
    bool isBurning = false;
    bool _isShaking = false;
    bool _isTutorial = false;
    bool _isCloned = false;
};

} // namespace Nest::Eggs
