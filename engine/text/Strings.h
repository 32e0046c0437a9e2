#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// Splits at every separator; empty pieces are kept unless removeEmpty. Empty text gives one empty piece
/// (none with removeEmpty).
std::vector<std::string> Split(std::string_view text, char separator, bool removeEmpty = false);
/// Splits at every occurrence of a separator string; an empty separator gives the whole text.
std::vector<std::string> Split(std::string_view text, std::string_view separator, bool removeEmpty = false);
/// Joins pieces with a separator between them.
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
/// Joins views with a separator between them.
std::string Join(const std::vector<std::string_view>& parts, std::string_view separator);

/// Drops ASCII whitespace (space, tab, CR, LF, VT, FF) at both ends.
std::string Trim(std::string_view text);
/// Drops ASCII whitespace at the start.
std::string TrimStart(std::string_view text);
/// Drops ASCII whitespace at the end.
std::string TrimEnd(std::string_view text);
/// Trim without copying; the view points into text.
std::string_view TrimView(std::string_view text);

/// Whether text begins with prefix (case-sensitive, ordinal).
bool StartsWith(std::string_view text, std::string_view prefix);
/// Whether text ends with suffix (case-sensitive, ordinal).
bool EndsWith(std::string_view text, std::string_view suffix);
/// Whether text contains part (an empty part is always contained).
bool Contains(std::string_view text, std::string_view part);
/// Whether text contains the character.
bool Contains(std::string_view text, char c);
/// Replaces every non-overlapping occurrence of from, left to right; an empty from changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// The text with every ASCII control character (NUL included, DEL too) written as \xHH and every backslash
/// doubled, so that a console line shows all of it on one line.
std::string EscapeControlCharacters(std::string_view text);

/// Lower-cases A-Z only; other bytes (including UTF-8) pass through.
std::string ToLowerAscii(std::string_view text);
/// Upper-cases a-z only; other bytes (including UTF-8) pass through.
std::string ToUpperAscii(std::string_view text);
/// Equality ignoring the case of A-Z.
bool EqualsIgnoreCaseAscii(std::string_view a, std::string_view b);

} // namespace engine
