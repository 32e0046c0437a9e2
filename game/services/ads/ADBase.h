#pragma once

#include <string>

namespace Oru
{

/// The platform interface of the ad facade. The base answers that every position is ready and may open.
class ADBase
{
public:
    virtual ~ADBase() = default;
    /// Prepares the implementation.
    virtual void init() {}
    /// Opens a position.
    virtual void OpenAd(const std::string& /*name*/) {}
    /// Whether a position is ready.
    virtual bool IsAdReady(const std::string& /*name*/) { return true; }
    /// Whether a position may open at the player's level.
    virtual bool IsAdBeOpenInLevel(const std::string& /*name*/, int /*level*/) { return true; }
};

/// The ad calls as host calls by name.
class ADAndroid : public ADBase
{
public:
    /// Host call "openAd"(name).
    void OpenAd(const std::string& name) override;
    /// Host call "isAdReady"(name), a boolean.
    bool IsAdReady(const std::string& name) override;
    /// Host call "isAdBeOpenInLevel"(name, level), a boolean.
    bool IsAdBeOpenInLevel(const std::string& name, int level) override;
};

} // namespace Oru
