#include "engine/net/HttpClient.h"
#include "engine/net/UrlEncoding.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/support/QuietLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <thread>

namespace
{
using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::LogLevel;
using silk::test::CannedResponse;
using silk::test::RecordedRequest;
using silk::test::TestHttpServer;

// Generous: only a broken client ever waits this long.
constexpr double WAIT_SECONDS = 20.0;

HttpRequest Get(std::string url)
{
    HttpRequest request;
    request.url = std::move(url);
    return request;
}

class HttpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Loopback traffic must never detour through a proxy from the environment.
        ::setenv("NO_PROXY", "127.0.0.1,localhost", 1);
        ::setenv("no_proxy", "127.0.0.1,localhost", 1);
    }

    // Sends and waits for the one answer.
    HttpResponse Fetch(HttpRequest request)
    {
        std::optional<HttpResponse> result;
        client.Send(std::move(request), [&](const HttpResponse& response) { result = response; });
        EXPECT_TRUE(client.WaitForAll(WAIT_SECONDS));
        EXPECT_TRUE(result.has_value());
        return result.value_or(HttpResponse{});
    }

    silk::test::QuietLog log;
    TestHttpServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetReturnsStatusAndBody)
{
    server.Respond("/hello", {200, "hello world", {}, false});
    HttpResponse response = Fetch(Get(server.Url("/hello?x=1&y=two")));

    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello world");
    EXPECT_TRUE(response.Ok());
    EXPECT_FALSE(response.IsHttpError());
    EXPECT_FALSE(response.networkError);
    EXPECT_EQ(response.error, "");

    std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "GET /hello?x=1&y=two HTTP/1.1");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(client.Pending(), 0u);
}

struct MethodCase
{
    HttpMethod method;
    const char* wire;
    std::string body;
    std::string contentType;
};

void PrintTo(const MethodCase& c, std::ostream* out)
{
    *out << c.wire << " body=\"" << c.body << '"';
}

class HttpMethodTest : public HttpClientTest, public ::testing::WithParamInterface<MethodCase>
{
};

