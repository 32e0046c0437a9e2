#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "game/ui/dialogs/BaseDialog.h"

#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class EventsManager;

namespace UI::Screens
{
class ScreenManager;
}

namespace UI::Dialogs
{

/// The dialog registry: one dialog per class, opened and closed here, and the stack of the open stackable
/// dialogs. The first stackable dialog opened on an empty stack pauses the game through the event hub; when
/// the last one leaves, the game resumes only if the game screen is current (other screens resume it
/// themselves when they return to the game). Being a settings asset it outlives scene reloads, so it keeps
/// weak handles: a dialog whose object is gone reads as none and leaves the stack.
class DialogsManager : public engine::SettingsAsset
{
    SILK_TYPE(DialogsManager)

    /// The class name of the screen over which closing the last stacked dialog resumes the game.
    static constexpr const char* GAME_SCREEN_TYPE = "GameScreen";

    /// The event hub, for the pause requests.
    EventsManager* eventsManager = nullptr;
    /// The screen registry, to tell whether the game screen is current.
    Screens::ScreenManager* screenManager = nullptr;

    /// Raised with an opened dialog once its show is over.
    engine::Event<BaseDialog*> OnOpenDialog;
    /// Raised with a dialog at the moment CloseDialog is called (before it has hidden).
    engine::Event<BaseDialog*> OnCloseDialog;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("eventsManager", eventsManager);
        v("screenManager", screenManager);
    }

    /// Adds the dialog under its class and switches its panel off, unless a live dialog of that class is
    /// registered already (then nothing happens).
    void RegisterDialog(BaseDialog* dialog);

    /// Opens the dialog of class T: a stackable one is pushed on the stack (pausing the game when the stack
    /// was empty; a dialog already on it is pushed again) and drawn over its siblings; then it is shown, and
    /// OnOpenDialog follows once the show is over. Null when T has no dialog.
    template <class T> T* OpenDialog() { return dynamic_cast<T*>(Open(Find(typeid(T)))); }
    /// Hides a dialog whose class is registered (its own Hide, with onClose) and raises OnCloseDialog at
    /// once.
    void CloseDialog(BaseDialog* dialog, Action onClose = nullptr);
    /// CloseDialog for the dialog of class T.
    template <class T> void CloseDialog(Action onClose = nullptr)
    {
        CloseDialog(Find(typeid(T)), std::move(onClose));
    }
    /// The dialog of class T, or null; it is neither shown nor pushed.
    template <class T> T* GetDialog() const { return dynamic_cast<T*>(Find(typeid(T))); }
    /// The registered dialog of a run-time class, or null.
    BaseDialog* Find(const std::type_info& type) const;
    /// Empties the stack and the registry without raising anything.
    void ClearDialogs();

    /// Takes a hidden dialog off the stack (subscribed to its OnClose by every open, and removing one such
    /// subscription each time); resumes the game when the stack is then empty over the game screen.
    void OnClose(BaseDialog* dialog);

    /// The open stackable dialogs, oldest first (gone ones left out).
    std::vector<BaseDialog*> Stack() const;

private:
    BaseDialog* Open(BaseDialog* dialog);
    void PruneStack();
    bool GameScreenIsCurrent() const;

    std::unordered_map<std::type_index, engine::Handle<BaseDialog>> _dialogs;
    std::vector<engine::Handle<BaseDialog>> _dialogsStack;
};

} // namespace UI::Dialogs
