#pragma once

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/EventsManager.h"
#include "game/core/IQuestSubject.h"
#include "game/world/units/HumanPoison.h"
#include "game/world/units/IHumanUnit.h"
#include "game/world/units/IPoisonable.h"
#include "game/world/units/IWrappable.h"
#include "game/world/units/UnitsManager.h"
#include "game/world/units/humans/HumanConfig.h"
#include "game/world/units/humans/HumanSkinController.h"
#include "game/world/units/humans/Unit.h"

#include <functional>

class Stack;

namespace Units
{

class ICorpseWrap;
class IItemProvider;

/// A human of one kind: its configuration, skin and reward at death, its corpse and the cocoon spun
/// around it, and its poison. A preset human guards its start point; a free one hunts the nest.
///
/// Life: alive (walking, fighting) -> dead (a corpse on the corpse list, wrappable after 1 s) -> either
/// wrapped (its cocoon goes onto the carrier's stack) or, after 60 s unwrapped, sunk; both end in the pool.
/// Going back to the pool happens once per life, and ends every delayed step of that life.
class Human : public Unit, public IPoisonable, public IHumanUnit, public Units::IWrappable, public IQuestSubject
{
    SILK_TYPE(Human)

public:
    /// The quests count humans by their type.
    Kind QuestSubjectKind() const override { return Kind::Human; }
    /// The human type's value.
    int32_t QuestSubjectVariant() const override { return static_cast<int32_t>(Type); }

    /// Seconds a corpse lies unwrapped before it sinks.
    static constexpr float REMOVE_TIME = 60.0f;
    /// Seconds after death from which the corpse can be wrapped.
    static constexpr float COCOON_ALLOWED_DELAY = 1.0f;
    /// Depth the corpse sinks to.
    static constexpr float SINK_DEPTH = -1.5f;

    /// Placed in the scene (guards its start point) rather than free.
    bool presetUnit = false;
    /// Skins by kind.
    engine::Handle<HumanSkinController> skinController;
    /// The body mesh.
    engine::Handle<engine::SkinnedMeshRenderer> mesh;
    /// Shows StrengthIndicator.
    engine::Handle<engine::Text> strengthIndicator;
    /// Read by nothing.
    float fieldOfViewAngle = 0.0f;
    /// The cocoon object that grows around the corpse (its wrap component implements ICorpseWrap).
    engine::Handle<engine::GameObject> cocoon;
    /// Degrees per second the corpse turns toward the wrapping spider.
    float horizontalRotationSpeed = 360.0f;
    /// Read by nothing.
    float horizontalRotationThreshold = 0.0f;
    /// Wobble of the corpse while it is wrapped: speed and amplitude in degrees.
    float animationSpeed = 8.0f;
    /// See animationSpeed.
    float animationAmplitude = 6.0f;
    /// Experience dropped at death.
    int ExperienceReward = 0;
    /// The event hub (kills for the quests, finished cocoons).
    EventsManager* eventsManager = nullptr;

    template <class V> void Fields(V& v)
    {
        Unit::Fields(v);
        v("presetUnit", presetUnit);
        v("skinController", skinController);
        v("mesh", mesh);
        v("strengthIndicator", strengthIndicator);
        v("fieldOfViewAngle", fieldOfViewAngle);
        poison.Fields(v);
        v("cocoon", cocoon);
        v("horizontalRotationSpeed", horizontalRotationSpeed);
        v("horizontalRotationThreshold", horizontalRotationThreshold);
        v("animationSpeed", animationSpeed);
        v("animationAmplitude", animationAmplitude);
        v("ExperienceReward", ExperienceReward);
        v("eventsManager", eventsManager);
        v("Type", Type);
        v("_cocoonIsAllowed", _cocoonIsAllowed);
        v("_isRotated", _isRotated);
        v("_isTransformFixed", _isTransformFixed);
        v("_isDead", _isDead);
        v("_isKilled", _isKilled);
        v("_removeTimer", _removeTimer);
        v("_startPoint", _startPoint);
    }

    /// The kind, from the configuration.
    HumanType Type = HumanType::Civil;

