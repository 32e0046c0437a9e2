#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine
{

/// Identifies one request sent through an HttpClient; never 0.
using RequestId = std::uint64_t;

/// HTTP for the game loop: requests run without blocking while the game calls Poll() once a frame, and their
/// completions run only inside Poll(), on the thread that calls it. TLS certificates and host names are
/// always verified; redirects are not followed. Each request and completion writes one console line with the
/// method, the URL without query or credentials, and the status; bodies and headers are never logged, as they
/// may hold keys. Not thread-safe: use one client from one thread.
class HttpClient
{
public:
    /// Called once with the outcome of a request.
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient();
    /// Drops every unfinished request without calling its completion.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Queues the request. Nothing is sent and no completion runs until Poll(); a request that cannot even
    /// start (bad URL, no network layer) completes with networkError on the next Poll().
    RequestId Send(HttpRequest request, Completion done);
    /// Advances every transfer without blocking and runs the completions of those that finished.
    /// A completion may Send or Cancel; one that throws is logged and the rest still run.
    void Poll();
    /// Drops the request; its completion will never run. Unknown or finished ids are ignored.
    void Cancel(RequestId id);
    /// How many requests have not had their completion run (or been cancelled) yet.
    std::size_t Pending() const;
    /// Polls, sleeping in the network layer between rounds, until nothing is pending or the time is up.
    /// Returns whether nothing is pending. For tests and shutdown; does nothing from inside a completion.
    bool WaitForAll(double seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine
