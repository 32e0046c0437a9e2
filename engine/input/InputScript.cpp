/*
 * Turns script text into timed events on a ScriptedInputSource. LoadFile checks and reads a file,
 * then hands its text to Parse, which splits each line into words and has ParseLine check them
 * into a Command. The commands reach the target only after the last line has passed. The line
 * helpers return false with a bare message, and Parse puts the line number in front of it.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace engine
{

namespace
{

enum class Verb
{
    KeyDown,
    KeyUp,
    Tap,
    Stick,
    PointerDown,
    PointerUp,
    PointerMove,
    TapObject,
};

struct VerbInfo
{
    std::string_view name;
    Verb verb;
};

// The unknown-verb message in ParseLine repeats these names by hand, and ParseLine and AddCommand
// each switch over the verbs, so a new verb touches all of these places.
constexpr VerbInfo VERBS[] = {
    {"key-down", Verb::KeyDown},
    {"key-up", Verb::KeyUp},
    {"tap", Verb::Tap},
    {"stick", Verb::Stick},
    {"pointer-down", Verb::PointerDown},
    {"pointer-up", Verb::PointerUp},
    {"pointer-move", Verb::PointerMove},
    {"tap-object", Verb::TapObject},
};

// One checked line. The verb decides whether key, value or name carries the argument; the others
// keep their defaults.
struct Command
{
    double at = 0;
    Verb verb = Verb::KeyDown;
    KeyCode key = KeyCode::None;
    InputVector2 value;
    std::string name;
};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

struct Word
{
    // A view into the script text, valid only while that text lives.
    std::string_view text;
    // Offset in the line, from which tap-object cuts its name with the inner spaces intact.
    std::size_t start = 0;
};

/// Splits a line into words, stopping at a word that starts with '#'.
std::vector<Word> SplitWords(std::string_view line, std::size_t& contentEnd)
{
    std::vector<Word> words;
    std::size_t i = 0;
    contentEnd = 0;
    while (i < line.size())
    {
        while (i < line.size() && IsSpace(line[i]))
            ++i;
        // The '#' is looked for only where a word begins, so "Box#2" stays one word.
        if (i >= line.size() || line[i] == '#') break;
        std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i]))
            ++i;
        words.push_back({line.substr(start, i - start), start});
        // Ends up just past the last word, before trailing spaces and any comment: "1 tap-object
        // Big Box # x" gives 20, and the name is the 7 characters from offset 13.
        contentEnd = i;
    }
    return words;
}

// Accepts the text only when all of it is one finite number; value is untouched otherwise.
template <typename T> bool ParseNumber(std::string_view text, T& value)
{
    // from_chars does not take a leading '+', people write one anyway.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    T parsed{};
    // Stops at the first character that does not fit, so "1.5s" leaves end short of the text and
    // is refused. "inf" and "nan" do parse here, which is why the finite check follows.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

/// Reads one line with words into command; false with a message (no line prefix) when it is bad.
bool ParseLine(std::string_view line, const std::vector<Word>& words, std::size_t contentEnd,
               Command& command, std::string& message)
{
    // The first word exists because Parse skips lines without words.
    if (!ParseNumber(words[0].text, command.at))
    {
        message = Quoted(words[0].text) + " is not a time in seconds";
        return false;
    }
    if (command.at < 0)
    {
        message = "time " + Quoted(words[0].text) + " is negative";
        return false;
    }
    if (words.size() < 2)
    {
        message = "missing a verb after the time";
        return false;
    }
    const std::string_view verbName = words[1].text;
    const VerbInfo* info = nullptr;
    for (const VerbInfo& candidate : VERBS)
        if (candidate.name == verbName) info = &candidate;
    if (info == nullptr)
    {
        message =
            "unknown verb " + Quoted(verbName) +
            " (expected key-down, key-up, tap, stick, pointer-down, pointer-up, pointer-move or tap-object)";
        return false;
    }
    command.verb = info->verb;
    // Cannot wrap below zero: a line with fewer than two words has already been refused.
    const std::size_t argumentCount = words.size() - 2;

    // Has to pass before words[2] or words[3] is read. For "1 tap A B" the message is "'tap' takes
    // 1 argument (a key name), got 2".
    auto expectArguments = [&](std::size_t count, const char* shape)
    {
        if (argumentCount == count) return true;
        message = Quoted(verbName) + " takes " + std::to_string(count) +
                  (count == 1 ? " argument" : " arguments") + " (" + shape + "), got " +
                  std::to_string(argumentCount);
        return false;
    };

    switch (command.verb)
    {
    case Verb::KeyDown:
    case Verb::KeyUp:
    case Verb::Tap:
        if (!expectArguments(1, "a key name")) return false;
        if (!KeyCodeFromName(words[2].text, command.key))
        {
            message = "unknown key " + Quoted(words[2].text);
            return false;
        }
        // The name lookup does find "None", and the source would drop such an event silently, so
        // it is reported here.
        if (command.key == KeyCode::None)
        {
            message = "'None' is not a key that can be pressed";
            return false;
        }
        return true;
    case Verb::Stick:
    case Verb::PointerDown:
    case Verb::PointerUp:
    case Verb::PointerMove:
        if (!expectArguments(2, "X Y")) return false;
        for (int axis = 0; axis < 2; ++axis)
        {
            std::string_view text = words[2 + static_cast<std::size_t>(axis)].text;
            // Parsed as float, so a number too large for a float is refused too. A stick axis is
            // not limited to [-1, 1] here; Input::Sample clamps it later.
            float& target = axis == 0 ? command.value.x : command.value.y;
            if (!ParseNumber(text, target))
            {
                message = Quoted(text) + " is not a number";
                return false;
            }
        }
        return true;
    case Verb::TapObject:
        if (argumentCount == 0)
        {
            message = "'tap-object' needs an object name";
            return false;
        }
        // Names may hold spaces: take everything up to the comment.
        command.name = std::string(line.substr(words[2].start, contentEnd - words[2].start));
        return true;
    }
    return true;
}

// Expects a command that ParseLine accepted: its key is real and its time finite, so the source
// drops none of them.
void AddCommand(const Command& command, ScriptedInputSource& target)
{
    switch (command.verb)
    {
    case Verb::KeyDown:
        target.PressKey(command.key, command.at);
        break;
    case Verb::KeyUp:
        target.ReleaseKey(command.key, command.at);
        break;
    case Verb::Tap:
        target.TapKey(command.key, command.at);
        break;
    case Verb::Stick:
        target.SetStick(command.value, command.at);
        break;
    case Verb::PointerDown:
        target.PointerDown(command.value, command.at);
        break;
    case Verb::PointerUp:
        target.PointerUp(command.value, command.at);
        break;
    case Verb::PointerMove:
        target.PointerMove(command.value, command.at);
        break;
    case Verb::TapObject:
        target.TapObject(command.name, command.at);
        break;
    }
}

} // namespace

bool InputScript::Parse(std::string_view text, ScriptedInputSource& target, std::string& error)
{
    std::vector<Command> commands;
    std::size_t lineNumber = 0;
    std::size_t position = 0;
    // With <=, text that is empty or ends in a newline gives one last empty line, which is
    // skipped; position then becomes size + 1 and ends the loop.
    while (position <= text.size())
    {
        std::size_t end = text.find('\n', position);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(position, end - position);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        position = end + 1;
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line in the file.
        ++lineNumber;

        std::size_t contentEnd = 0;
        const std::vector<Word> words = SplitWords(line, contentEnd);
        if (words.empty()) continue;
        Command command;
        std::string message;
        if (!ParseLine(line, words, contentEnd, command, message))
        {
            error = "line " + std::to_string(lineNumber) + ": " + message;
            return false;
        }
        commands.push_back(std::move(command));
    }
    for (const Command& command : commands)
        AddCommand(command, target);
    error.clear();
    return true;
}

// Every failure before Parse sets error and returns without touching target.
bool InputScript::LoadFile(const std::filesystem::path& path, ScriptedInputSource& target, std::string& error)
{
    // Only a regular file of a sane size: a folder or a device would throw or never end.
    std::error_code ec;
    // The overloads taking ec report trouble through it instead of throwing, which matters because
    // these calls stand outside the try block.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status))
    {
        error = "cannot open '" + path.string() + "'";
        return false;
    }
    if (!std::filesystem::is_regular_file(status))
    {
        error = "'" + path.string() + "' is not a regular file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size > MAX_FILE_BYTES)
    {
        error = "'" + path.string() + "' is larger than " + std::to_string(MAX_FILE_BYTES / (1024 * 1024)) +
                " MB, too large for a script";
        return false;
    }
    std::string text;
    try
    {
        // Binary mode keeps the bytes as stored, so the count read can be compared with the file
        // size; Parse removes the '\r' of Windows line ends.
        std::ifstream in(path, std::ios::binary);
        if (!in)
        {
            error = "cannot open '" + path.string() + "'";
            return false;
        }
        // Read no more than the size looked at (and one byte to notice growth).
        text.resize(static_cast<size_t>(size) + 1);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        // Asking for one byte more than the file holds normally ends in eof and fail, so only
        // bad() signals a real read error.
        if (in.bad())
        {
            error = "cannot read '" + path.string() + "'";
            return false;
        }
        // A 100-byte file gets a 101-byte buffer and is cut back to 100 here. If all 101 bytes
        // arrive, the file has grown and is refused below; a file that shrank is parsed as read.
        text.resize(static_cast<size_t>(in.gcount()));
    }
    catch (const std::exception& e)
    {
        error = "cannot read '" + path.string() + "': " + e.what();
        return false;
    }
    if (text.size() > size)
    {
        error = "'" + path.string() + "' grew while it was read";
        return false;
    }
    return Parse(text, target, error);
}

} // namespace engine