TEST_P(HttpMethodTest, VerbBodyHeadersAndContentTypeArriveIntact)
{
    const MethodCase& c = GetParam();
    HttpRequest request;
    request.method = c.method;
    request.url = server.Url("/thing/7");
    request.body = c.body;
    request.contentType = c.contentType;
    request.headers = {{"X-Game-Key", "k-123"}, {"X-Empty", ""}};
    HttpResponse response = Fetch(request);
    EXPECT_EQ(response.status, 200);

    std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const RecordedRequest& got = requests[0];
    EXPECT_EQ(got.method, c.wire);
    EXPECT_EQ(got.target, "/thing/7");
    EXPECT_EQ(got.body, c.body);
    EXPECT_EQ(got.Header("X-Game-Key"), "k-123");
    EXPECT_TRUE(got.HasHeader("X-Empty"));
    EXPECT_FALSE(got.HasHeader("Expect"));
    if (!c.contentType.empty())
    {
        EXPECT_EQ(got.Header("Content-Type"), c.contentType);
    }
    if (c.method == HttpMethod::Post || c.method == HttpMethod::Put)
    {
        EXPECT_EQ(got.Header("Content-Length"), std::to_string(c.body.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Verbs, HttpMethodTest,
    ::testing::Values(MethodCase{HttpMethod::Get, "GET", "", ""},
                      MethodCase{HttpMethod::Post, "POST", "a=1&b=x+y", "application/x-www-form-urlencoded"},
                      MethodCase{HttpMethod::Post, "POST", "", "application/x-www-form-urlencoded"},
                      MethodCase{HttpMethod::Put, "PUT", R"({"level":3})", "application/json"},
                      MethodCase{HttpMethod::Delete, "DELETE", "", ""},
                      MethodCase{HttpMethod::Delete, "DELETE", "id=4", "application/x-www-form-urlencoded"}));

TEST_F(HttpClientTest, HeadersWithLineBreaksAreDroppedNotInjected)
{
    HttpRequest request = Get(server.Url("/h"));
    request.headers = {{"X-Ok", "1"},
                       {"X-Bad", "v\r\nX-Injected: yes"},
                       {"X-Split\nX-Injected", "2"},
                       {"", "nameless"},
                       {"X-Colon:", "3"}};
    EXPECT_EQ(Fetch(request).status, 200);

    std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("X-Ok"), "1");
    EXPECT_FALSE(requests[0].HasHeader("X-Injected"));
    EXPECT_FALSE(requests[0].HasHeader("X-Bad"));
    EXPECT_FALSE(requests[0].HasHeader("X-Colon"));
    EXPECT_TRUE(log.Contains("malformed header", LogLevel::Warning));
    EXPECT_FALSE(log.Contains("X-Injected"));
}

TEST_F(HttpClientTest, GamePostCarriesBinaryBodyByteForByte)
{
    std::string body;
    for (int i = 0; i < 300000; ++i)
        body += static_cast<char>((i * 7919) & 0xFF); // every byte value, NUL and CR/LF among them
    HttpResponse response = Fetch(engine::MakeGamePost(server.Url("/api/postLittleGameData?slot=1"), body));
    EXPECT_EQ(response.status, 200);

    std::vector<RecordedRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(requests[0].body.size(), body.size());
    EXPECT_TRUE(requests[0].body == body);
}

TEST_F(HttpClientTest, HttpStatusesAreNotNetworkErrors)
{
    struct Case
    {
        int status;
        bool ok;
        bool httpError;
    };
    const Case cases[] = {{204, true, false}, {302, false, false}, {404, false, true}, {500, false, true}};
    for (const Case& c : cases)
    {
        std::string path = "/status/" + std::to_string(c.status);
        server.Respond(path,
                       {c.status, c.status == 204 ? "" : "answer", {{"Location", "/elsewhere"}}, false});
        HttpResponse response = Fetch(Get(server.Url(path)));
        EXPECT_EQ(response.status, c.status);
        EXPECT_FALSE(response.networkError) << c.status;
        EXPECT_EQ(response.Ok(), c.ok) << c.status;
        EXPECT_EQ(response.IsHttpError(), c.httpError) << c.status;
        if (c.httpError)
        {
            // The server's own error text still reaches the game.
            EXPECT_EQ(response.body, "answer");
            EXPECT_EQ(response.error, "HTTP " + std::to_string(c.status));
        }
    }
    // Redirects are reported, not followed: nobody asked for /elsewhere.
    for (const RecordedRequest& request : server.Requests())
        EXPECT_NE(request.target, "/elsewhere");
    EXPECT_EQ(server.Requests().size(), std::size(cases));
}

TEST_F(HttpClientTest, TransportFailuresAreNetworkErrors)
{
    silk::test::ClosedPort closed;
    server.Respond("/hang", {200, "", {}, true});
    HttpRequest slow = Get(server.Url("/hang"));
    slow.timeoutSeconds = 0.3;

    const HttpRequest cases[] = {
        Get(closed.Url("/refused")), // nothing listening
        slow,                        // answer never comes
        Get("ftp://127.0.0.1/file"), // only http and https are allowed
        Get("not a url at all"),
        Get(""),
    };
    for (const HttpRequest& request : cases)
    {
        HttpResponse response = Fetch(request);
        EXPECT_TRUE(response.networkError) << request.url;
        EXPECT_EQ(response.status, 0) << request.url;
        EXPECT_FALSE(response.error.empty()) << request.url;
        EXPECT_FALSE(response.Ok()) << request.url;
        EXPECT_FALSE(response.IsHttpError()) << request.url;
    }
}

TEST_F(HttpClientTest, CompletionsRunOnlyInsidePollOnTheCallersThread)
{
    bool insidePoll = false;
    int calls = 0;
    int callsOutsidePoll = 0;
    std::thread::id caller = std::this_thread::get_id();
    std::thread::id ranOn;
    auto done = [&](const HttpResponse&)
    {
        ++calls;
        if (!insidePoll) ++callsOutsidePoll;
        ranOn = std::this_thread::get_id();
    };
    client.Send(Get(server.Url("/a")), done);
    // One that fails at once still waits for Poll.
    client.Send(Get(""), done);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(client.Pending(), 2u);

    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (calls < 2 && std::chrono::steady_clock::now() < giveUp)
    {
        insidePoll = true;
        client.Poll();
        insidePoll = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(callsOutsidePoll, 0);
    EXPECT_EQ(ranOn, caller);
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, CancelSuppressesTheCompletion)
{
    int cancelledCalls = 0;
    int keptCalls = 0;
    engine::RequestId first =
        client.Send(Get(server.Url("/one")), [&](const HttpResponse&) { ++cancelledCalls; });
    engine::RequestId second =
        client.Send(Get(server.Url("/two")), [&](const HttpResponse&) { ++keptCalls; });
    EXPECT_NE(first, second);
    client.Poll(); // already in flight when cancelled
    client.Cancel(first);
    EXPECT_EQ(client.Pending(), 1u);
    client.Cancel(first);      // twice is harmless
    client.Cancel(first + 99); // unknown too

    EXPECT_TRUE(client.WaitForAll(WAIT_SECONDS));
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(keptCalls, 1);
    client.Cancel(second); // after completion: nothing left to cancel
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, CompletionMayCancelAnotherFinishedOne)
{
    // Both fail at once, so both are finished and waiting in the same Poll.
    std::vector<int> order;
    engine::RequestId second = 0;
    client.Send(Get(""),
                [&](const HttpResponse&)
                {
                    order.push_back(1);
                    client.Cancel(second);
                });
    second = client.Send(Get(""), [&](const HttpResponse&) { order.push_back(2); });
    client.Poll();
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, CompletionMaySendAFollowUp)
{
    server.Respond("/first", {200, "next=/second", {}, false});
    std::string secondBody;
    client.Send(Get(server.Url("/first")),
                [&](const HttpResponse& response)
                {
                    std::string path = response.body.substr(response.body.find('=') + 1);
                    client.Send(Get(server.Url(path)),
                                [&](const HttpResponse& next) { secondBody = next.body; });
                });
    EXPECT_TRUE(client.WaitForAll(WAIT_SECONDS));
    EXPECT_EQ(secondBody, "ok");
    ASSERT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(server.Requests()[1].target, "/second");
}

TEST_F(HttpClientTest, ThrowingCompletionIsLoggedAndOthersStillRun)
{
    int ran = 0;
    client.Send(Get(server.Url("/a")), [&](const HttpResponse&) { ++ran; });
    client.Send(Get(server.Url("/b")),
                [&](const HttpResponse&) { throw std::runtime_error("boom in handler"); });
    client.Send(Get(server.Url("/c")), [&](const HttpResponse&) { throw 42; });
    client.Send(Get(server.Url("/d")), [&](const HttpResponse&) { ++ran; });
    EXPECT_TRUE(client.WaitForAll(WAIT_SECONDS));

    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(log.Contains("boom in handler", LogLevel::Error));
    EXPECT_TRUE(log.Contains(server.Url("/c"), LogLevel::Error));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(HttpClientTest, LogShowsMethodPathAndStatusButNoSecrets)
{
    server.Respond("/missing", {404, "", {}, false});
    HttpRequest post = engine::MakeGamePost(server.Url("/score?token=QUERYSECRET"), "pin=BODYSECRET");
    post.headers = {{"Authorization", "Bearer HEADERSECRET"}};
    Fetch(post);
    Fetch(Get("http://player:PASSSECRET@127.0.0.1:" + std::to_string(server.Port()) + "/missing#FRAGSECRET"));

    EXPECT_TRUE(log.Contains("POST " + server.Url("/score"), LogLevel::Log));
    EXPECT_TRUE(log.Contains("POST " + server.Url("/score") + " -> 200", LogLevel::Log));
    EXPECT_TRUE(log.Contains("GET " + server.Url("/missing") + " -> 404", LogLevel::Log));
    // One line as each request goes out and one as it completes.
    EXPECT_EQ(log.Count(LogLevel::Log), 4);
    for (const engine::LogLine& line : log.Lines())
    {
        for (const char* secret : {"SECRET", "token", "pin=", "Bearer", "player"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

TEST(HttpClientLifetimeTest, DestroyingTheClientDropsUnfinishedRequests)
{
    silk::test::QuietLog log;
    TestHttpServer server;
    server.Respond("/hang", {200, "", {}, true});
    int calls = 0;
    {
        HttpClient client;
        client.Send(Get(server.Url("/hang")), [&](const HttpResponse&) { ++calls; });
        client.Send(Get(""), [&](const HttpResponse&) { ++calls; });
        client.Poll(); // delivers the instant failure, starts the other
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(client.Pending(), 1u);
    }
    EXPECT_EQ(calls, 1);
}

} // namespace
