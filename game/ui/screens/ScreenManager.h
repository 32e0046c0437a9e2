#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/event/Event.h"
#include "engine/object/Handle.h"
#include "game/ui/screens/BaseScreen.h"

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace UI::Screens
{

/// The screen registry: one screen per class, and which of them is current. Being a settings asset it
/// outlives scene reloads, so it keeps weak handles: a screen whose object is gone reads as none, the
/// current one included, and a class whose screen is gone can be registered again.
class ScreenManager : public engine::SettingsAsset
{
    SILK_TYPE(ScreenManager)

    /// Raised with the screen being left when ChangeScreen switches away from an active screen.
    engine::Event<BaseScreen*> OnScreenChange;

    /// Adds the screen under its class unless a live screen of that class is registered; with
    /// isCurrentScreen it becomes current. Either way its panel is switched on when it is the current screen
    /// and off otherwise.
    void RegisterScreen(BaseScreen* screen, bool isCurrentScreen);

    /// Switches to the screen of class T: hides the current one (raising OnScreenChange with it when it was
    /// active), makes T's screen current and shows it; onShowEnd gets the current screen as a T (or null)
    /// once the show is over. Returns T's screen, or null without changing anything when T has no screen,
    /// there is no current screen, or the current one is in its transition. Pausing is the callers' business.
    template <class T> T* ChangeScreen(std::function<void(T*)> onShowEnd = nullptr)
    {
        BaseScreen* screen = Change(typeid(T),
                                    [this, onShowEnd = std::move(onShowEnd)]
                                    {
                                        if (onShowEnd) onShowEnd(dynamic_cast<T*>(CurrentScreen()));
                                    });
        return dynamic_cast<T*>(screen);
    }

    /// The registered screen of class T, or null.
    template <class T> T* GetScreen() const { return dynamic_cast<T*>(Find(typeid(T))); }
    /// The registered screen of a run-time class, or null.
    BaseScreen* Find(const std::type_info& type) const;
    /// The current screen, or null (also once its object is gone).
    BaseScreen* CurrentScreen() const { return _currentScreen.Get(); }
    /// Forgets every registered screen; the current screen is kept.
    void ClearScreens() { _screens.clear(); }

private:
    BaseScreen* Change(const std::type_info& type, Action onShowEnd);

    std::unordered_map<std::type_index, engine::Handle<BaseScreen>> _screens;
    engine::Handle<BaseScreen> _currentScreen;
};

} // namespace UI::Screens
