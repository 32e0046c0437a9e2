/*
 * Keeps one weakly held dialog per run-time class, and a stack of open stackable dialogs that
 * decides when the game pauses and resumes. Open pushes the dialog and subscribes to its OnClose
 * event before showing it; that event later brings the dialog back here to leave the stack.
 * Destroyed dialogs are pruned before the stack is tested, since a dead entry would keep it from
 * reading as empty.
 */
#include "game/ui/dialogs/DialogsManager.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/EventsManager.h"
#include "game/ui/screens/ScreenManager.h"

#include <algorithm>
#include <string_view>

namespace UI::Dialogs
{

SILK_REGISTER_ASSET(DialogsManager);

void DialogsManager::RegisterDialog(BaseDialog* dialog)
{
    if (!dialog) return;
    // Taken from the object and not from the pointer, so the key is the most derived class. Find
    // matches it exactly: asking for a base class does not return a derived dialog.
    const std::type_index type(typeid(*dialog));
    auto it = _dialogs.find(type);
    if (it != _dialogs.end() && it->second) return;
    // A class whose dialog is gone (left over from the previous scene) takes the new one.
    _dialogs[type] = engine::Handle<BaseDialog>(dialog);
    dialog->SetActive(false);
}

BaseDialog* DialogsManager::Find(const std::type_info& type) const
{
    auto it = _dialogs.find(std::type_index(type));
    return it == _dialogs.end() ? nullptr : it->second.Get();
}

BaseDialog* DialogsManager::Open(BaseDialog* dialog)
{
    if (!dialog) return nullptr;
    if (dialog->Stackable)
    {
        PruneStack();
        // Has to come before the push, as only the first dialog on an empty stack requests the
        // pause.
        if (_dialogsStack.empty() && eventsManager) eventsManager->PauseGame(true);
        _dialogsStack.emplace_back(dialog);
        dialog->GetTransform().SetAsLastSibling();
    }
    // One subscription per open: a dialog pushed twice needs both to leave the stack.
    dialog->OnClose.Add(this, &DialogsManager::OnClose);
    engine::Handle<BaseDialog> opened(dialog);
    dialog->ShowDialog(
        [this, opened]
        {
            if (BaseDialog* live = opened.Get()) OnOpenDialog.Raise(live);
        });
    return dialog;
}

void DialogsManager::OnClose(BaseDialog* dialog)
{
    if (!dialog) return;
    dialog->OnClose.Remove(this, &DialogsManager::OnClose);
    if (!dialog->Stackable) return;
    PruneStack();
    auto it = std::find(_dialogsStack.begin(), _dialogsStack.end(), engine::Handle<BaseDialog>(dialog));
    // A dialog that is no longer on the stack, for example after ClearDialogs, ends here and
    // cannot resume the game.
    if (it == _dialogsStack.end()) return;
    _dialogsStack.erase(it);
    if (_dialogsStack.empty() && GameScreenIsCurrent() && eventsManager) eventsManager->PauseGame(false);
}

void DialogsManager::CloseDialog(BaseDialog* dialog, Action onClose)
{
    if (!dialog || Find(typeid(*dialog)) == nullptr) return;
    dialog->Hide(std::move(onClose));
    OnCloseDialog.Raise(dialog);
}

void DialogsManager::ClearDialogs()
{
    // Clearing requests no resume, so a game paused by an open dialog stays paused as far as this
    // registry is concerned.
    _dialogsStack.clear();
    _dialogs.clear();
}

std::vector<BaseDialog*> DialogsManager::Stack() const
{
    std::vector<BaseDialog*> open;
    for (const engine::Handle<BaseDialog>& entry : _dialogsStack)
        if (BaseDialog* dialog = entry.Get()) open.push_back(dialog);
    return open;
}

void DialogsManager::PruneStack()
{
    std::erase_if(_dialogsStack, [](const engine::Handle<BaseDialog>& entry) { return !entry; });
}

bool DialogsManager::GameScreenIsCurrent() const
{
    const Screens::BaseScreen* current = screenManager ? screenManager->CurrentScreen() : nullptr;
    return current && std::string_view(current->TypeName()) == GAME_SCREEN_TYPE;
}

} // namespace UI::Dialogs
