/*
 * Gives verbs their wire text and builds POST requests whose content type follows from the URL.
 */
#include "engine/net/HttpRequest.h"

namespace engine
{

const char* HttpMethodName(HttpMethod method)
{
    switch (method)
    {
    case HttpMethod::Get:
        return "GET";
    case HttpMethod::Post:
        return "POST";
    case HttpMethod::Delete:
        return "DELETE";
    case HttpMethod::Put:
        return "PUT";
    }
    return "GET";
}

HttpRequest MakeGamePost(std::string url, std::string body)
{
    HttpRequest request;
    request.method = HttpMethod::Post;
    // Searched before url is moved from below; the match is case-sensitive and counts anywhere in
    // the URL, query included.
    bool binary = url.find("postLittleGameData") != std::string::npos;
    request.contentType = std::string(binary ? BINARY_CONTENT_TYPE : FORM_CONTENT_TYPE);
    request.url = std::move(url);
    request.body = std::move(body);
    return request;
}

} // namespace engine
