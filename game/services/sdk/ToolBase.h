#pragma once

#include "engine/host/HostValue.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Oru
{

/// Called with the body of a successful post, or with the error text or body of a failed one.
using HttpTextCallback = std::function<void(const std::string&)>;

/// The platform interface of the tools facade: device tools and the web post routine. The base does
/// nothing and makes no routine.
class ToolBase
{
public:
    virtual ~ToolBase() = default;
    /// Prepares the implementation.
    virtual void init() {}
    /// A short vibration.
    virtual void ShockPhone() {}
    /// A vibration of that many milliseconds.
    virtual void ShockPhoneTime(int64_t /*millseconds*/) {}
    /// Ends the application.
    virtual void ApplicationExit() {}
    /// Hands the back key to the host.
    virtual void SetKeyEnable() {}
    /// Shows a short message.
    virtual void ShowToast(const std::string& /*str*/) {}
    /// The post routine for url with the body requestParams (not started); none in the base.
    virtual engine::Routine Request(const std::string& /*url*/, const std::string& /*requestParams*/,
                                    HttpTextCallback /*onSuccess*/, HttpTextCallback /*onError*/)
    {
        return {};
    }
    /// The text of a hexadecimal unicode escape sequence; "" in the base.
    virtual std::string HexUnicodeToStr(const std::string& /*text*/) { return ""; }
    /// The stream post routine (not started); none in the base.
    virtual engine::Routine StreamRequest(const std::string& /*url*/, const std::string& /*value*/,
                                          const std::string& /*tag*/, HttpTextCallback /*onSuccess*/,
                                          HttpTextCallback /*onError*/)
    {
        return {};
    }
};

class ToolManager;

/// The tools as host calls by name, and the post routine over the engine's HTTP client (polled by the tools
/// facade). The phone has no stream routine and no unicode decoder.
class ToolAndroid : public ToolBase
{
public:
    /// The post routine runs on the client of this facade.
    explicit ToolAndroid(ToolManager& owner) : owner(owner) {}

    /// Host call "shockPhone"().
    void ShockPhone() override;
    /// Host call "shockPhoneTime"(millseconds as 64-bit).
    void ShockPhoneTime(int64_t millseconds) override;
    /// Host call "applicationExit"(): the host ends the application.
    void ApplicationExit() override;
    /// Host call "setKeyEnable"().
    void SetKeyEnable() override;
    /// Host call "showToast"(str).
    void ShowToast(const std::string& str) override;
    /// Posts requestParams to url and reports the outcome (see ToolManager::HttpRequest).
    engine::Routine Request(const std::string& url, const std::string& requestParams, HttpTextCallback onSuccess,
                            HttpTextCallback onError) override;

private:
    ToolManager& owner;
};

} // namespace Oru
