/*
 * Carries out the store's operations as HTTP requests with JSON answers. Each operation builds its
 * request with one of the const request methods, passes it to Send and gives it a callback that
 * picks the needed part out of the answer. Send settles what all of them share: a failed status,
 * an unreadable body or a body that is not an object goes to the failure callback, so the success
 * callbacks can count on a JSON object. The callbacks hold what they need by value and run when
 * the HTTP client is polled.
 */
#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/RestCloudBackend.h"

#include "engine/net/UrlEncoding.h"

namespace Tessarin::Cloud
{

RestCloudBackend::RestCloudBackend(CloudDeploymentSettings settings) : settings(std::move(settings))
{
    // Paths are added with a leading slash, so an address ending in "/parse//" is cut to "/parse"
    // to avoid a doubled slash. The parameter has been moved from and hides the member, hence the
    // explicit this.
    while (!this->settings.serverAddress.empty() && this->settings.serverAddress.back() == '/')
        this->settings.serverAddress.pop_back();
}

RestCloudBackend::~RestCloudBackend() = default;

// All requests are built here, so each one carries the two key headers.
engine::HttpRequest RestCloudBackend::Request(engine::HttpMethod method, std::string url) const
{
    engine::HttpRequest request;
    request.method = method;
    request.url = std::move(url);
    request.headers = {{"X-Parse-Application-Id", settings.applicationId},
                       {"X-Parse-Client-Key", settings.clientKey}};
    return request;
}

std::string RestCloudBackend::ClassUrl(const std::string& className) const
{
    return settings.serverAddress + "/classes/" + engine::UrlEncode(className);
}

engine::HttpRequest RestCloudBackend::FindRequest(const std::string& className,
                                                  const std::optional<FieldEquals>& where) const
{
    engine::UrlParams params;
    // Without a condition no parameter is added and the whole class is asked for. A field "name"
    // with the value "Ann" gives the clause {"name":"Ann"}.
    if (where)
    {
        engine::Json clause = engine::Json::object();
        clause[where->field] = where->value;
        params.emplace_back("where", engine::DumpCompact(clause));
    }
    return Request(engine::HttpMethod::Get, engine::UrlWithQuery(ClassUrl(className), params));
}

engine::HttpRequest RestCloudBackend::ObjectRequest(engine::HttpMethod method, const std::string& className,
                                                    const std::string& objectId) const
{
    return Request(method, ClassUrl(className) + "/" + engine::UrlEncode(objectId));
}

engine::HttpRequest RestCloudBackend::CreateRequest(const std::string& className,
                                                    const engine::Json& fields) const
{
    engine::HttpRequest request = Request(engine::HttpMethod::Post, ClassUrl(className));
    request.body = engine::DumpCompact(fields);
    request.contentType = "application/json";
    return request;
}

engine::HttpRequest RestCloudBackend::ConfigRequest() const
{
    return Request(engine::HttpMethod::Get, settings.serverAddress + "/config");
}

// Splits an answer into the id, the update time and the remaining fields:
// {"objectId":"a1","level":3,"ACL":{}} gives the id "a1" and the fields {"level":3}. An input that
// is not an object gives a blank CloudObject, not an error.
CloudObject RestCloudBackend::ObjectFromJson(const engine::Json& json)
{
    CloudObject object;
    if (!json.is_object()) return object;
    for (auto it = json.begin(); it != json.end(); ++it)
    {
        if (it.key() == "objectId")
            object.objectId = it->is_string() ? it->get<std::string>() : std::string();
        else if (it.key() == "updatedAt")
            object.updatedAt = it->is_string() ? it->get<std::string>() : std::string();
        else if (it.key() != "createdAt" && it.key() != "ACL")
            object.fields[it.key()] = *it;
    }
    return object;
}

// Tries the most specific source first: the "error" text in the body, then the transport's error,
// then the bare status, such as "HTTP 404". The body is not looked at after a network error. An
// "error" text that is empty is still returned, so the message can be empty.
std::string RestCloudBackend::FailureMessage(const engine::HttpResponse& response)
{
    engine::Json json;
    if (!response.networkError && engine::ParseJson(response.body, json, nullptr) && json.is_object())
    {
        auto it = json.find("error");
        if (it != json.end() && it->is_string()) return it->get<std::string>();
    }
    if (!response.error.empty()) return response.error;
    return "HTTP " + std::to_string(response.status);
}

void RestCloudBackend::Send(engine::HttpRequest request, std::function<void(engine::Json)> onJson,
                            Fail onFail)
{
    http.Send(std::move(request),
              [onJson = std::move(onJson), onFail = std::move(onFail)](const engine::HttpResponse& response)
              {
                  // FailureMessage is static, so this callback does not need to capture the
                  // backend.
                  if (!response.Ok()) return onFail(FailureMessage(response));
                  engine::Json json;
                  std::string error;
                  // A body such as [1] parses without an error text but is no object, so it is
                  // reported as "not an object". This applies to Delete as well, although it
                  // ignores the content of the answer.
                  if (!engine::ParseJson(response.body, json, &error) || !json.is_object())
                      return onFail("The backend's answer cannot be read: " +
                                    (error.empty() ? std::string("not an object") : error));
                  onJson(std::move(json));
              });
}

void RestCloudBackend::Find(const std::string& className, const std::optional<FieldEquals>& where,
                            Found onSuccess, Fail onFail)
{
    // A good HTTP answer can still lack the results, so the success callback needs its own copy of
    // the failure callback; the original is moved into Send.
    Fail fail = onFail;
    Send(
        FindRequest(className, where),
        [onSuccess = std::move(onSuccess), fail](engine::Json json)
        {
            auto results = json.find("results");
            if (results == json.end() || !results->is_array())
                return fail("The backend's answer has no results.");
            std::vector<CloudObject> found;
            found.reserve(results->size());
            // An item that is not an object becomes a blank entry, so the count stays equal to
            // that of the answer.
            for (const engine::Json& item : *results)
                found.push_back(ObjectFromJson(item));
            onSuccess(std::move(found));
        },
        std::move(onFail));
}

void RestCloudBackend::Get(const std::string& className, const std::string& objectId, Got onSuccess,
                           Fail onFail)
{
    Send(
        ObjectRequest(engine::HttpMethod::Get, className, objectId),
        [onSuccess = std::move(onSuccess)](engine::Json json) { onSuccess(ObjectFromJson(json)); },
        std::move(onFail));
}

void RestCloudBackend::Create(const std::string& className, const engine::Json& fields, Got onSuccess,
                              Fail onFail)
{
    Send(
        CreateRequest(className, fields),
        [fields, onSuccess = std::move(onSuccess)](engine::Json json)
        {
            CloudObject object = ObjectFromJson(json);
            // The caller gets back the fields it sent, whatever the answer contains; only the id
            // and the times are taken from the answer.
            object.fields = fields;
            auto created = json.find("createdAt");
            // A new object has not been updated since its creation, so the creation time stands in
            // when the answer has no update time.
            if (object.updatedAt.empty() && created != json.end() && created->is_string())
                object.updatedAt = created->get<std::string>();
            onSuccess(std::move(object));
        },
        std::move(onFail));
}

void RestCloudBackend::Delete(const std::string& className, const std::string& objectId, Done onSuccess,
                              Fail onFail)
{
    Send(
        ObjectRequest(engine::HttpMethod::Delete, className, objectId),
        [onSuccess = std::move(onSuccess)](engine::Json) { onSuccess(); }, std::move(onFail));
}

void RestCloudBackend::FetchConfig(Configured onSuccess, Fail onFail)
{
    // Copied for the same reason as in Find: an answer without a "params" object is a failure
    // found only after Send has accepted it.
    Fail fail = onFail;
    Send(
        ConfigRequest(),
        [onSuccess = std::move(onSuccess), fail](engine::Json json)
        {
            auto params = json.find("params");
            if (params == json.end() || !params->is_object())
                return fail("The backend's configuration has no parameters.");
            onSuccess(std::move(*params));
        },
        std::move(onFail));
}

} // namespace Tessarin::Cloud

#endif
