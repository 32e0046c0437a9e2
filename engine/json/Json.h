#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{

/// The engine's JSON value. Objects keep their keys in insertion order, so dumps list fields the way
/// they are declared and saves diff cleanly.
using Json = nlohmann::ordered_json;

/// How deep arrays and objects may nest in a text ParseJson reads (far beyond any real document).
constexpr int MAX_JSON_DEPTH = 512;

/// Parses text into out. Never throws; on failure returns false, leaves out untouched and (when error
/// is given) describes the fault with its line and column. A text nested deeper than MAX_JSON_DEPTH is
/// refused before it is parsed. Every JSON read from outside the program goes through here.
bool ParseJson(std::string_view text, Json& out, std::string* error);

/// One-line text. Invalid UTF-8 inside strings is replaced, never thrown.
std::string DumpCompact(const Json& value);
/// Indented text (two spaces). Invalid UTF-8 inside strings is replaced, never thrown.
std::string DumpPretty(const Json& value);

/// Reads and parses a whole file. Never throws; the error names the file.
bool ReadJsonFile(const std::filesystem::path& path, Json& out, std::string* error);
/// Writes text to a file, replacing it. A plain write: callers that need durability use the prefs module.
bool WriteTextFile(const std::filesystem::path& path, std::string_view text);

/// A float as the shortest decimal that reads back as the same float (0.1f is written 0.1).
/// Non-finite values become null, which is what JSON can hold.
Json FloatToJson(float value);
/// A double as JSON; dumps already print the shortest round-trip decimal. Non-finite values become null.
Json DoubleToJson(double value);

} // namespace engine
