#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

/// The HTTP verbs the game uses.
enum class HttpMethod
{
    Get,
    Post,
    Delete,
    Put,
};

/// The verb as sent on the wire ("GET", "POST", ...).
const char* HttpMethodName(HttpMethod method);

/// One request for HttpClient::Send.
struct HttpRequest
{
    /// The verb.
    HttpMethod method = HttpMethod::Get;
    /// Absolute http:// or https:// URL, query included.
    std::string url;
    /// Extra header lines as name/value; names and values must not contain line breaks.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Body for Post and Put (and Delete when non-empty); ignored for Get.
    std::string body;
    /// Content-Type of the body; empty leaves the transport's default (form-urlencoded when a body is sent).
    std::string contentType;
    /// Limit for the whole transfer in seconds; non-positive or NaN means the 30 s default.
    double timeoutSeconds = 30;
};

/// MIME type of a form body.
inline constexpr std::string_view FORM_CONTENT_TYPE = "application/x-www-form-urlencoded";
/// MIME type of a raw binary body.
inline constexpr std::string_view BINARY_CONTENT_TYPE = "application/octet-stream";

/// A POST for the game's web service: the mini-game upload endpoint ("postLittleGameData" in the URL) takes
/// the body as raw bytes, every other endpoint takes an already form-encoded body.
HttpRequest MakeGamePost(std::string url, std::string body);

} // namespace engine
