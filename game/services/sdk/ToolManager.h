#pragma once

#include "engine/host/HostValue.h"
#include "engine/net/HttpClient.h"
#include "game/services/sdk/Extend/MonoSingleton.h"
#include "game/services/sdk/ToolBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Oru
{

/// The SDK facade of device tools (tag "Tool"; its object is "ToolManager"): vibration, toasts, the
/// application exit, the back key, and a web post routine with the publisher's small utilities.
class ToolManager : public Extend::MonoSingleton<ToolManager, ToolBase>,
                    public Extend::SingletonInterface<ToolManager>
{
    SILK_TYPE(ToolManager)

    /// Makes the host-call implementation once.
    void init() override;
    /// Advances the web requests; their completions run here, on the main thread.
    void Update() override;
    /// Drops unfinished requests without calling back.
    void OnDestroy() override;

    /// A short vibration.
    void ShockPhone();
    /// A vibration of that many milliseconds.
    void ShockPhoneTime(int64_t millseconds);
    /// Asks the host to end the application.
    void ApplicationExit();
    /// Hands the back key to the host.
    void SetKeyEnable();
    /// Shows a short message.
    void ShowToast(const std::string& str);

    /// Starts the post routine on this facade: requestParams is posted to url (as raw bytes when the address
    /// holds "postLittleGameData", else as a form body); a 200 answer with a body calls onSuccess(body),
    /// anything else onError (the error text, or the body). A missing callback is skipped. Only http and
    /// https addresses are sent; the log lines name the address without its query and never the bodies.
    void HttpRequest(const std::string& url, const std::string& requestParams, HttpTextCallback onSuccess,
                     HttpTextCallback onError);
    /// The post routine, not started.
    engine::Routine Request(const std::string& url, const std::string& requestParams, HttpTextCallback onSuccess,
                            HttpTextCallback onError);
    /// Starts the stream post routine; the phone has none, so nothing is sent.
    void HttpStreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                           HttpTextCallback onSuccess, HttpTextCallback onError);
    /// The stream post routine, not started (none on the phone).
    engine::Routine StreamRequest(const std::string& url, const std::string& value, const std::string& tag,
                                  HttpTextCallback onSuccess, HttpTextCallback onError);
    /// The text of a hexadecimal unicode escape sequence ("" on the phone).
    std::string HexUnicodeToStr(const std::string& text);

    /// Whether the text is JSON of a plain object.
    static bool IsJson(const std::string& jsonString);
    /// The map as a JSON object.
    static std::string DictionaryToJson(const engine::HostMap& dic);

    /// A random text of that many letters and digits ("" for zero or less).
    static std::string GetRandomString(int length);
    /// The signature of a map under an application key: the MD5 of the sorted "key=value" pairs joined
    /// with '&', followed by "&key=" and the key.
    static std::string GenSign(const std::string& appKey, const engine::HostMap& dic);
    /// The text's bytes in Base64.
    static std::string Base64Encode(const std::string& plainText);
    /// The MD5 of the text's bytes, as 32 lower-case hexadecimal digits.
    static std::string Md5(const std::string& str);
    /// The map as "key=value" pairs joined with '&', in the map's order.
    static std::string DicToString(const engine::HostMap& dic);
    /// A "key=value&key=value" text back to a map (a piece without '=' is skipped).
    static engine::HostMap StringToDic(const std::string& str);
    /// The bytes of a stream request: the tag, one NUL, then the value.
    static std::vector<uint8_t> StreamRequestByte(const std::string& value, const std::string& tag);
    /// The text of a stream response: the bytes after the tag and its NUL; "" when they do not start so.
    static std::string StreamResponseString(const std::string& tag, const std::vector<uint8_t>& data);

    /// How many posts wait for their answer.
    size_t PendingRequests() const { return http ? http->Pending() : 0; }
    /// The HTTP client of the post routine (made on first use).
    engine::HttpClient& Http();

private:
    std::unique_ptr<engine::HttpClient> http;
};

} // namespace Oru
