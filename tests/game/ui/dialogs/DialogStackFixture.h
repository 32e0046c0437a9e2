#pragma once

#include "engine/scene/ComponentRegistry.h"
#include "game/core/EventsManager.h"
#include "tests/game/ui/screens/TestPanels.h"
#include "tests/game/ui/transitions/PanelFixture.h"

#include <string>

namespace silk::test
{

/// The two registries and the event hub over a paused world with a game screen (current), another screen,
/// two stackable dialog classes (A, B) and a non-stackable one (N), all started and registered. Pause
/// requests through the hub are written to `pauses`: P for a pause, R for a resume.
class DialogStackFixture : public PanelFixture
{
protected:
    /// Seconds of every transition here.
    static constexpr float D = 0.3f;

    using DialogA = PopUpDialog<0>;
    using DialogB = PopUpDialog<1>;
    using DialogN = PopUpDialog<2>;

    DialogStackFixture()
    {
        dialogs.eventsManager = &hub;
        dialogs.screenManager = &screens;
        pauseConnection = hub.OnPauseGame.Add([this](bool pause) { pauses += pause ? 'P' : 'R'; });
        screensRoot = Panel("Screens");
        dialogsRoot = Panel("Dialogs");
        game = MakeScreen<GameScreen>("GameScreen", true);
        other = MakeScreen<OtherScreen>("OtherScreen", false);
        a = MakeDialog<DialogA>("A", true);
        b = MakeDialog<DialogB>("B", true);
        n = MakeDialog<DialogN>("N", false);
        tw.Frame();
    }

    template <class T> T* MakeScreen(const std::string& name, bool current)
    {
        engine::GameObject& object = Panel(name, &screensRoot->GetGameObject())->GetGameObject();
        engine::CanvasGroup* group = object.AddComponent<engine::CanvasGroup>();
        T* screen = object.AddComponent<T>();
        screen->canvasGroup = group;
        screen->transitionDuration = D;
        screen->screenManager = &screens;
        screen->registersAsCurrent = current;
        return screen;
    }

    template <class T> T* MakeDialog(const std::string& name, bool stackable)
    {
        engine::GameObject& object = Panel(name, &dialogsRoot->GetGameObject())->GetGameObject();
        Element("Body", &object, {600.0f, 400.0f});
        T* dialog = object.AddComponent<T>();
        dialog->Stackable = stackable;
        dialog->animationDuration = D;
        dialog->dialogsManager = &dialogs;
        return dialog;
    }

    /// Lets every running transition finish.
    void Settle() { tw.AdvanceReal(3 * D); }

    EventsManager hub;
    UI::Screens::ScreenManager screens;
    UI::Dialogs::DialogsManager dialogs;
    engine::ScopedConnection pauseConnection;
    std::string pauses;
    engine::RectTransform* screensRoot = nullptr;
    engine::RectTransform* dialogsRoot = nullptr;
    GameScreen* game = nullptr;
    OtherScreen* other = nullptr;
    DialogA* a = nullptr;
    DialogB* b = nullptr;
    DialogN* n = nullptr;
};

} // namespace silk::test
