#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/player/data/upgrades/PlayerUpgrade.h"
#include "game/world/units/HealthHandler.h"

#include <string>

class UnitsManager;
namespace UI::Screens
{
class GameScreen;
}
namespace Player::Data::Upgrades
{
class PlayerUpgrades;
}

namespace Player::Components
{

/// The player's health: it follows the health and regeneration upgrades, colours its bar by what is left,
/// shows the low-health glow and the damage overlay, is invincible for a while after a paid revive and
/// runs the heal potion's group heal.
class PlayerHealth : public HealthHandler
{
    SILK_TYPE(PlayerHealth)

    /// Shown while a heal zone heals the player.
    engine::Handle<engine::GameObject> streamHealFX;
    /// The bar's background.
    engine::Handle<engine::Image> background;
    /// The red screen-edge glow.
    engine::Handle<engine::Image> glow;
    /// Background above a third of the maximum.
    std::string greenBackgroundSprite;
    /// Background at a third of the maximum or below.
    std::string redBackgroundSprite;
    /// The upgrades.
    ::Player::Data::Upgrades::PlayerUpgrades* playerUpgrades = nullptr;
    /// Seconds of invincibility after a paid revive.
    float invincibleDuration = 5.0f;
    /// The game screen (its damage overlay).
    engine::Handle<UI::Screens::GameScreen> gameScreen;
    /// Reach of the group heal.
    float healRadius = 8.0f;
    /// The group heal's ring effect.
    engine::Handle<engine::GameObject> radialHealFX;

    template <class V> void Fields(V& v)
    {
        HealthHandler::Fields(v);
        v("streamHealFX", streamHealFX);
        v("background", background);
        v("glow", glow);
        v("greenBackgroundSprite", greenBackgroundSprite);
        v("redBackgroundSprite", redBackgroundSprite);
        v("playerUpgrades", playerUpgrades);
        v("invincibleDuration", invincibleDuration);
        v("gameScreen", gameScreen);
        v("healRadius", healRadius);
        v("radialHealFX", radialHealFX);
        v("IsInvincible", IsInvincible);
    }

    /// Damage is ignored while set.
    bool IsInvincible = false;

    /// Handler of bought upgrades: regeneration raises the heal amount, health the maximum (and heals by
    /// the increase).
    void HealthLevelUp(::Player::Data::Upgrades::PlayerUpgrade::Parameter parameter, int increaseValue);
    /// Sets health and bar without events or death test.
    void SetHealth(int health);
    /// Invincible for invincibleDuration seconds of real time.
    void SetInvincible();
    /// The heal potion's group heal.
    void MassiveHeal();
    /// Whether the glow shows.
    bool GlowShowing() const;

    void ChangeHealth(int delta, bool playerAttack) override;
    void ToggleHealFX(bool value) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    engine::Routine FXRoutine() override;
    void Init() override;

private:
    engine::Routine GroupHeal();
    void ShowGlow(bool show);

    engine::Handle<UnitsManager> _unitsManager;
    engine::ScopedConnection upgradeConnection;
    engine::TweenHandle invincibleCall;
};

} // namespace Player::Components
