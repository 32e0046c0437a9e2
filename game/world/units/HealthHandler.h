#pragma once

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include <vector>

class IHealthBarCanvas;

/// The hit points of everything that can be hit and killed, on the owner's object. It decides death (once
/// per life: only ResetHealth revives), regenerates, shows a health bar that follows the owner on the
/// interface canvas (under the interface manager's health-bar container) and blinks the owner's materials
/// when hit. Health may stand below 0 after the killing blow.
class HealthHandler : public engine::Component
{
    SILK_TYPE(HealthHandler)

    /// When the bar follows its owner.
    enum class UpdateMode : int
    {
        /// In the per-frame step.
        EveryFrame = 0,
        /// Late in the frame, after the other per-frame steps.
        AfterFrame = 1,
        /// In each physics step.
        PhysicsStep = 2,
    };

    /// A blinking material with the colour it had when the blink list was built.
    struct BlinkColorData
    {
        /// The material (reads empty once freed).
        engine::Handle<engine::Material> Material;
        /// Its colour when recorded.
        engine::Color OriginalColor;
    };

    /// Seconds one blink takes to fade back.
    static constexpr float BLINK_DURATION = 0.4f;
    /// Seconds the heal effect shows for ShowFXOneTime.
    static constexpr double FX_DURATION = 2.0;
    /// How fast a smoothly moving bar closes on its target, per second.
    static constexpr float SMOOTH_SPEED = 5.0f;
    /// Filler colour above a third of the maximum.
    static constexpr engine::Color HEALTHY_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
    /// Filler colour at a third of the maximum or below.
    static constexpr engine::Color LOW_COLOR{1.0f, 0.0f, 0.0f, 1.0f};

    /// Shader property id of "_BaseColor", shared by every handler.
    static const int s_baseColor;
    /// Shader property id of "_EmissionColor", shared by every handler.
    static const int s_emissionColor;

    /// Raised once per life, when a change takes health to 0 or below.
    engine::Event<bool> OnDeath;
    /// Raised on every accepted change, before the clamp to the maximum.
    engine::Event<> OnHealthChanged;

    /// The bar stays shown at full health.
    bool visibleWhenFull = false;
    /// The health bar; authored as a child of the owner.
    engine::Handle<engine::RectTransform> bar;
    /// Canvas offset of the bar from the owner's projected position.
    engine::Vector2 followOffset{0.0f, 20.0f};
    /// The heal effect.
    engine::Handle<engine::GameObject> healFX;
    /// When the bar follows its owner.
    UpdateMode updateMode = UpdateMode::AfterFrame;
    /// The bar eases toward its target position instead of jumping there.
    bool smoothMovement = false;
    /// Seconds between regeneration ticks.
    int healDelay = 0;
    /// Seconds without damage after which regeneration ticks are boosted.
    float healBoostTime = 15.0f;
    /// Boost factor of regeneration ticks, truncated to a whole number when applied.
    float healBoostModifier = 5.0f;
    /// The blink drives the emission colour instead of the base colour.
    bool IsEmissionMode = false;
    /// Every material of these renderers blinks.
    std::vector<engine::Handle<engine::Renderer>> blinkMeshes;
    /// Further materials that blink.
    std::vector<engine::Handle<engine::Material>> blinkMaterials;
    /// The colour a hit flashes to.
    engine::Color blinkColor{1.0f, 1.0f, 1.0f, 1.0f};

    /// Whether health is at 0 or below.
    bool IsDead() const { return _health <= 0; }
    /// Whether health is at the bar's maximum (the maximum health while there is no bar).
    bool IsFull() const;
    /// Current health.
    int Health() const { return _health; }
    /// Maximum health.
    int MaxHealth() const { return maxHealth; }
    /// Health restored per regeneration tick; 0 or less means no regeneration.
    int Heal() const { return heal; }
    /// Sets the health restored per regeneration tick.
    void SetHeal(int value) { heal = value; }
    /// The bar's slider, looked up when empty (null without a bar).
    engine::Slider* HealthSlider() const;
    /// The slider's fill image, looked up when empty (null without one).
    engine::Image* HealthBarFiller() const;
    /// What the bar follows: the bar's parent when Init ran (null before, or once it is gone).
    engine::Transform* FollowTarget() const { return _followTarget.Get(); }
    /// The blinking materials as last recorded.
    const std::vector<BlinkColorData>& BlinkMaterialsData() const { return _blinkMaterials; }

