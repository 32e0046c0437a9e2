/*
 * Keeps an owner's hit points and mirrors them in a bar, a blink and two events. Damage, healing
 * and the regeneration tick all pass through ChangeHealth, which clamps, decides death and then
 * updates the slider. Init has to run before the bar can follow or be shown, since it records the
 * follow target and moves the bar to the canvas container. The slider's maximum, when there is a
 * slider, is the limit that healing and IsFull use.
 */
#include "game/world/units/HealthHandler.h"

#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/IHealthBarCanvas.h"

SILK_REGISTER_COMPONENT(HealthHandler);

const int HealthHandler::s_baseColor = engine::Shader::PropertyToID("_BaseColor");
const int HealthHandler::s_emissionColor = engine::Shader::PropertyToID("_EmissionColor");

namespace
{

constexpr engine::Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};

} // namespace

engine::Color HealthHandler::BaseColorOf(const engine::Material& material)
{
    // A material without its own base colour shows the main colour (white when untinted), never clear.
    return material.HasProperty(s_baseColor) ? material.GetColor(s_baseColor) : material.MainColor();
}

float HealthHandler::FrameTime() const
{
    return static_cast<float>(GetWorld().GetTime().DeltaTime());
}

// The cached handle answers until it reads empty; then the bar's tree is searched again. A failed
// search stores an empty handle, so the next call tries once more.
engine::Slider* HealthHandler::HealthSlider() const
{
    if (engine::Slider* slider = _slider.Get()) return slider;
    engine::RectTransform* rect = bar.Get();
    if (!rect) return nullptr;
    engine::Slider* slider = rect->GetGameObject().GetComponentInChildren<engine::Slider>(true);
    _slider = engine::Handle<engine::Slider>(slider);
    return slider;
}

engine::Image* HealthHandler::HealthBarFiller() const
{
    if (engine::Image* filler = _healthBarFiller.Get()) return filler;
    engine::Slider* slider = HealthSlider();
    engine::Image* filler = slider ? slider->FillImage() : nullptr;
    _healthBarFiller = engine::Handle<engine::Image>(filler);
    return filler;
}

// A double holds every int and every float exactly, so comparing health with the slider's float
// maximum adds no rounding of its own.
double HealthHandler::ShownMaximum() const
{
    if (engine::Slider* slider = HealthSlider()) return static_cast<double>(slider->MaxValue());
    return static_cast<double>(maxHealth);
}

bool HealthHandler::IsFull() const
{
    return static_cast<double>(_health) >= ShownMaximum();
}

void HealthHandler::ChangeHealth(int delta, bool playerAttack)
{
    // A dead owner neither heals nor dies again.
    if (_health <= 0) return;

    // Saturating keeps a huge hit from wrapping around into a large positive health.
    _health = engine::Mathf::SaturatingAdd(_health, delta);
    OnHealthChanged.Raise();

    if (delta < 0)
    {
        // Only damage restarts the quiet time that leads to boosted regeneration; healing leaves
        // it running.
        _timeAfterDamage = 0.0f;
        Blink();
    }

    // Read after the event, so a maximum changed by a listener already counts. With 90 health, a
    // maximum of 100 and a heal of 25, listeners see 115 and the clamp then leaves 100.
    const double maximum = ShownMaximum();
    if (static_cast<double>(_health) >= maximum) _health = engine::Mathf::ClampToInt(maximum);
    // Checked after the clamp, so a maximum of 0 or below still ends the life with its death; the flag keeps
    // a change made from inside a handler of this change from raising it a second time.
    if (_health <= 0 && !_deathRaised)
    {
        _deathRaised = true;
        OnDeath.Raise(playerAttack);
    }

    if (engine::Slider* slider = HealthSlider()) slider->SetValue(static_cast<float>(_health));
    // The division drops the remainder: with a maximum of 100 the limit is 33, so 34 is still
    // green and 33 is red.
    if (engine::Image* filler = HealthBarFiller())
        filler->SetColor(maxHealth / 3 < _health ? HEALTHY_COLOR : LOW_COLOR);
}

// Clearing the flag lets the next life raise its own OnDeath. Neither event is raised here, so
// listeners do not hear of a refill.
void HealthHandler::ResetHealth()
{
    _health = maxHealth;
    _deathRaised = false;
    if (engine::Slider* slider = HealthSlider()) slider->SetValue(static_cast<float>(_health));
}

