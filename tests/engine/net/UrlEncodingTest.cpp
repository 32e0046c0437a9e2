#include "engine/net/UrlEncoding.h"
#include "engine/net/HttpRequest.h"

#include <gtest/gtest.h>

namespace
{
using engine::UrlParams;

struct TextCase
{
    std::string input;
    std::string expected;
};

TEST(UrlEncodingTest, UrlEncodeKeepsOnlyUnreserved)
{
    const TextCase cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},
        {"k=v&x", "k%3Dv%26x"},
        {"/?#[]@!$'()*,;:", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"},
        {"100%", "100%25"},
        {"\xC3\xA9", "%C3%A9"},                      // UTF-8 bytes, uppercase hex
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"}, // NUL and the byte range ends
        {"\r\n", "%0D%0A"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(engine::UrlEncode(c.input), c.expected) << c.input;
}

TEST(UrlEncodingTest, FormEncodeJoinsPairsWithPlusForSpace)
{
    struct Case
    {
        UrlParams params;
        std::string expected;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"a", "1"}}, "a=1"},
        {{{"a", "1"}, {"b", "2"}}, "a=1&b=2"},
        {{{"name", "silk spider"}}, "name=silk+spider"},
        // A literal plus must not read back as a space.
        {{{"sum", "1+1=2"}}, "sum=1%2B1%3D2"},
        {{{"k&y", "v&l"}}, "k%26y=v%26l"},
        {{{"empty", ""}, {"", "nameless"}}, "empty=&=nameless"},
        // Order is kept, duplicates too.
        {{{"z", "1"}, {"a", "2"}, {"z", "3"}}, "z=1&a=2&z=3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::FormEncode(c.params), c.expected) << c.expected;
}

TEST(UrlEncodingTest, UrlWithQueryPicksTheSeparator)
{
    struct Case
    {
        std::string url;
        UrlParams params;
        std::string expected;
    };
    const Case cases[] = {
        {"http://h/p", {}, "http://h/p"},
        {"http://h/p?x=1", {}, "http://h/p?x=1"},
        {"http://h/p", {{"a", "1"}}, "http://h/p?a=1"},
        {"http://h/p", {{"a", "1"}, {"b", "x y"}}, "http://h/p?a=1&b=x%20y"},
        {"http://h/p?x=1", {{"a", "1"}}, "http://h/p?x=1&a=1"},
        {"http://h/p?", {{"a", "1"}}, "http://h/p?a=1"},
        {"http://h/p?x=1&", {{"a", "1"}}, "http://h/p?x=1&a=1"},
        // The query goes before the fragment, and a '?' inside the fragment doesn't count.
        {"http://h/p#top", {{"a", "1"}}, "http://h/p?a=1#top"},
        {"http://h/p#frag?no", {{"a", "1"}}, "http://h/p?a=1#frag?no"},
        {"http://h/p?x=1#top", {{"a", "&"}}, "http://h/p?x=1&a=%26#top"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::UrlWithQuery(c.url, c.params), c.expected) << c.url;
}

TEST(UrlEncodingTest, StripQueryDropsQueryAndFragment)
{
    const TextCase cases[] = {
        {"", ""},
        {"http://h/p", "http://h/p"},
        {"http://h/p?key=secret", "http://h/p"},
        {"http://h/p?", "http://h/p"},
        {"http://h/p#frag", "http://h/p"},
        {"http://h/p?a=1#frag", "http://h/p"},
        {"http://h/p#frag?a=1", "http://h/p"},
        {"http://h:8080/a/b/?a", "http://h:8080/a/b/"},
        {"?only", ""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(engine::StripQuery(c.input), c.expected) << c.input;
}

TEST(UrlEncodingTest, MakeGamePostPicksContentTypeByEndpoint)
{
    struct Case
    {
        std::string url;
        std::string expectedType;
    };
    const Case cases[] = {
        {"https://example.test/api/postLittleGameData", "application/octet-stream"},
        {"https://example.test/api/postLittleGameData?slot=2", "application/octet-stream"},
        {"https://example.test/v2/postLittleGameData/extra", "application/octet-stream"},
        {"https://example.test/api/postScore", "application/x-www-form-urlencoded"},
        {"https://example.test/api/postlittlegamedata",
         "application/x-www-form-urlencoded"}, // exact case only
        {"https://example.test/api/postLittleGame", "application/x-www-form-urlencoded"},
        {"", "application/x-www-form-urlencoded"},
    };
    const std::string body("raw\0bytes\xFF", 10);
    for (const Case& c : cases)
    {
        engine::HttpRequest request = engine::MakeGamePost(c.url, body);
        EXPECT_EQ(request.method, engine::HttpMethod::Post) << c.url;
        EXPECT_EQ(request.url, c.url);
        EXPECT_EQ(request.contentType, c.expectedType) << c.url;
        // The body is sent as given in both cases: the caller form-encodes where needed.
        EXPECT_EQ(request.body, body) << c.url;
    }
}

} // namespace
