#pragma once

#include <functional>
#include <string>

namespace UI::Dialogs
{

/// The ad calls the dialogs make: the game's ad manager by default; tests put a scripted one in.
class AdCalls
{
public:
    virtual ~AdCalls() = default;
    /// Whether a rewarded placement is ready (reported to the statistics).
    virtual bool IsAdReady(const std::string& placement);
    /// Shows a rewarded placement: success is the reward, failure the no-reward path.
    virtual void OpenAd(const std::string& placement, std::function<void()> success,
                        std::function<void()> failure);
    /// Shows a floating tip.
    virtual void PopTip(const std::string& text);
    /// Opens the native ad under a dialog.
    virtual void OpenNativeAd();
    /// Closes the native ad.
    virtual void CloseNativeAd();

    /// The game's ad manager's calls.
    static AdCalls& Default();
};

} // namespace UI::Dialogs