void HealthHandler::SetMaxHealth(int health)
{
    maxHealth = health;
    if (engine::Slider* slider = HealthSlider()) slider->SetMaxValue(static_cast<float>(health));
}

void HealthHandler::IncreaseMaxHealth(int increaser)
{
    const int raised = engine::Mathf::SaturatingAdd(maxHealth, increaser);
    // Matters for a negative increaser: 100 lowered by 30 gives 70, and a bar standing at 90 is
    // brought down to 70 before its maximum drops.
    engine::Slider* slider = HealthSlider();
    if (slider && static_cast<double>(slider->Value()) > static_cast<double>(raised))
        slider->SetValue(static_cast<float>(raised));
    maxHealth = raised;
    if (slider) slider->SetMaxValue(static_cast<float>(maxHealth));
}

void HealthHandler::UpgradeHeal(int increaser)
{
    heal = engine::Mathf::SaturatingAdd(heal, increaser);
}

void HealthHandler::ToggleHealFX(bool value)
{
    if (engine::GameObject* fx = healFX.Get()) fx->SetActive(value);
}

void HealthHandler::ShowFXOneTime()
{
    StartRoutine(FXRoutine());
}

engine::Routine HealthHandler::FXRoutine()
{
    if (engine::GameObject* fx = healFX.Get()) fx->SetActive(true);
    co_yield engine::WaitSeconds{FX_DURATION};
    // The handle is read again, because the effect may have been destroyed during the wait.
    if (engine::GameObject* fx = healFX.Get()) fx->SetActive(false);
}

void HealthHandler::Start()
{
    Init();
}

void HealthHandler::Init()
{
    // The first regeneration tick waits a full delay instead of coming on the first frame.
    _healCooldown = static_cast<float>(healDelay);

    engine::RectTransform* rect = bar.Get();
    // Read before the bar is moved below; afterwards its parent would be the container, and the
    // bar would follow that instead of the owner's side.
    engine::Transform* parent = rect ? rect->GetTransform().Parent() : nullptr;
    if (rect && parent)
        rect->GetGameObject().SetName(rect->GetGameObject().Name() + " " + parent->GetGameObject().Name());

    if (engine::Slider* slider = HealthSlider())
    {
        HealthBarFiller();
        slider->SetWholeNumbers(true);
        // The range is in place before ResetHealth writes the full value into the slider.
        slider->SetMaxValue(static_cast<float>(maxHealth));
        slider->SetMinValue(0.0f);
    }
    ResetHealth();

    _followTarget = engine::Handle<engine::Transform>(parent);
    const IHealthBarCanvas* ui = Canvas();
    engine::Transform* container = ui ? ui->HPContainer() : nullptr;
    // A manager without its container leaves the bar where it was authored rather than at the root.
    if (rect && container)
    {
        engine::Transform& barTransform = rect->GetTransform();
        barTransform.SetParent(container);
        barTransform.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
        barTransform.SetLocalRotation(engine::Quaternion::Identity);
        _barMoved = true;
    }

    BlinkInit();
}

// The colours found now are the ones every later blink fades back to, so a lasting colour change
// needs a new call. In emission mode the materials are set to black first and fade back to black.
// Empty slots are skipped.
void HealthHandler::BlinkInit()
{
    _blinkMaterials.clear();
    auto record = [this](engine::Material* material)
    {
        if (!material) return;
        if (IsEmissionMode)
        {
            material->SetColor(s_emissionColor, BLACK);
            _blinkMaterials.push_back({engine::Handle<engine::Material>(material), BLACK});
        }
        else
            _blinkMaterials.push_back({engine::Handle<engine::Material>(material), BaseColorOf(*material)});
    };
    for (const engine::Handle<engine::Renderer>& mesh : blinkMeshes)
        if (engine::Renderer* renderer = mesh.Get())
            for (int slot = 0; slot < renderer->MaterialCount(); ++slot)
                record(renderer->GetMaterial(slot));
    for (const engine::Handle<engine::Material>& material : blinkMaterials)
        record(material.Get());
}

