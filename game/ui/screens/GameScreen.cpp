#include "game/ui/screens/GameScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IGameSession.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/SettingsDialog.h"
#include "game/ui/dialogs/UpgradesDialog.h"
#include "game/ui/screens/EvolutionScreen.h"
#include "game/ui/hud/UpgradeButton.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/ui/transitions/FadeTransition.h"

#include <memory>

namespace UI::Screens
{

SILK_REGISTER_COMPONENT(GameScreen);

void GameScreen::Start()
{
    SetTransition(std::make_shared<Transitions::FadeTransition>(canvasGroup, transitionDuration));
    if (screenManager) screenManager->RegisterScreen(this, true);
    if (Components::HUD::UpgradeButton* b = MeatUpgradesButton())
        b->AddListener([this] { OpenUpgradesDialog(); });
    if (engine::Button* b = evolutionButton.Get()) b->AddListener(this, [this] { ToEvolutionScreen(); });
    if (engine::Button* b = settingsButton.Get()) b->AddListener(this, [this] { OpenSettings(); });
}

void GameScreen::OpenSettings()
{
    if (dialogsManager) dialogsManager->OpenDialog<Dialogs::SettingsDialog>();
}

void GameScreen::ShowDamageOverlay()
{
    if (UI::DamageOverlay* overlay = damageOverlay.Get()) overlay->Impact(DAMAGE_FLASH_SECONDS, true);
}

void GameScreen::ToEvolutionScreen()
{
    // The game pauses only when the screen opens (a change refused during a transition leaves it running).
    if (!screenManager || !screenManager->ChangeScreen<EvolutionScreen::EvolutionScreen>()) return;
    if (IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        session->PauseGame(true);
}

void GameScreen::OnEnable()
{
    IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    if (!session) return;
    countConnections.Add(session->MeatCountChanged().Add(this, &GameScreen::MeatCountChanged));
    countConnections.Add(session->MutagenCountChanged().Add(this, &GameScreen::MutagenCountChanged));
}

void GameScreen::OnDisable()
{
    countConnections.DisconnectAll();
}

void GameScreen::OnDestroy()
{
    countConnections.DisconnectAll();
    if (engine::Button* b = settingsButton.Get()) b->RemoveAllListeners();
    if (engine::Button* b = evolutionButton.Get()) b->RemoveAllListeners();
}

void GameScreen::ApplySafeArea(const engine::Rect& safeAreRect)
{
    BaseScreen::ApplySafeArea(safeAreRect);
    if (engine::RectTransform* child = offset.Get())
    {
        engine::Vector2 at = child->AnchoredPosition();
        at.y += safeAreaOffset;
        child->SetAnchoredPosition(at);
    }
}

bool GameScreen::IsCurrent() const
{
    return screenManager && dynamic_cast<GameScreen*>(screenManager->CurrentScreen()) != nullptr;
}

void GameScreen::MeatCountChanged()
{
    if (!IsCurrent()) return;
    if (dialogsManager)
        if (Dialogs::UpgradesDialog* upgrades = dialogsManager->GetDialog<Dialogs::UpgradesDialog>())
            if (upgrades->GetGameObject().ActiveSelf()) return;
    Components::HUD::UpgradeButton* button = MeatUpgradesButton();
    if (!button || !button->IsActive()) return;
    const IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    const bool any =
        session && playerUpgrades && playerModel &&
        playerUpgrades->IsAnyAvailableUpgrade(playerModel->Level(), session->Meat(), session->Mutagen());
    if (any)
    {
        button->BounceChecker = false;
        button->Bounce();
    }
    else
        button->BounceChecker = true;
}

void GameScreen::MutagenCountChanged()
{
    if (!IsCurrent()) return;
    // The collection button's own arrow follows the affordable breeds once the army's breeds are on the
    // screen; the upgrades button's test runs either way.
    MeatCountChanged();
}

void GameScreen::OpenUpgradesDialog()
{
    if (Components::HUD::UpgradeButton* b = MeatUpgradesButton()) b->BounceChecker = true;
    if (dialogsManager) dialogsManager->OpenDialog<Dialogs::UpgradesDialog>();
}

} // namespace UI::Screens
