#pragma once

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/dialogs/BaseDialog.h"
#include "game/ui/dialogs/DialogsManager.h"
#include "game/ui/screens/BaseScreen.h"
#include "game/ui/screens/ScreenManager.h"
#include "game/ui/transitions/FadeTransition.h"
#include "game/ui/transitions/ScaleTransition.h"

#include <memory>

namespace silk::test
{

/// A screen that fades, registering itself when it starts as the game's screens do.
template <int Kind> class FadingScreen : public UI::Screens::BaseScreen
{
public:
    /// Whether it registers as the current screen.
    bool registersAsCurrent = false;
    /// Starts seen.
    int starts = 0;

    void Start() override
    {
        ++starts;
        SetTransition(std::make_shared<UI::Transitions::FadeTransition>(canvasGroup, transitionDuration));
        if (screenManager) screenManager->RegisterScreen(this, registersAsCurrent);
    }
};

/// A screen of the game screen's class name, over which closing the last stacked dialog resumes the game.
class GameScreen final : public FadingScreen<0>
{
    SILK_TYPE(GameScreen)
};

/// Any other screen.
class OtherScreen final : public FadingScreen<1>
{
    SILK_TYPE(OtherScreen)
};

/// A second screen class besides the game screen.
class ThirdScreen final : public FadingScreen<2>
{
    SILK_TYPE(ThirdScreen)
};

/// A dialog whose child "Body" pops up; each Kind is a class of its own.
template <int Kind> class PopUpDialog final : public UI::Dialogs::BaseDialog
{
    SILK_TYPE(PopUpDialog)

    /// Inits seen.
    int inits = 0;

    void Init() override
    {
        ++inits;
        engine::Transform* body = GetTransform().Find("Body");
        SetTransition(std::make_shared<UI::Transitions::ScaleTransition>(
            body ? body->GetGameObject().template GetComponent<engine::RectTransform>() : nullptr,
            animationDuration));
    }
};

} // namespace silk::test
