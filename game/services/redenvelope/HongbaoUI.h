#pragma once

#include "engine/scene/Component.h"
#include "game/services/redenvelope/HongbaoCtrl.h"

namespace HongbaoStarter
{

/// The base of the red-envelope windows: shown with a back handler, hidden with or without calling it.
class HongbaoUI : public engine::Component
{
public:
    /// Stores the back handler and switches the window on.
    virtual void Show(Action handlerBack);
    /// Switches the window off, calls the stored handler when asked and forgets it.
    virtual void Hide(bool invokeHandlerBack);

protected:
    HongbaoUI() = default;
    /// The back handler of the current showing.
    Action handlerBack;
};

/// Asks the ad manager to close (false) or reopen (true) the push view and the banner; closing also closes
/// the native ad.
void ShowAdViews(bool shown);

} // namespace HongbaoStarter
