/*
 * Checks the REST side of the cloud store in two stages. The first two tests work offline: they
 * build requests from fixed settings, or feed hand-made answers to the static readers, and compare
 * exact text. The last test drives the same backend through the connector and the Parse adapter
 * against a live server, and is skipped unless an environment variable names a settings file.
 * There each adapter call only starts work, so the test waits for the backend to finish before it
 * reads what the callbacks wrote. Everything is compiled in developer builds only.
 */
#if SILK_DEVELOPER_BUILD

#include "game/services/cloud/RestCloudBackend.h"

#include "engine/net/UrlEncoding.h"
#include "game/services/cloud/CloudConnector.h"
#include "game/services/cloud/ParseCloudAdapter.h"
#include "tests/support/QuietLog.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace
{

using namespace Tessarin::Cloud;

// The address ends in a slash, and the expected addresses below hold a single slash before
// "classes" and "config", so joining must not double it.
CloudDeploymentSettings Settings()
{
    CloudDeploymentSettings settings;
    settings.applicationId = "app-id-value";
    settings.clientKey = "secret-client-key";
    settings.serverAddress = "http://127.0.0.1:1/parse/";
    return settings;
}

// Names are compared exactly, case included. A missing header gives an empty string, so the
// caller's comparison fails with a readable message.
std::string Header(const engine::HttpRequest& request, const std::string& name)
{
    for (const auto& [key, value] : request.headers)
        if (key == name) return value;
    return {};
}

TEST(RestCloudBackendTest, QueryValuesAndIdsAreEncodedNeverPasted)
{
    RestCloudBackend rest(Settings());
    struct Case
    {
        const char* value;
        const char* encoded;
    };
    // The value is escaped twice, first as JSON and then as a URL. In the second case the quote
    // becomes \" and then %5C%22, while the & becomes %26, so the text can neither close the JSON
    // string nor start another query parameter.
    const Case cases[] = {
        {"ann", "%7B%22name%22%3A%22ann%22%7D"},
        {"a\"}&where={", "%7B%22name%22%3A%22a%5C%22%7D%26where%3D%7B%22%7D"},
        {"x y/z?#", "%7B%22name%22%3A%22x%20y%2Fz%3F%23%22%7D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rest.FindRequest("Saves", FieldEquals{"name", c.value}).url,
                  std::string("http://127.0.0.1:1/parse/classes/Saves?where=") + c.encoded)
            << c.value;
    // Without a filter no where parameter is added at all, not even an empty one.
    EXPECT_EQ(rest.FindRequest("DevTeam", std::nullopt).url, "http://127.0.0.1:1/parse/classes/DevTeam");
    // Slashes and the question mark in an id are encoded while dots stay, so the id remains one
    // path segment under Saves and cannot climb to another endpoint.
    EXPECT_EQ(rest.ObjectRequest(engine::HttpMethod::Delete, "Saves", "../schemas/x?y").url,
              "http://127.0.0.1:1/parse/classes/Saves/..%2Fschemas%2Fx%3Fy");
    EXPECT_EQ(rest.ConfigRequest().url, "http://127.0.0.1:1/parse/config");

    // The body is compared as text, so the fields must keep the order in which they were given:
    // name, then level.
    const engine::HttpRequest create = rest.CreateRequest("Saves", {{"name", "a\"b"}, {"level", 3}});
    EXPECT_EQ(create.body, "{\"name\":\"a\\\"b\",\"level\":3}");
    EXPECT_EQ(create.contentType, "application/json");
    EXPECT_EQ(Header(create, "X-Parse-Application-Id"), "app-id-value");
    EXPECT_EQ(Header(create, "X-Parse-Client-Key"), "secret-client-key");
    // The client key in the settings contains the word "secret", which is what makes this search
    // meaningful.
    EXPECT_EQ(create.url.find("secret"), std::string::npos) << "keys travel in headers only";
}

TEST(RestCloudBackendTest, AnswersAndFailuresAreRead)
{
    // The id and both timestamps are taken out of the answer; what is left becomes the object's
    // own fields. createdAt is "c" here, so it is not checked as a date.
    const CloudObject object = RestCloudBackend::ObjectFromJson(engine::Json::parse(
        R"({"objectId":"Ab12","createdAt":"c","updatedAt":"2026-12-31T10:28:32.038Z","name":"n","level":4})"));
    EXPECT_EQ(object.objectId, "Ab12");
    EXPECT_EQ(object.updatedAt, "2026-12-31T10:28:32.038Z");
    EXPECT_EQ(object.fields, engine::Json::parse(R"({"name":"n","level":4})"));

    struct Case
    {
        engine::HttpResponse response;
        const char* message;
    };
    // The server's own error text wins when the body is JSON that carries one. A body that is not
    // JSON, or an empty one, falls back to the response's transport text, as with "HTTP 403" for
    // "<html>".
    const Case cases[] = {
        {{404, R"({"code":101,"error":"Object not found."})", "HTTP 404", false}, "Object not found."},
        {{403, "<html>", "HTTP 403", false}, "HTTP 403"},
        {{0, "", "Connection refused", true}, "Connection refused"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestCloudBackend::FailureMessage(c.response), c.message);

    // The three digits after the point are milliseconds, so .038 must give 38, and the result must
    // be marked as UTC.
    engine::DateTime date;
    EXPECT_TRUE(TryParseBackendDate("2026-12-31T10:28:32.038Z", date));
    EXPECT_EQ(date, engine::DateTime(2026, 12, 31, 10, 28, 32, 38, engine::DateTimeKind::Utc));
    // The format is strict: a date alone, month 13, a two-digit fraction, a space in place of the
    // T and a leading sign are all refused.
    for (const char* bad : {"", "2026-12-31", "2026-13-31T10:28:32.038Z", "2026-12-31T10:28:32.03Z",
                            "2026-12-31 10:28:32Z", "+026-12-31T10:28:32Z"})
        EXPECT_FALSE(TryParseBackendDate(bad, date)) << bad;
}

// Against a real backend: SILK_CLOUD_TEST_SETTINGS names a deployment settings file of a server made for the
// test (scripts/backend starts one). Without it the test reports itself skipped.
class RestCloudBackendServerTest : public ::testing::Test
{
protected:
    // A skip or a failed assertion here keeps the test body from running, so the body can rely on
    // settings having been read.
    void SetUp() override
    {
        const char* file = std::getenv("SILK_CLOUD_TEST_SETTINGS");
        if (!file || !*file) GTEST_SKIP() << "no test backend: SILK_CLOUD_TEST_SETTINGS is not set";
        std::string why;
        auto read = CloudDeploymentSettings::Read(file, &why);
        ASSERT_TRUE(read) << why;
        settings = *read;
    }

    CloudDeploymentSettings settings;
    // Collects the lines logged during the test, which are searched for the keys at the end.
    silk::test::QuietLog log;
};

TEST_F(RestCloudBackendServerTest, TheAdapterStoresListsAndDeletesSavesOnTheServer)
{
    CloudConnector connector;
    connector.Initialize<ParseCloudAdapter>(
        {settings.applicationId, settings.clientKey, settings.serverAddress});
    auto* adapter = static_cast<ParseCloudAdapter*>(CloudConnector::Adapter());
    auto* rest = static_cast<RestCloudBackend*>(adapter->Store());
    // Waiting lets the requests begun by Initialize finish; the connection state and the base
    // config are read only after that.
    ASSERT_TRUE(rest->WaitForAll(10));
    EXPECT_TRUE(adapter->IsConnected());
    EXPECT_EQ(adapter->GetBaseConfigString(), "{\"answer\":42}");

    std::vector<std::string> names;
    std::string failure;
    // Shared by the calls below. It keeps the last message until something clears it, so a later
    // check can also see an earlier failure.
    auto fail = [&](const std::string& message) { failure = message; };
    adapter->GetDevNamesListAsync(fail, [&](std::vector<std::string> got) { names = std::move(got); });
    ASSERT_TRUE(rest->WaitForAll(10));
    EXPECT_EQ(failure, "");
    std::sort(names.begin(), names.end()); // the server keeps no order without one asked
    EXPECT_EQ(names, (std::vector<std::string>{"ann", "bo\"b&where={}"}));

    // A name with quotes and query characters reaches the where clause as a value.
    std::string document(10000, 'x');
    // Wraps the 10,000 letters as a JSON object in text form, 10,011 characters in all. It must
    // come back unchanged as one string, with its inner quotes intact.
    document = "{\"text\":\"" + document + "\"}";
    int stored = 0;
    for (const std::string& name : {std::string("bo\"b&where={}"), std::string("ann")})
        adapter->SaveDevSaveData({"", name, "1.2.0", 5, {}, document}, fail, [&] { ++stored; });
    ASSERT_TRUE(rest->WaitForAll(10));
    ASSERT_EQ(stored, 2) << failure;

    // Two saves were stored under different names, so getting exactly one back shows that the
    // filter matched the whole awkward name.
    std::vector<SavesElementData> saves;
    adapter->GetDevSavesForName("bo\"b&where={}", fail,
                                [&](std::vector<SavesElementData> got) { saves = got; });
    ASSERT_TRUE(rest->WaitForAll(10));
    ASSERT_EQ(saves.size(), 1u) << failure;
    EXPECT_EQ(saves[0].SavedData, document);
    EXPECT_EQ(saves[0].Level, 5);
    EXPECT_EQ(saves[0].Version, "1.2.0");
    EXPECT_EQ(saves[0].ObjectId.size(), 10u);

    bool deleted = false;
    adapter->DeleteObject("Saves", saves[0].ObjectId, fail, [&] { deleted = true; });
    ASSERT_TRUE(rest->WaitForAll(10));
    EXPECT_TRUE(deleted) << failure;
    // Deleting the same id again must fail, and the message expected is the server's error text,
    // not the HTTP status.
    adapter->DeleteObject("Saves", saves[0].ObjectId, fail, [] {});
    ASSERT_TRUE(rest->WaitForAll(10));
    EXPECT_EQ(failure, "Object not found.");

    // Cleared so that the next message can only come from the query for an unknown name. An empty
    // result is reported as a failure, not as an empty list.
    failure.clear();
    adapter->GetDevSavesForName("nobody", fail, [](std::vector<SavesElementData>) {});
    ASSERT_TRUE(rest->WaitForAll(10));
    EXPECT_EQ(failure, "There is no saves for the user: nobody");

    for (const engine::LogLine& line : log.Lines())
    {
        EXPECT_EQ(line.text.find(settings.clientKey), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(settings.applicationId), std::string::npos) << line.text;
    }
    // The connector hands out its adapter through static calls, so it is shut down here, after the
    // last use of the adapter and rest pointers.
    CloudConnector::Shutdown();
}

} // namespace

#endif
