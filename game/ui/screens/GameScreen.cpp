/*
 * Wires the HUD buttons to dialogs and other screens, and keeps the arrows on the two purchase
 * buttons in step with the meat and mutagen counts. Start registers the screen and adds the button
 * listeners, while the count subscriptions live between OnEnable and OnDisable. A tap that opens
 * another screen pauses the game session only after the change took effect; the panel that closes
 * back to this screen resumes it. The egg-laying button appears by two paths: a routine that waits
 * for the game's set-up, and the queue model's show event.
 */
#include "game/ui/screens/GameScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/core/IGameSession.h"
#include "game/core/ovipositor/IOvipositorScreen.h"
#include "game/core/ovipositor/OvipositorModel.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/dialogs/SettingsDialog.h"
#include "game/ui/dialogs/UpgradesDialog.h"
#include "game/ui/screens/EvolutionScreen.h"
#include "game/ui/screens/arachnarium/ArachnariumScreen.h"
#include "game/ui/hud/UpgradeButton.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/ui/transitions/FadeTransition.h"
#include "game/world/army/ArmyController.h"

#include <memory>

namespace UI::Screens
{

SILK_REGISTER_COMPONENT(GameScreen);

namespace
{
/// Seconds of the egg-laying button's scale-in.
constexpr float SHOW_BUTTON_DURATION = 0.3f;
} // namespace

void GameScreen::Start()
{
    SetTransition(std::make_shared<Transitions::FadeTransition>(canvasGroup, transitionDuration));
    if (screenManager) screenManager->RegisterScreen(this, true);
    if (Components::HUD::UpgradeButton* b = MeatUpgradesButton())
        b->AddListener([this] { OpenUpgradesDialog(); });
    if (engine::Button* b = evolutionButton.Get()) b->AddListener(this, [this] { ToEvolutionScreen(); });
    if (ovipositorModel) showButtonConnection = ovipositorModel->OnShowButton.Add(this, [this] { ShowButton(); });
    if (Components::HUD::OvipositorButton* b = ovipositorButton.Get()) b->AddListener([this] { OpenOvipositor(); });
    if (Components::HUD::UpgradeButton* b = MutagenButtonHandler()) b->AddListener([this] { OpenArachnarium(); });
    if (engine::Button* b = settingsButton.Get()) b->AddListener(this, [this] { OpenSettings(); });
    StartRoutine(ShowOvipositorButtonWhenReady());
}

// Checks once per frame, looking the session up afresh each time because it may not exist yet.
// Leaving the loop guarantees a non-null, initialized ovipositorModel, which the line after it
// relies on.
engine::Routine GameScreen::ShowOvipositorButtonWhenReady()
{
    while (true)
    {
        const IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
        if (session && session->Initialized() && ovipositorModel && ovipositorModel->Initialized) break;
        co_yield engine::WaitNextFrame{};
    }
    if (Components::HUD::OvipositorButton* b = ovipositorButton.Get())
        b->GetGameObject().SetActive(ovipositorModel->IsOvipositorActive);
}

// Runs on the model's show-button event and does nothing when the button is gone.
void GameScreen::ShowButton()
{
    Components::HUD::OvipositorButton* b = ovipositorButton.Get();
    if (!b) return;
    b->GetGameObject().SetActive(true);
    engine::Transform& t = b->GetTransform();
    // The scale starts from zero so the tween has something to grow from. With the quadratic
    // ease-in the button is at a quarter of its size after 0.15 of the 0.3 seconds, so most of the
    // growth comes late.
    t.SetLocalScale(engine::Vector3(0, 0, 0));
    engine::TweenManager::Of(GetWorld()).Scale(t, 1.0f, SHOW_BUTTON_DURATION).SetEase(engine::Ease::InQuad);
}

void GameScreen::PauseGame()
{
    if (IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        session->PauseGame(true);
}

// For openings that report no result: it compares the current screen after the call. This works at
// once because ScreenManager makes the new screen current before showing it, not when its
// transition ends.
void GameScreen::PauseIfLeft()
{
    // A change refused during a transition leaves the game screen current and the game running.
    if (!screenManager || screenManager->CurrentScreen() == this) return;
    PauseGame();
}

void GameScreen::OpenOvipositor()
{
    if (auto* screen = engine::SingleInstances::Of(GetWorld()).Get<Nest::Ovipositor::IOvipositorScreen>())
        screen->Open();
    PauseIfLeft();
}

// The arrow is told to stop before the change is tried; the pause depends on the change. A null
// result covers a refusal and also a collection screen that has not registered yet.
void GameScreen::OpenArachnarium()
{
    if (Components::HUD::UpgradeButton* b = MutagenButtonHandler()) b->BounceChecker = true;
    if (!screenManager || !screenManager->ChangeScreen<Arachnarium::ArachnariumScreen>()) return;
    PauseGame();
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
    PauseGame();
}

// Subscriptions are made on each enable and dropped on each disable, so switching the panel on
// again does not double the handlers. Without a session nothing is followed until the next enable.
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
    // Made in Start rather than OnEnable, so this connection outlasts a disable and is cut here.
    showButtonConnection = {};
    if (engine::Button* b = settingsButton.Get()) b->RemoveAllListeners();
    if (engine::Button* b = evolutionButton.Get()) b->RemoveAllListeners();
}

// The lift is added to the position read after the base fit, so the order matters: a child at y =
// -40 ends at -15 with the default offset of 25.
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

// Tests the class of the current screen, not its identity with this object. A null current screen
// gives false.
bool GameScreen::IsCurrent() const
{
    return screenManager && dynamic_cast<GameScreen*>(screenManager->CurrentScreen()) != nullptr;
}

void GameScreen::MeatCountChanged()
{
    if (!IsCurrent()) return;
    // While the upgrades dialog is open the arrow is left as it is.
    if (dialogsManager)
        if (Dialogs::UpgradesDialog* upgrades = dialogsManager->GetDialog<Dialogs::UpgradesDialog>())
            if (upgrades->GetGameObject().ActiveSelf()) return;
    Components::HUD::UpgradeButton* button = MeatUpgradesButton();
    if (!button || !button->IsActive()) return;
    const IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    // A missing session, upgrades or player model counts as nothing to buy, which sends the button
    // down the stopping branch.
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

// Asks the army whether the mutagen now held is enough for some spider's upgrade and starts or
// stops the collection button's arrow accordingly.
void GameScreen::MutagenCountChanged()
{
    if (!IsCurrent()) return;
    const IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>();
    if (Components::HUD::UpgradeButton* button = MutagenButtonHandler(); button && session && armyController)
    {
        if (armyController->IsAnySpiderAvailableForUpgrade(session->Mutagen()))
        {
            button->BounceChecker = false;
            button->Bounce();
        }
        else
            button->BounceChecker = true;
    }
    // The upgrades test takes both meat and mutagen, so a change of mutagen can alter that arrow
    // too.
    MeatCountChanged();
}

void GameScreen::OpenUpgradesDialog()
{
    if (Components::HUD::UpgradeButton* b = MeatUpgradesButton()) b->BounceChecker = true;
    if (dialogsManager) dialogsManager->OpenDialog<Dialogs::UpgradesDialog>();
}

} // namespace UI::Screens
