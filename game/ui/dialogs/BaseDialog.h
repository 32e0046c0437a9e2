#pragma once

#include "engine/event/Event.h"
#include "game/ui/SafeArea.h"
#include "game/ui/transitions/ITransition.h"

#include <functional>
#include <memory>

namespace UI::Dialogs
{

class DialogsManager;

/// What a dialog calls when it is shown or hidden.
using Action = std::function<void()>;

/// The base of the panels opened over the current screen. A dialog registers itself with the dialog registry
/// when it starts (which hides it) and then sets itself up (Init). It shows and hides through its transition;
/// a show or hide asked for while the transition runs is dropped, and its end action never runs.
///
/// Closing: Hide (and HideDialog, which the dialog's own buttons use) raises OnClose once the dialog has
/// hidden; only the registry's CloseDialog also announces the close to the registry's listeners.
class BaseDialog : public SafeArea
{
public:
    /// Whether opening the dialog puts it on the dialog stack, which pauses the game while it is not empty.
    bool Stackable = true;
    /// Seconds of the dialog's transition.
    float animationDuration = 0.3f;
    /// The dialog registry.
    DialogsManager* dialogsManager = nullptr;

    /// Raised with the dialog once it has hidden.
    engine::Event<BaseDialog*> OnClose;

    /// Authored fields (dialogs add theirs after these).
    template <class V> void Fields(V& v)
    {
        v("Stackable", Stackable);
        v("animationDuration", animationDuration);
        v("dialogsManager", dialogsManager);
    }

    /// The show and hide animation (none before the dialog built it).
    const std::shared_ptr<Transitions::ITransition>& Transition() const { return transition; }
    /// Replaces the animation; one already running finishes with the old one.
    void SetTransition(std::shared_ptr<Transitions::ITransition> value) { transition = std::move(value); }
    /// Whether the transition runs.
    bool InTransition() const { return transition && transition->InTransition(); }

    /// Registers the dialog (hiding it), then Init.
    void Start() override;
    /// Sets the dialog up once it is registered.
    virtual void Init() = 0;
    /// Switches the panel on and, unless the transition runs, plays its show; onEnd when it is over.
    virtual void ShowDialog(Action onEnd);
    /// When the panel is on and the transition is not running: plays its hide, then switches the panel off,
    /// calls end and raises OnClose. Otherwise nothing happens at all.
    virtual void Hide(Action end);
    /// Hide with no end action.
    virtual void HideDialog();

private:
    std::shared_ptr<Transitions::ITransition> transition;
};

} // namespace UI::Dialogs