void HealthHandler::Blink()
{
    // Killing the old blink paints the recorded colours back before the new one starts, so
    // repeated hits do not pile up.
    _blinkTween.Kill();
    if (_blinkMaterials.empty()) return;
    const int property = IsEmissionMode ? s_emissionColor : s_baseColor;
    // The tween holds a handle instead of the bare pointer, so a callback that comes after the
    // handler is gone does nothing.
    engine::Handle<HealthHandler> self(this);
    auto paint = [self, property](float value)
    {
        HealthHandler* handler = self.Get();
        if (!handler) return;
        // The value runs from 1 to 0: 1 is the full flash colour, 0.5 lies halfway to the recorded
        // colour and 0 is the recorded colour itself.
        const float t = engine::Mathf::Clamp01(value);
        for (const BlinkColorData& data : handler->_blinkMaterials)
            if (engine::Material* material = data.Material.Get())
                material->SetColor(property, engine::Color::Lerp(data.OriginalColor, handler->blinkColor, t));
    };
    // A blink cut short (a pooled owner going back, a new hit) leaves the materials as they were, not
    // part-way to the flash colour.
    _blinkTween = engine::TweenManager::Of(GetWorld())
                      .Value(1.0f, 0.0f, BLINK_DURATION, [paint](const float& value) { paint(value); })
                      .SetTarget(engine::TweenTarget(this))
                      .OnKill([paint] { paint(0.0f); });
}

void HealthHandler::Update()
{
    const float deltaTime = FrameTime();
    if (updateMode == UpdateMode::EveryFrame) MoveBar(deltaTime);
    // Visibility is settled before regeneration, so a tick that fills health hides the bar on the
    // next frame.
    UpdateBarVisibility();
    Regenerate(deltaTime);
}

void HealthHandler::LateUpdate()
{
    if (updateMode == UpdateMode::AfterFrame) MoveBar(FrameTime());
}

void HealthHandler::FixedUpdate()
{
    if (updateMode == UpdateMode::PhysicsStep) MoveBar(FrameTime());
}

const IHealthBarCanvas* HealthHandler::Canvas() const
{
    // The game scene's one interface manager; none outside it.
    return engine::SingleInstances::Of(GetWorld()).Get<IHealthBarCanvas>();
}

void HealthHandler::MoveBar(float deltaTime)
{
    const IHealthBarCanvas* ui = Canvas();
    engine::Transform* target = _followTarget.Get();
    engine::RectTransform* rect = bar.Get();
    if (!ui || !target || !rect) return;
    const engine::Vector2 goal = ui->WorldToCanvasPosition(target->Position()) + followOffset;
    // Each step covers a share of the remaining gap: a frame of 0.02 s moves the bar a tenth of
    // the way, and from 0.2 s on the clamp puts it right on the goal.
    if (smoothMovement)
        rect->SetAnchoredPosition(engine::Vector2::Lerp(rect->AnchoredPosition(), goal,
                                                        engine::Mathf::Clamp01(deltaTime * SMOOTH_SPEED)));
    else
        rect->SetAnchoredPosition(goal);
}

void HealthHandler::UpdateBarVisibility()
{
    engine::Slider* slider = HealthSlider();
    if (!slider || !_followTarget.Get()) return;
    bool visible = false;
    if (_health > 0)
        visible = static_cast<double>(_health) < static_cast<double>(slider->MaxValue()) || visibleWhenFull;
    slider->GetGameObject().SetActive(visible);
}

// With heal 10, a boost of 5 and 15 s of quiet time, a tick restores 10 until 15 s have passed
// since the last damage and 50 from then on. A healDelay of 0 ticks on every frame. The quiet time
// stops counting once it reaches the boost time.
void HealthHandler::Regenerate(float deltaTime)
{
    if (heal <= 0) return;
    _healCooldown -= deltaTime;
    if (_timeAfterDamage < healBoostTime) _timeAfterDamage += deltaTime;
    if (_healCooldown <= 0.0f)
    {
        const int multiplier =
            _timeAfterDamage >= healBoostTime ? engine::Mathf::ClampToInt(healBoostModifier) : 1;
        ChangeHealth(engine::Mathf::SaturatingMultiply(heal, multiplier), false);
        _healCooldown = static_cast<float>(healDelay);
    }
}

void HealthHandler::OnDisable()
{
    if (engine::Slider* slider = HealthSlider()) slider->GetGameObject().SetActive(false);
}

void HealthHandler::OnDestroy()
{
    _blinkTween.Kill();
    // The bar lives under the health-bar container now, so the owner's destroy would leave it behind.
    if (!_barMoved) return;
    engine::RectTransform* rect = bar.Get();
    // A bar that stands under the owner again goes with the owner's own destroy and needs no
    // separate one.
    if (rect && !rect->GetGameObject().GetTransform().IsChildOf(GetTransform()))
        GetWorld().Destroy(&rect->GetGameObject());
}