    /// Applies a configuration (spawners call it after taking the human from the registry).
    void SetConfig(const HumanConfig& config, bool isPreset);
    /// Moves the human to a point and makes it its start point.
    void SetStartPoint(const engine::Vector3& point);
    // IWrappable
    /// Raised when the finished cocoon is put on the carrier's stack.
    engine::Event<>& OnCocoonCreated() override { return cocoonCreated; }
    /// Whether the cocoon is complete.
    bool IsCocoonFilled() const override;
    /// Whether the corpse may be wrapped now.
    bool CocoonIsAllowed() const { return _cocoonIsAllowed; }
    /// Dead and not yet sinking away.
    bool IsDead() const { return _isDead; }
    /// Where a preset human returns.
    const engine::Vector3& StartPoint() const { return _startPoint; }
    /// Seconds the corpse has lain unwrapped.
    float RemoveTimer() const { return _removeTimer; }
    /// One frame of a spider wrapping the corpse: the corpse lies down, turns toward the spider and its
    /// cocoon grows; a complete cocoon goes onto the stack when it has room, and the human to the pool.
    void RotateToSpider(engine::Transform& spiderTransform, const engine::Vector3& cocoonPoint, Stack& stack,
                        float creationTime, const std::function<void()>& startCreationAction) override;
    /// Ends the wrapping pose.
    void BackOnGround() override;

    // IHumanUnit
    bool IsPreset() const override { return presetUnit; }
    /// Kills without reward: its whole health as damage, not the player's.
    void Kill() override;
    /// Off the corpse list and back to the pool, once per life.
    void ReturnToPool() override;

    // IPoisonable
    bool IsPoisoned() const override { return poison.IsPoisoned(); }
    void Poisoning() override { poison.Poisoning(); }
    void StopPoisoning() override { poison.StopPoisoning(); }

    // IHealth
    void Death(bool playerAttack) override;

    bool IsMove() const override;

    /// Base notice, then health, target, agent (enabled next frame), death marks and body reset.
    void OnSpawn() override;
    /// Base notice; the cocoon hidden and every delayed step of this life ended.
    void OnDespawn() override;

    void Awake() override;
    void Start() override;
    void Update() override;

protected:
    /// Finds the renderer and the provider and registers a preset human.
    void Init() override;
    /// The human's target choice (see the class notes).
    void FindTarget() override;
    /// Drops a dead target, then the base attack.
    void Attack() override;
    /// Turns the whole human toward the target.
    void LookAtTarget(const engine::Transform& lookTarget) override;
    /// The corpse timer: counts while dead and not protected, and sinks the corpse at REMOVE_TIME.
    void CorpseTimer();
    /// The alive part of the per-frame step.
    void AliveStep();
    /// What every kind's death does before its own part (reward, quest event, kill counter, animation).
    void BaseDeath(bool playerAttack);
    /// The sink-and-return once the corpse timer ran out.
    void Sink();
    /// The kind's return: off the corpse list, back to the pool as its own class (see ReturnAs).
    virtual void RemoveFromWorld() = 0;
    /// Off the corpse list and back to the pool as class T.
    template <class T> void ReturnAs(T* self)
    {
        if (UnitsManager* units = manager.Get()) units->RemoveDeadHuman(self);
    }
    /// Counts a kill by the player's own blow toward the kill interstitial.
    void CountPlayerKill();

    HumanPoison poison;
    engine::Event<> cocoonCreated;
    engine::Handle<engine::Renderer> _renderer;
    engine::Handle<engine::Component> _provider;
    engine::Handle<engine::Material> _material;
    engine::Color _baseColor = engine::Color::White;
    bool _cocoonIsAllowed = false;
    bool _isRotated = false;
    bool _isTransformFixed = false;
    bool _isDead = false;
    bool _isKilled = false;
    float _deathY = 0.0f;
    float _removeTimer = 0.0f;
    engine::Vector3 _startPoint;
    /// Set at creation and at every spawn; cleared by the first return to the pool of that life (so a
    /// human placed in the scene, which was never spawned, also leaves the corpse list once).
    bool _inLife = true;
    bool _started = false;

private:
    ICorpseWrap* Wrap() const;
    IItemProvider* Provider() const;
    void KillLifeTweens();
    engine::Routine EnableAgentNextFrame();
    engine::Routine AllowCocoonLater();
    engine::Routine DisableAnimatorLater();
    engine::RoutineHandle allowCocoonRoutine;
    engine::RoutineHandle animatorRoutine;
    mutable engine::Handle<engine::Component> wrapComponent;
};

} // namespace Units
