/*
 * Registers a dialog and runs its show and hide through the transition, switching the panel on
 * before a show and off after a hide.
 */
#include "game/ui/dialogs/BaseDialog.h"

#include "engine/scene/GameObject.h"
#include "game/ui/dialogs/DialogsManager.h"

namespace UI::Dialogs
{

void BaseDialog::Start()
{
    if (dialogsManager) dialogsManager->RegisterDialog(this);
    Init();
}

void BaseDialog::ShowDialog(Action onEnd)
{
    SetActive(true);
    if (InTransition()) return;
    Transitions::ITransition::Start(*this, transition, true, std::move(onEnd));
}

void BaseDialog::Hide(Action end)
{
    if (InTransition() || !GetGameObject().ActiveInHierarchy()) return;
    engine::Handle<BaseDialog> self(this);
    // The dialog is looked up through the handle again after end, because end may destroy it;
    // OnClose is then not raised.
    Transitions::ITransition::Start(*this, transition, false,
                                    [self, end = std::move(end)]
                                    {
                                        if (BaseDialog* dialog = self.Get()) dialog->SetActive(false);
                                        if (end) end();
                                        if (BaseDialog* dialog = self.Get()) dialog->OnClose.Raise(dialog);
                                    });
}

void BaseDialog::HideDialog()
{
    Hide(nullptr);
}

} // namespace UI::Dialogs
