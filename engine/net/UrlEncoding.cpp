/*
 * Percent-encodes text for URLs and form bodies. Queries and forms share one pair writer and
 * differ only in how a space is written; the helpers append to the caller's string, so
 * UrlWithQuery extends its copy of the URL directly.
 */
#include "engine/net/UrlEncoding.h"

namespace engine
{
namespace
{
constexpr char HEX_DIGITS[] = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

void AppendEncoded(std::string& out, std::string_view text, bool spaceAsPlus)
{
    for (char ch : text)
    {
        // Where char is signed, a byte such as 0xE9 would be negative and the shift below would
        // index outside HEX_DIGITS; as unsigned it gives %E9.
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c))
        {
            out += ch;
        }
        else if (spaceAsPlus && c == ' ')
        {
            out += '+';
        }
        else
        {
            out += '%';
            out += HEX_DIGITS[c >> 4];
            out += HEX_DIGITS[c & 0x0F];
        }
    }
}

void AppendPairs(std::string& out, const UrlParams& params, bool spaceAsPlus)
{
    bool first = true;
    for (const auto& [name, value] : params)
    {
        if (!first) out += '&';
        first = false;
        AppendEncoded(out, name, spaceAsPlus);
        out += '=';
        AppendEncoded(out, value, spaceAsPlus);
    }
}
} // namespace

std::string UrlEncode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    AppendEncoded(out, text, false);
    return out;
}

std::string FormEncode(const UrlParams& params)
{
    std::string out;
    AppendPairs(out, params, true);
    return out;
}

std::string UrlWithQuery(std::string_view url, const UrlParams& params)
{
    if (params.empty()) return std::string(url);
    std::string_view fragment;
    std::string_view base = url;
    if (size_t hash = url.find('#'); hash != std::string_view::npos)
    {
        base = url.substr(0, hash);
        fragment = url.substr(hash);
    }
    std::string out(base);
    // "a" gets '?', "a?x=1" gets '&', while "a?" and "a?x=1&" need nothing. back() is reached only
    // when base holds a '?', so base is not empty there.
    if (base.find('?') == std::string_view::npos)
        out += '?';
    else if (base.back() != '?' && base.back() != '&')
        out += '&';
    AppendPairs(out, params, false);
    out += fragment;
    return out;
}

std::string StripQuery(std::string_view url)
{
    // With neither character present the search yields npos, and substr keeps the whole URL.
    return std::string(url.substr(0, url.find_first_of("?#")));
}

} // namespace engine
