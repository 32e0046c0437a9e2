#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "game/ui/components/DamageOverlay.h"
#include "game/ui/components/ads/AdIcon.h"
#include "game/ui/components/ads/HoleAdButton.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/hud/OvipositorButton.h"
#include "game/ui/hud/UpgradeButton.h"
#include "game/ui/screens/BaseScreen.h"
#include "game/world/army/ArmyController.h"

namespace UI::Screens
{

/// The screen of play and its HUD: the counters, the purchase buttons whose arrows say something can be
/// bought, the stick, the potions and the experience bar. The player's states read it as the screen on
/// which the stick steers. It registers itself as the current screen when it starts.
class GameScreen : public BaseScreen
{
    SILK_TYPE(GameScreen)

    /// Seconds of the hit flash.
    static constexpr float DAMAGE_FLASH_SECONDS = 0.3f;

    /// The child lifted by safeAreaOffset.
    engine::Handle<engine::RectTransform> offset;
    /// Extra upward shift of the child when the safe area is applied.
    float safeAreaOffset = 25.0f;
    /// The settings button.
    engine::Handle<engine::Button> settingsButton;
    /// The evolution button.
    engine::Handle<engine::Button> evolutionButton;
    /// The button that opens the upgrades dialog.
    engine::Handle<Components::HUD::UpgradeButton> meatUpgradesButton;
    /// The button that opens the spider collection (its screen wires it).
    engine::Handle<Components::HUD::UpgradeButton> mutagenButtonHandler;
    /// The flash of a hit.
    engine::Handle<UI::DamageOverlay> damageOverlay;
    /// The dialog registry.
    Dialogs::DialogsManager* dialogsManager = nullptr;
    /// The player model (its level).
    PlayerProgress::IPlayerParameters* playerModel = nullptr;
    /// The upgrades (what can be bought).
    PlayerProgress::IPlayerUpgrades* playerUpgrades = nullptr;
    /// The egg-laying button.
    engine::Handle<Components::HUD::OvipositorButton> ovipositorButton;
    /// The army's breeds (what the collection button's arrow follows).
    ArmyController* armyController = nullptr;
    /// The egg-laying queue (whether the ovipositor is bought, its show-button event).
    Nest::Ovipositor::OvipositorModel* ovipositorModel = nullptr;

    /// The timed ad offer.
    engine::Handle<Components::AdComponents::AdIcon> adIcon;
    /// The hole's ad button.
    engine::Handle<Components::AdComponents::HoleAdButton> holeAdButton;

    template <class V> void Fields(V& v)
    {
        BaseScreen::Fields(v);
        v("offset", offset);
        v("safeAreaOffset", safeAreaOffset);
        v("settingsButton", settingsButton);
        v("evolutionButton", evolutionButton);
        v("damageOverlay", damageOverlay);
        v("MeatUpgradesButton", meatUpgradesButton);
        v("MutagenButtonHandler", mutagenButtonHandler);
        v("dialogsManager", dialogsManager);
        v("playerModel", playerModel);
        v("playerUpgrades", playerUpgrades);
        v("ovipositorButton", ovipositorButton);
        v("armyController", armyController);
        v("ovipositorModel", ovipositorModel);
        v("AdIcon", adIcon);
        v("HoleAdButton", holeAdButton);
    }

    /// The timed ad offer, or null.
    Components::AdComponents::AdIcon* AdIcon() const { return adIcon.Get(); }
    /// The hole's ad button, or null.
    Components::AdComponents::HoleAdButton* HoleAdButton() const { return holeAdButton.Get(); }

    /// The upgrades button, or null.
    Components::HUD::UpgradeButton* MeatUpgradesButton() const { return meatUpgradesButton.Get(); }
    /// The collection button, or null.
    Components::HUD::UpgradeButton* MutagenButtonHandler() const { return mutagenButtonHandler.Get(); }

    /// Builds its fade, registers as the current screen and wires the settings, upgrades and evolution
    /// buttons.
    void Start() override;
    /// Follows the meat and mutagen counts.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The base fit, then the child is lifted.
    void ApplySafeArea(const engine::Rect& safeAreRect) override;

    /// The flash of a hit (the player's health calls it when hurt).
    virtual void ShowDamageOverlay();
    /// Opens the settings dialog.
    void OpenSettings();
    /// The upgrades button's arrow follows whether an upgrade can be bought (only while this screen is
    /// current, the upgrades dialog is closed and the button is shown).
    void MeatCountChanged();
    /// The mutagen side's arrow test, then MeatCountChanged.
    void MutagenCountChanged();
    /// Stops the upgrades arrow after its cycle and opens the upgrades dialog.
    void OpenUpgradesDialog();
    /// Pauses the game and changes to the evolution screen.
    void ToEvolutionScreen();
    /// Pauses the game and opens the egg-laying screen.
    void OpenOvipositor();
    /// Stops the collection button's arrow after its cycle, pauses the game and opens the spider collection.
    void OpenArachnarium();
    /// Reveals the egg-laying button with a scale-in.
    void ShowButton();

private:
    bool IsCurrent() const;
    /// Shows the egg-laying button once the game and the queue are set up, when the ovipositor is bought.
    engine::Routine ShowOvipositorButtonWhenReady();
    /// Pauses the game session.
    void PauseGame();
    /// Pauses the game when the opening of another screen took effect.
    void PauseIfLeft();

    engine::ConnectionSet countConnections;
    engine::ScopedConnection showButtonConnection;
};

} // namespace UI::Screens
