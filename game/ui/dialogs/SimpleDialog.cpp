/*
 * Connects the close and background buttons to HideDialog at start and clears their listeners on
 * destruction, passing over a button whose handle is empty.
 */
#include "game/ui/dialogs/SimpleDialog.h"

#include "engine/ui/Button.h"

namespace UI::Dialogs
{

void SimpleDialog::Start()
{
    for (const engine::Handle<engine::Button>& button : {closeButton, backgroundButton})
    {
        // HideDialog is virtual, so a derived dialog's own override runs on the click.
        if (engine::Button* live = button.Get()) live->AddListener(this, [this] { HideDialog(); });
    }
    SimpleDialogWithTransition::Start();
}

void SimpleDialog::OnDestroy()
{
    for (const engine::Handle<engine::Button>& button : {closeButton, backgroundButton})
    {
        if (engine::Button* live = button.Get()) live->RemoveAllListeners();
    }
}

} // namespace UI::Dialogs
