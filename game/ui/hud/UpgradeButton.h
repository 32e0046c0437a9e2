#pragma once

#include "engine/event/Connection.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/world/army/ArmyController.h"

#include <functional>
#include <string>

namespace UI::Components::HUD
{

/// A HUD button that opens a purchase panel; a bouncing arrow over it says something can be bought.
class UpgradeButton : public engine::Component
{
    SILK_TYPE(UpgradeButton)

    /// The button.
    engine::Handle<engine::Button> button;
    /// The bouncing arrow.
    engine::Handle<engine::RectTransform> arrow;

    template <class V> void Fields(V& v)
    {
        v("button", button);
        v("arrow", arrow);
    }

    /// Asks a bounce to stop at the end of its current cycle.
    bool BounceChecker = false;
    /// Whether the button's own object is switched on.
    bool IsActive() const;
    /// Whether a bounce runs.
    bool IsBouncing() const { return bouncing; }

    /// Records the arrow's resting place.
    void Start() override;
    /// A stored bounce goes on when the button is switched on again.
    void OnEnable() override;
    /// Removes every tap listener.
    void OnDestroy() override;
    /// Adds a tap action.
    virtual void AddListener(std::function<void()> action);
    /// Hides the button, or shows it with a scale-in (and a bounce after it with withAnimation).
    virtual void ToggleVisibility(bool value, bool withAnimation);
    /// Starts the arrow's bounce unless one runs or the button is off.
    virtual void Bounce();
    /// Stops the bounce and puts the arrow away.
    virtual void ResetBounce();

private:
    engine::Routine BounceRoutine();

    engine::RoutineHandle bounceHandle;
    bool bouncing = false;
    engine::Vector2 arrowStartPoint;
};

/// The upgrades button: its background changes while it bounces.
class PlayerUpgradeButton : public UpgradeButton
{
    SILK_TYPE(PlayerUpgradeButton)

    /// The background image.
    engine::Handle<engine::Image> background;
    /// The idle sprite.
    std::string backgroundSprite;
    /// The sprite while bouncing.
    std::string upgradeBackgroundSprite;

    template <class V> void Fields(V& v)
    {
        UpgradeButton::Fields(v);
        v("background", background);
        v("backgroundSprite", backgroundSprite);
        v("upgradeBackgroundSprite", upgradeBackgroundSprite);
    }

    /// The bouncing background, then the bounce.
    void Bounce() override;
    /// The idle background, then the reset.
    void ResetBounce() override;
};

/// The spider collection button: a "new" badge tells that some kind can be unlocked now; the first tap
/// clears it.
class ArachnariumButton : public UpgradeButton
{
    SILK_TYPE(ArachnariumButton)

    /// The "new" badge.
    engine::Handle<engine::GameObject> newObject;
    /// The player's model (its level-ups).
    PlayerProgress::IPlayerParameters* playerModel = nullptr;
    /// The army's breeds.
    ::ArmyController* armyController = nullptr;

    template <class V> void Fields(V& v)
    {
        UpgradeButton::Fields(v);
        v("newObject", newObject);
        v("playerModel", playerModel);
        v("armyController", armyController);
    }

    /// Whether the badge shows.
    bool BadgeShown() const;

    /// The base start, then follows the player's level-ups.
    void Start() override;
    /// Leaves the level-ups, then the base.
    void OnDestroy() override;
    /// The tap action, and a second one that clears the badge.
    void AddListener(std::function<void()> action) override;
    /// The base, then the badge test.
    void ToggleVisibility(bool value, bool withAnimation) override;
    /// Shows the badge when a locked kind's unlock level is reached; never clears it.
    void CheckNewSpiders();

private:
    engine::ScopedConnection levelUpConnection;
};

} // namespace UI::Components::HUD
