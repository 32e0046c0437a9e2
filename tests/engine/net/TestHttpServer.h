#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace silk::test
{

/// One request as the test server received it.
struct RecordedRequest
{
    /// "GET", "POST", ...
    std::string method;
    /// Path and query exactly as sent ("/items?id=3").
    std::string target;
    /// The whole first line ("GET /items HTTP/1.1").
    std::string requestLine;
    /// Header lines in arrival order, names as sent.
    std::vector<std::pair<std::string, std::string>> headers;
    /// The body bytes (Content-Length framed).
    std::string body;

    /// The first header of this name (case-insensitive), or empty.
    std::string Header(std::string_view name) const;
    /// Whether a header of this name arrived (case-insensitive).
    bool HasHeader(std::string_view name) const;
};

/// A canned answer for one path.
struct CannedResponse
{
    /// Status code to send.
    int status = 200;
    /// Body to send.
    std::string body;
    /// Extra header lines.
    std::vector<std::pair<std::string, std::string>> headers;
    /// Read the request but never answer (the connection stays open until the server stops).
    bool hang = false;
};

/// A tiny HTTP/1.1 server on 127.0.0.1 with an ephemeral port, run on its own thread. It serves one
/// connection at a time, records each request and answers by path (query ignored); unknown paths get
/// 200 "ok". Every answer closes its connection.
class TestHttpServer
{
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    /// The port it listens on.
    int Port() const { return port; }
    /// "http://127.0.0.1:<port>" followed by the path (and query).
    std::string Url(std::string_view path) const;
    /// Sets the answer for a path.
    void Respond(const std::string& path, CannedResponse response);
    /// Every request received so far, in order.
    std::vector<RecordedRequest> Requests() const;

private:
    void Run();
    void Serve(int client);
    static bool ReadMore(int client, std::string& data);

    int listenFd = -1;
    int wakeRead = -1;
    int wakeWrite = -1;
    int port = 0;
    std::thread thread;
    mutable std::mutex mutex;
    std::map<std::string, CannedResponse> routes;
    std::vector<RecordedRequest> requests;
    std::vector<int> held;
};

/// A loopback port that refuses connections while this lives (bound, never listening).
class ClosedPort
{
public:
    ClosedPort();
    ~ClosedPort();
    ClosedPort(const ClosedPort&) = delete;
    ClosedPort& operator=(const ClosedPort&) = delete;

    /// "http://127.0.0.1:<port>" followed by the path.
    std::string Url(std::string_view path) const;

private:
    int fd = -1;
    int port = 0;
};

} // namespace silk::test
