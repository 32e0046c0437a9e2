/*
 * Byte-based string helpers for splitting, joining, trimming, searching, replacing, escaping and
 * ASCII case changes. They keep no shared state and do not consult the locale, so UTF-8 sequences
 * pass through whole. Functions returning std::string or a vector of strings hand back copies,
 * whereas TrimView returns a window into its input, which must outlive it.
 */
#include "engine/text/Strings.h"

namespace engine
{
namespace
{
bool IsSpace(char c)
{
    // A fixed list rather than std::isspace, whose result depends on the locale and which is
    // undefined for negative char values.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// One body serves both strings and views. The separator goes before each piece except the first,
// so an empty list gives "" and a single piece comes back without a separator.
template <class Piece> std::string JoinPieces(const std::vector<Piece>& parts, std::string_view separator)
{
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}
} // namespace

std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty)
{
    // The view covers the by-value parameter as a one-character string. It stays valid for the
    // whole call, and the pieces returned are copies of text.
    return Split(text, std::string_view(&separator, 1), removeEmpty);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty)
{
    std::vector<std::string> parts;
    // An empty separator would be found at start every time without advancing it, so the loop
    // below would never end.
    if (separator.empty())
    {
        if (!(removeEmpty && text.empty())) parts.emplace_back(text);
        return parts;
    }
    size_t start = 0;
    for (;;)
    {
        // The piece after the last separator is added before the loop stops, so "a,,b" gives "a",
        // "", "b" and "a," gives "a", "". In the latter case start equals text.size(), which
        // substr still accepts.
        size_t at = text.find(separator, start);
        std::string_view piece =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!(removeEmpty && piece.empty())) parts.emplace_back(piece);
        if (at == std::string_view::npos) break;
        start = at + separator.size();
    }
    return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    return JoinPieces(parts, separator);
}

std::string Join(const std::vector<std::string_view>& parts, std::string_view separator)
{
    return JoinPieces(parts, separator);
}

std::string_view TrimView(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Trim(std::string_view text)
{
    return std::string(TrimView(text));
}

std::string TrimStart(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    return std::string(text);
}

std::string TrimEnd(std::string_view text)
{
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.starts_with(prefix);
}
bool EndsWith(std::string_view text, std::string_view suffix)
{
    return text.ends_with(suffix);
}
bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}
bool Contains(std::string_view text, char c)
{
    return text.find(c) != std::string_view::npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    // An empty pattern matches everywhere without moving start, so it has to leave before the
    // loop.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t start = 0;
    for (;;)
    {
        size_t at = text.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(text.substr(start, at - start));
        out.append(to);
        // The search resumes in the source after the match, so inserted text is never scanned
        // again: replacing "aa" with "a" in "aaa" gives "aa", and a replacement that contains the
        // pattern still terminates.
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string EscapeControlCharacters(std::string_view text)
{
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    // A lower bound only, as each escaped byte grows to two or four characters.
    out.reserve(text.size());
    for (char c : text)
    {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass the < 0x20
        // test, so the comparison and the table lookups use the unsigned value.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\\')
            out += "\\\\";
        else if (byte < 0x20 || byte == 0x7F)
        {
            out += "\\x";
            // High half first, then low: byte 0x1B gives '1' and 'B', written as \x1B.
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
        }
        else
            out += c;
    }
    return out;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

std::string ToUpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = UpperAscii(c);
    return out;
}

bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b)
{
    // Equal lengths are also what keeps b[i] in range in the loop.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

} // namespace engine
