#pragma once

#include <string>

namespace engine
{

/// What came back for one HttpRequest.
struct HttpResponse
{
    /// HTTP status code; 0 when no answer arrived.
    long status = 0;
    /// Response body as received (bytes, not necessarily text).
    std::string body;
    /// Why the request failed (transport message or "HTTP <status>"); empty on success.
    std::string error;
    /// True when no complete HTTP answer arrived (DNS, connect, timeout, TLS, bad URL).
    bool networkError = false;

    /// Whether the server answered with an error status (400 and above).
    bool IsHttpError() const { return status >= 400; }
    /// Whether a complete answer with a 2xx status arrived.
    bool Ok() const { return !networkError && status >= 200 && status < 300; }
};

} // namespace engine