    /// The only way health moves apart from ResetHealth: negative for damage, positive for healing. A dead
    /// handler ignores it.
    virtual void ChangeHealth(int delta, bool playerAttack);
    /// Full health again, which also makes a dead handler alive; the bar shows it.
    void ResetHealth();
    /// Sets the maximum (and the bar's); current health is unchanged.
    void SetMaxHealth(int health);
    /// Raises the maximum by `increaser` (lowering the bar's value first if it would stand above the new
    /// maximum); current health is unchanged.
    void IncreaseMaxHealth(int increaser);
    /// Adds to the health restored per regeneration tick.
    void UpgradeHeal(int increaser);
    /// Shows or hides the heal effect.
    virtual void ToggleHealFX(bool value);
    /// Shows the heal effect for two seconds.
    void ShowFXOneTime();
    /// Records the blinking materials again; owners call it after changing their materials.
    void BlinkInit();
    /// The colour a material shows: its "_BaseColor", or its main colour when it has none.
    static engine::Color BaseColorOf(const engine::Material& material);

    /// Runs Init.
    void Start() override;
    /// Moves the bar in EveryFrame mode, shows or hides it, then regenerates.
    void Update() override;
    /// Moves the bar in AfterFrame mode.
    void LateUpdate() override;
    /// Moves the bar in PhysicsStep mode.
    void FixedUpdate() override;
    /// Hides the bar.
    void OnDisable() override;
    /// Takes the bar along (it no longer lives under the owner) and ends the blink.
    void OnDestroy() override;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("visibleWhenFull", visibleWhenFull);
        v("bar", bar);
        v("followOffset", followOffset);
        v("healFX", healFX);
        v("updateMode", updateMode);
        v("smoothMovement", smoothMovement);
        v("_slider", _slider);
        v("_healthBarFiller", _healthBarFiller);
        v("maxHealth", maxHealth);
        v("heal", heal);
        v("healDelay", healDelay);
        v("healBoostTime", healBoostTime);
        v("healBoostModifier", healBoostModifier);
        v("_healCooldown", _healCooldown);
        v("_timeAfterDamage", _timeAfterDamage);
        v("_health", _health);
        v("IsEmissionMode", IsEmissionMode);
        v("blinkMeshes", blinkMeshes);
        v("blinkMaterials", blinkMaterials);
        v("blinkColor", blinkColor);
    }

protected:
    /// Shows the heal effect, waits two seconds and hides it.
    virtual engine::Routine FXRoutine();
    /// Start-up: names and sets up the bar, moves it under the interface manager's health-bar container,
    /// fills health and records the blinking materials.
    virtual void Init();

    /// Moves the bar toward (or onto) the owner's canvas position plus the offset.
    void MoveBar(float deltaTime);
    /// Shows the bar while hurt and alive (also at full health when visibleWhenFull).
    void UpdateBarVisibility();
    /// One frame of regeneration.
    void Regenerate(float deltaTime);
    /// Flashes the blinking materials to blinkColor and fades them back.
    void Blink();
    /// The bar's maximum, or the maximum health while there is no bar.
    double ShownMaximum() const;
    /// The interface canvas the bar lives on (the interface manager), or null outside the game scene.
    const IHealthBarCanvas* Canvas() const;
    /// The world's frame time (the fixed step inside a physics step).
    float FrameTime() const;

    // Looked up again whenever empty, also from const readers.
    mutable engine::Handle<engine::Slider> _slider;
    mutable engine::Handle<engine::Image> _healthBarFiller;
    engine::Handle<engine::Transform> _followTarget;
    int maxHealth = 0;
    int heal = 0;
    float _healCooldown = 0.0f;
    float _timeAfterDamage = 0.0f;
    int _health = 0;
    std::vector<BlinkColorData> _blinkMaterials;
    engine::TweenHandle _blinkTween;
    /// Set when this life's OnDeath was raised, so a change nested in a handler cannot raise it again.
    bool _deathRaised = false;
    /// Set when Init moved the bar out of the owner's tree.
    bool _barMoved = false;
};
