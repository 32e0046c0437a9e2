#pragma once

#include <string>

namespace Oru
{

/// The platform interface of the ad facade, one operation per SDK call. The base answers that every
/// position is ready, may open and exists, gives 0 and "" for numbers and texts, and does nothing else.
class ADBase
{
public:
    virtual ~ADBase() = default;
    /// Prepares the implementation.
    virtual void init() {}
    /// Whether ads for the desktop may show (no host call on the phone).
    virtual void SetIsShowPcAd(bool /*show*/) {}
    /// Opens a position.
    virtual void OpenAd(const std::string& /*name*/) {}
    /// Opens a position inside a frame given in screen pixels (y down from the top-left corner).
    virtual void OpenAd(const std::string& /*name*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    /// Opens a native position inside a frame given in screen pixels.
    virtual void OpenYsAd(const std::string& /*name*/, int /*width*/, int /*height*/, int /*x*/, int /*y*/) {}
    /// Closes a position.
    virtual void CloseAd(const std::string& /*name*/) {}
    /// Whether a position is ready.
    virtual bool IsAdReady(const std::string& /*name*/) { return true; }
    /// Whether a position may open at the player's level.
    virtual bool IsAdBeOpenInLevel(const std::string& /*name*/, int /*level*/) { return true; }
    /// A configuration value of a position.
    virtual std::string GetAdPositionParam(const std::string& /*name*/, const std::string& /*param*/)
    {
        return "";
    }
    /// Whether the host has ads of a type.
    virtual bool IsAdTypeExist(const std::string& /*type*/) { return true; }
    /// How many rewarded videos may still open today.
    virtual int GetVideoLimitOpenNum() { return 0; }
    /// The data of a native position.
    virtual std::string GetNativeData(const std::string& /*name*/) { return ""; }
    /// Shows a message ad in the rectangles described by rectInfo (JSON).
    virtual void ShowMsgAD(const std::string& /*name*/, const std::string& /*rectInfo*/) {}
    /// Closes a message ad.
    virtual void CloseMSGAD(const std::string& /*name*/) {}
    /// Sets the hide flag.
    virtual void SetHideAdFlag(bool /*flag*/) {}
    /// The hide flag.
    virtual bool GetHideAdFlag() { return false; }
    /// Starts a position that the host opens by itself.
    virtual void OpenAutoPos(const std::string& /*name*/) {}
    /// Stops such a position.
    virtual void CloseAutoPos(const std::string& /*name*/) {}
    /// The banner's height in pixels.
    virtual int GetBannerHeight(const std::string& /*name*/) { return 0; }
};

/// The ad calls as host calls by name.
class ADAndroid : public ADBase
{
public:
    /// Host call "openAd"(name).
    void OpenAd(const std::string& name) override;
    /// Host call "openYsAd"(name, width, height, x, y), integers.
    void OpenAd(const std::string& name, int width, int height, int x, int y) override;
    /// Host call "openYsAd"(name, width, height, x, y), integers.
    void OpenYsAd(const std::string& name, int width, int height, int x, int y) override;
    /// Host call "closeAd"(name).
    void CloseAd(const std::string& name) override;
    /// Host call "isAdReady"(name), a boolean.
    bool IsAdReady(const std::string& name) override;
    /// Host call "isAdBeOpenInLevel"(name, level), a boolean.
    bool IsAdBeOpenInLevel(const std::string& name, int level) override;
    /// Host call "getAdPositionParam"(name, param), a text.
    std::string GetAdPositionParam(const std::string& name, const std::string& param) override;
    /// Host call "isAdTypeExist"(type), a boolean.
    bool IsAdTypeExist(const std::string& type) override;
    /// Host call "getVideoLimitOpenNum"(), an integer.
    int GetVideoLimitOpenNum() override;
    /// Host call "getNativeData"(name), a text.
    std::string GetNativeData(const std::string& name) override;
    /// Host call "showMsgAD"(name, rectInfo).
    void ShowMsgAD(const std::string& name, const std::string& rectInfo) override;
    /// Host call "closeMSGAD"(name).
    void CloseMSGAD(const std::string& name) override;
    /// Host call "setHideAdFlag"(flag).
    void SetHideAdFlag(bool flag) override;
    /// Host call "getHideAdFlag"(), an integer: 1 means set.
    bool GetHideAdFlag() override;
    /// Host call "openAutoPos"(name).
    void OpenAutoPos(const std::string& name) override;
    /// Host call "closeAutoPos"(name).
    void CloseAutoPos(const std::string& name) override;
    /// Host call "getBannerHeight"(name), an integer.
    int GetBannerHeight(const std::string& name) override;
};

} // namespace Oru
