#pragma once

#include <string>

namespace Oru
{

/// The platform interface of the store facade: the platform's exit dialog, the more-games and market
/// pages and the rating page. The base has an exit dialog of its own and no more-games page.
class PayBase
{
public:
    virtual ~PayBase() = default;
    /// Prepares the implementation.
    virtual void init() {}
    /// Whether the platform shows its own exit dialog.
    virtual bool IsSupportExit() { return true; }
    /// Opens the platform's exit dialog.
    virtual void OpenExitGame() {}
    /// Whether the store offers a more-games page.
    virtual bool IsMoreGameBtn() { return false; }
    /// Opens the more-games page.
    virtual void OpenMoreGame() {}
    /// Opens the store page of a package.
    virtual void OpenMarket(const std::string& /*packageName*/) {}
    /// Opens the rating page.
    virtual void OpenAppraise() {}
};

/// The store calls as host calls by name.
class PayAndroid : public PayBase
{
public:
    /// Host call "isSupportExit"(), boolean.
    bool IsSupportExit() override;
    /// Host call "openExitGame"().
    void OpenExitGame() override;
    /// Host call "isMoreGameBtn"(), boolean.
    bool IsMoreGameBtn() override;
    /// Host call "openMoreGame"().
    void OpenMoreGame() override;
    /// Host call "openMarket"(packageName).
    void OpenMarket(const std::string& packageName) override;
    /// Host call "openAppraise"().
    void OpenAppraise() override;
};

} // namespace Oru
