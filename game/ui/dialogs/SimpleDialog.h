#pragma once

#include "engine/object/Handle.h"
#include "game/ui/dialogs/SimpleDialogWithTransition.h"

namespace engine
{
class Button;
}

namespace UI::Dialogs
{

/// A pop-up dialog that its close button and its background close (HideDialog: the dialog hides and raises
/// OnClose, without announcing the close through the registry).
class SimpleDialog : public SimpleDialogWithTransition
{
public:
    /// The dialog's close button.
    engine::Handle<engine::Button> closeButton;
    /// The background, as a button that closes the dialog too.
    engine::Handle<engine::Button> backgroundButton;

    /// Authored fields (dialogs add theirs after these).
    template <class V> void Fields(V& v)
    {
        SimpleDialogWithTransition::Fields(v);
        v("closeButton", closeButton);
        v("backgroundButton", backgroundButton);
    }

    /// Wires both buttons to HideDialog, then the pop-up's start.
    void Start() override;
    /// Removes every click listener from both buttons.
    void OnDestroy() override;

protected:
    /// Only dialogs of a kind are made.
    SimpleDialog() = default;
};

} // namespace UI::Dialogs
