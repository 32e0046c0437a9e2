/*
 * Tests ToolManager in three groups: tools that forward to the scripted host, HTTP posts against a
 * loopback server, and static text helpers that need no world. Posts are answered asynchronously,
 * so a test sends one, plays frames until a callback has stored its text, and then checks the
 * callback, the request the server saw and the lines logged on the host.
 */
#include "game/services/sdk/ToolManager.h"
#include "engine/log/Log.h"
#include "tests/game/services/sdk/SdkTestSupport.h"

// The loopback server of the HTTP client's own tests, built into this program too.
#include "tests/engine/net/TestHttpServer.cpp"

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

namespace
{

using engine::HostArgs;
using engine::HostValue;
using Oru::ToolManager;

class ToolManagerTest : public silk::test::SdkFixture
{
protected:
    // The base fixture has already installed the scripted host by now, so the instance is made
    // with that host in place.
    ToolManagerTest() { tools = ToolManager::Instance(); }

    // Plays frames until the post has been answered, for at most a few real seconds.
    void FramesUntilAnswered()
    {
        // Real time, because the answer comes over a socket and not from game time. On a timeout
        // both results stay empty, and the caller's assertions report it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!success && !failure && std::chrono::steady_clock::now() < until)
        {
            // The callbacks arrive while frames are played, so waiting without frames would not
            // finish; the short sleep gives the server time to answer.
            tw.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void Post(const std::string& url, const std::string& body)
    {
        tools->HttpRequest(
            url, body, [this](const std::string& text) { success = text; },
            [this](const std::string& text) { failure = text; });
    }

    // The host debug lines of the post routine, joined.
    std::string HttpLog()
    {
        // Gathers all calls since the test began, so in a test with several posts it also holds
        // the lines of the earlier ones.
        std::string all;
        for (const engine::HostCallRecord& call : Host().Calls())
            if (call.method == "d" && call.args.size() == 2 && call.args[0].AsText() == "HttpRequest")
                all += call.args[1].AsText() + "\n";
        return all;
    }

    ToolManager* tools = nullptr;
    // Optional, so that a callback given empty text can be told from one that was not called; the
    // "200 empty" case depends on it.
    std::optional<std::string> success;
    std::optional<std::string> failure;
};

TEST_F(ToolManagerTest, EachToolIsOneHostCallByName)
{
    ASSERT_NE(tools, nullptr);
    EXPECT_EQ(tools->GetGameObject().Name(), "ToolManager");
    EXPECT_EQ(ToolManager::mTag(), "Tool");
    struct Case
    {
        const char* name;
        std::function<void(ToolManager&)> run;
        const char* method;
        HostArgs args;
    };
    // The shock time of 5000000000 is beyond the 32-bit range, so it shows that the duration
    // reaches the host as a 64-bit value.
    const Case cases[] = {
        {"shock", [](ToolManager& t) { t.ShockPhone(); }, "shockPhone", {}},
        {"shock time", [](ToolManager& t) { t.ShockPhoneTime(5000000000LL); }, "shockPhoneTime",
         {HostValue(int64_t{5000000000LL})}},
        {"exit", [](ToolManager& t) { t.ApplicationExit(); }, "applicationExit", {}},
        {"key", [](ToolManager& t) { t.SetKeyEnable(); }, "setKeyEnable", {}},
        {"toast", [](ToolManager& t) { t.ShowToast("hello"); }, "showToast", {HostValue("hello")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        c.run(*tools);
        EXPECT_EQ(LastArgs(c.method), c.args);
    }
    EXPECT_EQ(tools->HexUnicodeToStr("\\u4e2d"), "");
}

TEST_F(ToolManagerTest, TheStreamRequestSendsNothingOnThePhone)
{
    bool called = false;
    tools->HttpStreamRequest(
        "http://127.0.0.1:1/x", "v", "t", [&](const std::string&) { called = true; },
        [&](const std::string&) { called = true; });
    // The returned object converts to false, meaning there is nothing to run, and null callbacks
    // are accepted.
    EXPECT_FALSE(static_cast<bool>(tools->StreamRequest("http://127.0.0.1:1/x", "v", "t", nullptr, nullptr)));
    // A frame is played first, so that a callback put off until the next frame would be noticed
    // too.
    tw.Frame();
    EXPECT_FALSE(called);
    EXPECT_EQ(tools->PendingRequests(), 0u);
}

TEST_F(ToolManagerTest, APostWithABodyAnsweredWith200CallsSuccess)
{
    silk::test::TestHttpServer server;
    server.Respond("/game/save", {200, "saved", {}, false});
    // The query and the body carry distinctive words, which the log checks below search for.
    Post(server.Url("/game/save?token=secret"), "a=1&pw=hunter2");
    FramesUntilAnswered();
    ASSERT_TRUE(success.has_value());
    EXPECT_EQ(*success, "saved");
    EXPECT_FALSE(failure.has_value());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "a=1&pw=hunter2");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    const std::string log = HttpLog();
    // The logged address ends at the path: the query is cut off before the line is written.
    EXPECT_NE(log.find("HttpRequest url = " + server.Url("/game/save")), std::string::npos) << log;
    EXPECT_NE(log.find("HttpRequest responseCode:200"), std::string::npos) << log;
    EXPECT_EQ(log.find("secret"), std::string::npos) << "no query in the log";
    EXPECT_EQ(log.find("hunter2"), std::string::npos) << "no body in the log";
    EXPECT_EQ(log.find("saved"), std::string::npos) << "no answer body in the log";
}

TEST_F(ToolManagerTest, AnAddressForTheMiniGameUploadIsPostedAsRawBytes)
{
    silk::test::TestHttpServer server;
    // The path alone selects the raw content type; no answer is set up for it because just the
    // request is examined.
    Post(server.Url("/api/postLittleGameData"), "raw");
    FramesUntilAnswered();
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].Header("Content-Type"), "application/octet-stream");
}

TEST_F(ToolManagerTest, EmptyBodiesOtherCodesAndNetworkErrorsGoToError)
{
    struct Case
    {
        const char* name;
        int status;
        const char* body;
        std::string expected;
    };
    // Success needs status 200 and a body that is not empty. Each answer here goes to the error
    // callback with its body as the text, which for the empty 200 is "".
    const Case cases[] = {
        {"200 empty", 200, "", ""},
        {"201", 201, "made", "made"},
        {"302", 302, "moved", "moved"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        silk::test::TestHttpServer server;
        server.Respond("/p", {c.status, c.body, {}, false});
        // The results of the previous case have to go, or FramesUntilAnswered would return at once
        // with the old answer.
        success.reset();
        failure.reset();
        Post(server.Url("/p"), "b");
        FramesUntilAnswered();
        EXPECT_FALSE(success.has_value());
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(*failure, c.expected);
    }

    silk::test::TestHttpServer server;
    server.Respond("/bad", {500, "boom", {}, false});
    success.reset();
    failure.reset();
    Post(server.Url("/bad"), "b");
    FramesUntilAnswered();
    ASSERT_TRUE(failure.has_value());
    EXPECT_FALSE(failure->empty()) << "the error text";
    // A status of 500 is logged as an HTTP error, and the callback still gets some text.
    EXPECT_NE(HttpLog().find(", isHttpError: True"), std::string::npos);

    success.reset();
    failure.reset();
    // This scheme is refused without reaching a server, so the failure is logged as not being an
    // HTTP error, yet the error callback still runs.
    Post("file:///etc/passwd", "b");
    FramesUntilAnswered();
    ASSERT_TRUE(failure.has_value()) << "only http and https are sent";
    EXPECT_NE(HttpLog().find(", isHttpError: False"), std::string::npos);
}

TEST_F(ToolManagerTest, AMissingCallbackIsSkipped)
{
    silk::test::TestHttpServer server;
    tools->HttpRequest(server.Url("/p"), "b", nullptr, nullptr);
    // With no callback to wait for, the pending count is the one sign that the post has finished.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (tools->PendingRequests() > 0 && std::chrono::steady_clock::now() < until) tw.Frame();
    tw.Frame();
    EXPECT_EQ(tools->PendingRequests(), 0u);
}

TEST(ToolUtilities, JsonTestsAndWriters)
{
    // Only a complete object counts as JSON here; arrays, bare strings, cut-off text and empty
    // text are refused even where they would parse.
    EXPECT_TRUE(ToolManager::IsJson(R"({"a":1})"));
    EXPECT_TRUE(ToolManager::IsJson("{}"));
    EXPECT_FALSE(ToolManager::IsJson("[1,2]"));
    EXPECT_FALSE(ToolManager::IsJson("\"text\""));
    EXPECT_FALSE(ToolManager::IsJson("{\"a\":"));
    EXPECT_FALSE(ToolManager::IsJson(""));
    EXPECT_EQ(ToolManager::DictionaryToJson({{"a", "1"}, {"q", "\""}}), R"({"a":"1","q":"\""})");
}

TEST(ToolUtilities, DigestsEncodingsAndMaps)
{
    EXPECT_EQ(ToolManager::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToolManager::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToolManager::Md5("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    // 64 bytes fill one MD5 block exactly, so the padding needs a second block.
    EXPECT_EQ(ToolManager::Md5(std::string(64, 'a')), "014842d480b571495a4a0363793f7367");
    EXPECT_EQ(ToolManager::Base64Encode(""), "");
    // One byte leaves two padding signs, two bytes leave one, and three bytes need none.
    EXPECT_EQ(ToolManager::Base64Encode("f"), "Zg==");
    EXPECT_EQ(ToolManager::Base64Encode("fo"), "Zm8=");
    EXPECT_EQ(ToolManager::Base64Encode("foo"), "Zm9v");
    EXPECT_EQ(ToolManager::Base64Encode("foobar"), "Zm9vYmFy");
    // Bytes above 127 must be treated as unsigned: ff fe splits into the six-bit groups 63, 63 and
    // 56, which encode as "//4" plus one padding sign.
    EXPECT_EQ(ToolManager::Base64Encode("\xff\xfe"), "//4=");
    // Pairs come out in key order, not in the order they were given.
    EXPECT_EQ(ToolManager::DicToString({{"b", "2"}, {"a", "1"}}), "a=1&b=2");
    // Each piece is split at its first equals sign, so b keeps "x=y"; a piece without one is
    // dropped, and "c=" stays with an empty value.
    EXPECT_EQ(ToolManager::StringToDic("a=1&b=x=y&junk&c="), (engine::HostMap{{"a", "1"}, {"b", "x=y"}, {"c", ""}}));
    // The signature is the MD5 of the joined pairs with "&key=" and the key appended, here
    // "a=1&key=k".
    EXPECT_EQ(ToolManager::GenSign("k", {{"a", "1"}}), ToolManager::Md5("a=1&key=k"));
    EXPECT_EQ(ToolManager::GetRandomString(0), "");
    // A negative length is treated like zero.
    EXPECT_EQ(ToolManager::GetRandomString(-3), "");
    const std::string random = ToolManager::GetRandomString(16);
    EXPECT_EQ(random.size(), 16u);
    EXPECT_TRUE(std::all_of(random.begin(), random.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }));
    const auto bytes = ToolManager::StreamRequestByte("value", "tag");
    // Reading back needs the tag the bytes were written with; another tag or empty input gives "".
    EXPECT_EQ(ToolManager::StreamResponseString("tag", bytes), "value");
    EXPECT_EQ(ToolManager::StreamResponseString("other", bytes), "");
    EXPECT_EQ(ToolManager::StreamResponseString("tag", {}), "");
}

} // namespace
