/*
 * Gives a panel its gate transition and points its three closing buttons at one path back to the
 * game screen. That path changes the screen first and resumes the session only if the change was
 * accepted.
 */
#include "game/ui/screens/GateScreen.h"

#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"
#include "game/core/IGameSession.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/ui/transitions/GateTransition.h"

#include <memory>

namespace UI::Screens
{

void GateScreen::GateStart()
{
    SetTransition(std::make_shared<Transitions::GateTransition>(canvasGroup, background, topPart, bottomPart,
                                                                 transitionDuration));
    for (engine::Button* b : {closeButton.Get(), backButton.Get(), backgroundButton.Get()})
        if (b) b->AddListener(this, [this] { ToGameScreen(); });
}

void GateScreen::ToGameScreen()
{
    // A change refused while a transition runs leaves the screen open, so the game stays paused behind it.
    if (screenManager && !screenManager->ChangeScreen<GameScreen>()) return;
    // Also reached when there is no screen manager, so the game is resumed even then.
    if (IGameSession* session = engine::SingleInstances::Of(GetWorld()).Get<IGameSession>())
        session->PauseGame(false);
}

// The listeners capture this screen's raw pointer, so they are removed before it goes.
void GateScreen::OnDestroy()
{
    for (engine::Button* b : {closeButton.Get(), backButton.Get(), backgroundButton.Get()})
        if (b) b->RemoveAllListeners();
}

} // namespace UI::Screens
