#pragma once

#include "engine/input/ScriptedInputSource.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine
{

/// Reads input scripts: one event a line, `<seconds> <verb> <args>`.
///
/// Verbs: `key-down K`, `key-up K`, `tap K`, `stick X Y`, `pointer-down X Y`, `pointer-up X Y`,
/// `pointer-move X Y`, `tap-object NAME` (the rest of the line, spaces allowed). Keys use KeyCode names.
/// A `#` at the start of a word begins a comment; blank lines are ignored.
class InputScript
{
public:
    /// Adds every event of text to target; on the first bad line adds nothing and sets error to "line N:
    /// ...".
    static bool Parse(std::string_view text, ScriptedInputSource& target, std::string& error);
    /// The largest script file read (a script of timed input is a few kilobytes).
    static constexpr std::uintmax_t MAX_FILE_BYTES = 4u * 1024u * 1024u;
    /// Parse on the contents of a file; a file that cannot be read, is not a regular file or is larger than
    /// MAX_FILE_BYTES is an error too.
    static bool LoadFile(const std::filesystem::path& path, ScriptedInputSource& target, std::string& error);
};

} // namespace engine
