/*
 * Extends the shared health handling with the player's upgrades, warning visuals, timed
 * invincibility and the healing potion. Damage, upgrade heals and the player's share of the group
 * heal pass through ChangeHealth, which lets the base class apply the amount and then picks the
 * bar background, overlay and glow from the resulting health. Work that outlasts a call, such as
 * the invincibility timer and the routines, holds handles and resolves them again on waking, since
 * the objects may be gone by then.
 */
#include "game/player/components/PlayerHealth.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "game/core/IGameSession.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/util/TweenExtensions.h"
#include "game/player/data/upgrades/PlayerUpgrades.h"
#include "game/ui/screens/GameScreen.h"
#include "game/world/units/IHealth.h"
#include "game/world/units/UnitsManager.h"

namespace Player::Components
{

using Parameter = ::Player::Data::Upgrades::PlayerUpgrade::Parameter;

SILK_REGISTER_COMPONENT(PlayerHealth);

void PlayerHealth::Awake()
{
    if (playerUpgrades)
        upgradeConnection = playerUpgrades->OnUpgradeLevelUp.Add(this, &PlayerHealth::HealthLevelUp);
}

void PlayerHealth::OnDestroy()
{
    // The connection and the timer are dropped before the base class tears down, so neither calls
    // into a component being destroyed.
    upgradeConnection.Disconnect();
    invincibleCall.Kill();
    HealthHandler::OnDestroy();
}

void PlayerHealth::Init()
{
    HealthHandler::Init();
    _unitsManager = UnitsManager::Of(GetWorld());
}

void PlayerHealth::HealthLevelUp(Parameter parameter, int increaseValue)
{
    if (parameter == Parameter::Regeneration)
        UpgradeHeal(increaseValue);
    else if (parameter == Parameter::Health)
    {
        // The maximum rises before the heal, because ChangeHealth derives its colour and glow
        // thresholds from it.
        IncreaseMaxHealth(increaseValue);
        ChangeHealth(increaseValue, false);
    }
}

void PlayerHealth::SetHealth(int health)
{
    // Only the value and the slider change here; the background and glow keep their state until
    // the next ChangeHealth.
    _health = health;
    if (engine::Slider* slider = HealthSlider()) slider->SetValue(static_cast<float>(health));
}

void PlayerHealth::SetInvincible()
{
    IsInvincible = true;
    // A repeated call restarts the full duration. Without the kill, the earlier timer would end
    // the new period too soon.
    invincibleCall.Kill();
    engine::Handle<PlayerHealth> self(this);
    invincibleCall = engine::TweenManager::Of(GetWorld()).DelayedCall(
        invincibleDuration,
        [self]
        {
            if (PlayerHealth* health = self.Get()) health->IsInvincible = false;
        },
        true);
}

bool PlayerHealth::GlowShowing() const
{
    const engine::Image* image = glow.Get();
    return image && image->GetGameObject().ActiveSelf();
}

void PlayerHealth::ShowGlow(bool show)
{
    engine::Image* image = glow.Get();
    if (!image) return;
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    // The low-health pulse loops without end, so it must be killed before the fade-out or both
    // would drive the same alpha. The fade starts at the current alpha to avoid a visible jump.
    tweens.KillByTarget(image);
    if (show)
    {
        Extensions::TweenExtensions::TweenAlpha(*image, 0.0f, 1.0f, 0.3f, engine::Ease::InOutSine, false, false)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    else
        Extensions::TweenExtensions::TweenAlpha(*image, image->Alpha(), 0.0f, 0.3f, engine::Ease::OutSine, true,
                                                false);
}

void PlayerHealth::ChangeHealth(int delta, bool)
{
    HealthHandler::ChangeHealth(delta, false);
    // Whole-number division: a maximum of 100 gives 33, so 34 health keeps the green background
    // and 33 turns it red and starts the glow.
    const int third = MaxHealth() / 3;
    if (engine::Image* image = background.Get())
        image->SetSprite(Health() > third ? greenBackgroundSprite : redBackgroundSprite);
    if (delta < 0 && Health() <= MaxHealth() / 2)
        if (UI::Screens::GameScreen* screen = gameScreen.Get()) screen->ShowDamageOverlay();
    // The glow is switched only when its state has to change; otherwise each hit at low health
    // would restart the pulse from zero.
    const bool showing = GlowShowing();
    if (!showing && Health() <= third)
        ShowGlow(true);
    else if (showing && Health() > third)
        ShowGlow(false);
}

void PlayerHealth::Update()
{
    HealthHandler::Update();
#if SILK_DEVELOPER_BUILD
    const engine::Input& input = GetWorld().GetInput();
    if (input.KeyboardPresent() && input.GetKeyDown(engine::KeyCode::Keypad0)) ChangeHealth(-5, false);
#endif
}

void PlayerHealth::ToggleHealFX(bool value)
{
    if (engine::GameObject* fx = streamHealFX.Get()) fx->SetActive(value);
}

engine::Routine PlayerHealth::FXRoutine()
{
    if (engine::GameObject* fx = radialHealFX.Get()) fx->SetActive(true);
    if (engine::GameObject* fx = healFX.Get()) fx->SetActive(true);
    co_yield engine::WaitSeconds{FX_DURATION};
    if (engine::GameObject* fx = radialHealFX.Get()) fx->SetActive(false);
    if (engine::GameObject* fx = healFX.Get()) fx->SetActive(false);
}

void PlayerHealth::MassiveHeal()
{
    StartRoutine(GroupHeal());
}

engine::Routine PlayerHealth::GroupHeal()
{
    if (IGameSession* game = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        game->ChangeHealPotionsCount(-1);
    // Targets are fixed when the potion is drunk: spiders that come into range during the
    // half-second wait are not healed. Handles are stored because a spider may be destroyed in
    // that time.
    std::vector<engine::Handle<HealthHandler>> spiders;
    if (UnitsManager* units = _unitsManager.Get())
        for (IHealth* spider : units->FindAllSpidersInRadius(healRadius))
            if (spider->HealthHandler()) spiders.emplace_back(spider->HealthHandler());
    ShowFXOneTime();
    if (Sounds::AudioManager* audio = Sounds::AudioManager::Instance())
        audio->PlayFxSound(Sounds::SoundDataObject::SoundFxType::PotionDrink, GetTransform().Position());
    co_yield engine::WaitSeconds{0.5};
    ChangeHealth(MaxHealth() - Health(), false);
    for (const engine::Handle<HealthHandler>& handle : spiders)
        if (HealthHandler* health = handle.Get())
        {
            // The missing amount is computed after the wait, so damage taken meanwhile is healed
            // too: 40 of 100 gives a heal of 60.
            health->ChangeHealth(health->MaxHealth() - health->Health(), false);
            health->ShowFXOneTime();
        }
}

} // namespace Player::Components
