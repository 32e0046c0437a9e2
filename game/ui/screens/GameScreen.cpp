#include "game/ui/screens/GameScreen.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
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
}

} // namespace UI::Screens
