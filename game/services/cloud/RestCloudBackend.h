#pragma once

#if SILK_DEVELOPER_BUILD

#include "engine/net/HttpClient.h"
#include "game/core/CloudDeploymentSettings.h"
#include "game/services/cloud/ICloudBackend.h"

#include <memory>

namespace Tessarin::Cloud
{

/// The object store over its REST interface, through the engine's HTTP client: objects under
/// "<server>/classes/<Class>" and "<server>/classes/<Class>/<id>", queries as a "where" parameter, the
/// configuration under "<server>/config". Names and ids go into the path URL-encoded, the where clause is
/// written by the JSON writer and URL-encoded; nothing from outside is ever pasted into a request. The keys
/// travel in headers only, and the HTTP client logs no header.
class RestCloudBackend : public ICloudBackend
{
public:
    /// A store at the deployment's address, with its keys.
    explicit RestCloudBackend(CloudDeploymentSettings settings);
    ~RestCloudBackend() override;

    void Find(const std::string& className, const std::optional<FieldEquals>& where, Found onSuccess,
              Fail onFail) override;
    void Get(const std::string& className, const std::string& objectId, Got onSuccess, Fail onFail) override;
    void Create(const std::string& className, const engine::Json& fields, Got onSuccess,
                Fail onFail) override;
    void Delete(const std::string& className, const std::string& objectId, Done onSuccess,
                Fail onFail) override;
    void FetchConfig(Configured onSuccess, Fail onFail) override;
    void Poll() override { http.Poll(); }
    size_t Pending() const override { return http.Pending(); }
    /// Polls until every operation completed or the time is up; whether all completed.
    bool WaitForAll(double seconds) { return http.WaitForAll(seconds); }

    /// The request of a query (its URL carries the encoded where clause).
    engine::HttpRequest FindRequest(const std::string& className,
                                    const std::optional<FieldEquals>& where) const;
    /// The request of one object by id.
    engine::HttpRequest ObjectRequest(engine::HttpMethod method, const std::string& className,
                                      const std::string& objectId) const;
    /// The request creating an object.
    engine::HttpRequest CreateRequest(const std::string& className, const engine::Json& fields) const;
    /// The request of the configuration.
    engine::HttpRequest ConfigRequest() const;

    /// One object of an answer: the fields without the id and the times.
    static CloudObject ObjectFromJson(const engine::Json& json);
    /// Why a request failed: the backend's own message when it sent one, else the transport's.
    static std::string FailureMessage(const engine::HttpResponse& response);

private:
    engine::HttpRequest Request(engine::HttpMethod method, std::string url) const;
    std::string ClassUrl(const std::string& className) const;
    // Sends the request; an answer that is a JSON object goes to onJson, anything else to onFail.
    void Send(engine::HttpRequest request, std::function<void(engine::Json)> onJson, Fail onFail);

    CloudDeploymentSettings settings;
    engine::HttpClient http;
};

} // namespace Tessarin::Cloud

#endif
