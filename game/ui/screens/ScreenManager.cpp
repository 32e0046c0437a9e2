/*
 * Keeps screens keyed by class and moves the current mark from one to another. A change hides the
 * old screen and shows the new one without waiting for the hide to finish.
 */
#include "game/ui/screens/ScreenManager.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/GameObject.h"

namespace UI::Screens
{

SILK_REGISTER_ASSET(ScreenManager);

void ScreenManager::RegisterScreen(BaseScreen* screen, bool isCurrentScreen)
{
    if (!screen) return;
    // The key is the object's run-time class, so a lookup by a base class does not find a derived
    // screen.
    const std::type_index type(typeid(*screen));
    auto it = _screens.find(type);
    if (it == _screens.end())
        _screens.emplace(type, engine::Handle<BaseScreen>(screen));
    else if (!it->second)
        it->second = engine::Handle<BaseScreen>(screen); // the old screen of this class is gone (a reload)
    if (isCurrentScreen) _currentScreen = engine::Handle<BaseScreen>(screen);
    screen->SetActive(_currentScreen.Get() == screen);
}

BaseScreen* ScreenManager::Find(const std::type_info& type) const
{
    auto it = _screens.find(std::type_index(type));
    return it == _screens.end() ? nullptr : it->second.Get();
}

BaseScreen* ScreenManager::Change(const std::type_info& type, Action onShowEnd)
{
    BaseScreen* next = Find(type);
    BaseScreen* current = CurrentScreen();
    if (!next || !current || current->InTransition()) return nullptr;
    if (current->GetGameObject().ActiveSelf())
    {
        current->Hide(nullptr);
        OnScreenChange.Raise(current);
    }
    // Set before Show, so callers that read CurrentScreen right after the change already see the
    // new one.
    _currentScreen = engine::Handle<BaseScreen>(next);
    next->Show(std::move(onShowEnd));
    return next;
}

} // namespace UI::Screens
