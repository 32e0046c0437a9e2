/*
 * Replaces the dialogs' ad calls in tests: OpenAd runs one of its two callbacks before it returns,
 * so no waiting is needed, and the lists and counters tell afterwards what was asked for.
 */
#pragma once

#include "game/ui/dialogs/AdCalls.h"

#include <functional>
#include <string>
#include <vector>

namespace silk::test
{

/// Ads whose readiness and outcome the test sets; every call is written down.
class ScriptedAds : public UI::Dialogs::AdCalls
{
public:
    bool IsAdReady(const std::string&) override { return ready; }
    void OpenAd(const std::string& placement, std::function<void()> success,
                std::function<void()> failure) override
    {
        // Noted before the callback runs, so the callback already finds the placement listed.
        opened.push_back(placement);
        if (succeed)
            success();
        else
            failure();
    }
    void PopTip(const std::string& text) override { tips.push_back(text); }
    void OpenNativeAd() override { ++nativeOpened; }
    void CloseNativeAd() override { ++nativeClosed; }

    bool ready = false;
    bool succeed = true;
    std::vector<std::string> opened;
    std::vector<std::string> tips;
    int nativeOpened = 0;
    int nativeClosed = 0;
};

} // namespace silk::test
