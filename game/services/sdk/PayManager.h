#pragma once

#include "game/services/sdk/Extend/MonoSingleton.h"
#include "game/services/sdk/PayBase.h"

#include <string>

namespace Oru
{

/// The SDK's store facade (tag "Pay"; its object is "PayManager"): the back key's exit dialog, the
/// more-games and market pages and the rating page, each forwarded to the platform implementation.
class PayManager : public Extend::MonoSingleton<PayManager, PayBase>,
                   public Extend::SingletonInterface<PayManager>
{
    SILK_TYPE(PayManager)

    /// Makes the host-call implementation once.
    void init() override;

    /// Whether the platform shows its own exit dialog.
    bool IsSupportExit();
    /// Opens the platform's exit dialog.
    void OpenExitGame();
    /// Whether the store offers a more-games page.
    bool IsMoreGameBtn();
    /// Opens the more-games page.
    void OpenMoreGame();
    /// Opens the store page of a package.
    void OpenMarket(const std::string& packageName);
    /// Opens the rating page.
    void OpenAppraise();
    /// The platform's exit dialog when it has one; otherwise activates every object named "ExitPanel"
    /// under any canvas, inactive ones included.
    void ShowExitPanel();
};

} // namespace Oru
