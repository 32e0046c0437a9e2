#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine
{

/// Name/value pairs for a query string or a form body, sent in this order.
using UrlParams = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte except the RFC 3986 unreserved set (A-Z a-z 0-9 - . _ ~), as %XX in uppercase.
std::string UrlEncode(std::string_view text);

/// An application/x-www-form-urlencoded body "a=1&b=2". Spaces become '+', other bytes outside the
/// unreserved set become %XX (so a literal '+' is sent as %2B).
std::string FormEncode(const UrlParams& params);

/// The URL with the parameters appended (UrlEncode'd, spaces as %20) after '?' or '&' as needed, ahead of any
/// #fragment. No parameters leaves the URL unchanged.
std::string UrlWithQuery(std::string_view url, const UrlParams& params);

/// The URL without its ?query and #fragment.
std::string StripQuery(std::string_view url);

} // namespace engine
