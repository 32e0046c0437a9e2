#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IPlayerUpgrades.h"
#include "game/ui/components/ads/AdIcon.h"
#include "game/ui/components/ads/HoleAdButton.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/hud/UpgradeButton.h"
#include "game/ui/screens/BaseScreen.h"

namespace UI::Screens
{

/// The screen of play and its HUD: the counters, the purchase buttons whose arrows say something can be
/// bought, the stick, the potions and the experience bar. The player's states read it as the screen on
/// which the stick steers. It registers itself as the current screen when it starts.
class GameScreen : public BaseScreen
{
    SILK_TYPE(GameScreen)

    /// The child lifted by safeAreaOffset.
    engine::Handle<engine::RectTransform> offset;
    /// Extra upward shift of the child when the safe area is applied.
    float safeAreaOffset = 25.0f;
    /// The settings button (its dialog wires it).
    engine::Handle<engine::Button> settingsButton;
    /// The evolution button.
    engine::Handle<engine::Button> evolutionButton;
    /// The button that opens the upgrades dialog.
    engine::Handle<Components::HUD::UpgradeButton> meatUpgradesButton;
    /// The button that opens the spider collection (its screen wires it).
    engine::Handle<Components::HUD::UpgradeButton> mutagenButtonHandler;
    /// The dialog registry.
    Dialogs::DialogsManager* dialogsManager = nullptr;
    /// The player model (its level).
    PlayerProgress::IPlayerParameters* playerModel = nullptr;
    /// The upgrades (what can be bought).
    PlayerProgress::IPlayerUpgrades* playerUpgrades = nullptr;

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
        v("MeatUpgradesButton", meatUpgradesButton);
        v("MutagenButtonHandler", mutagenButtonHandler);
        v("dialogsManager", dialogsManager);
        v("playerModel", playerModel);
        v("playerUpgrades", playerUpgrades);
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

    /// Builds its fade, registers as the current screen and wires the upgrades and evolution buttons.
    void Start() override;
    /// Follows the meat and mutagen counts.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// The base fit, then the child is lifted.
    void ApplySafeArea(const engine::Rect& safeAreRect) override;

    /// The red overlay of a heavy hit. The overlay is not part of the screen yet, so nothing shows.
    virtual void ShowDamageOverlay() {}
    /// The upgrades button's arrow follows whether an upgrade can be bought (only while this screen is
    /// current, the upgrades dialog is closed and the button is shown).
    void MeatCountChanged();
    /// The mutagen side's arrow test, then MeatCountChanged.
    void MutagenCountChanged();
    /// Stops the upgrades arrow after its cycle and opens the upgrades dialog.
    void OpenUpgradesDialog();
    /// Pauses the game and changes to the evolution screen.
    void ToEvolutionScreen();

private:
    bool IsCurrent() const;

    engine::ConnectionSet countConnections;
};

} // namespace UI::Screens
