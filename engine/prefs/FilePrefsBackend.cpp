#include "engine/prefs/FilePrefsBackend.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine
{

namespace
{

constexpr const char* MAIN_NAME = "prefs.json";
constexpr const char* BACKUP_NAME = "prefs.json.bak";
constexpr const char* TEMP_NAME = "prefs.json.tmp";
constexpr const char* ASIDE_PREFIX = "prefs.json.unreadable-";
constexpr int MAX_ASIDE_SUFFIX = 100000;

std::string ErrnoText(int error)
{
    return std::generic_category().message(error);
}

std::string Quote(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

/// Builds the map while nlohmann parses, so float values are read from their own digits (a detour through
/// double could round differently) and unsupported values can be skipped one key at a time.
class PrefsReader : public nlohmann::json_sax<nlohmann::json>
{
public:
    PrefsMap values;
    std::vector<std::string> skipped;
    std::string problem;

    bool null() override { return Unsupported("null"); }
    bool boolean(bool) override { return Unsupported("a boolean"); }

    bool number_integer(number_integer_t value) override
    {
        if (depth != 1) return depth > 1 || NotAnObject();
        if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
            return Skip("an integer outside the 32-bit range");
        values[currentKey] = static_cast<int32_t>(value);
        return true;
    }

    bool number_unsigned(number_unsigned_t value) override
    {
        if (depth != 1) return depth > 1 || NotAnObject();
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<int32_t>::max()))
            return Skip("an integer outside the 32-bit range");
        values[currentKey] = static_cast<int32_t>(value);
        return true;
    }

    bool number_float(number_float_t value, const string_t& text) override
    {
        if (depth != 1) return depth > 1 || NotAnObject();
        // Integers too long for 64 bits arrive here too; they are still integers, just unusable ones.
        if (text.find_first_of(".eE") == std::string::npos)
            return Skip("an integer outside the 32-bit range");
        float parsed = 0.0f;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec == std::errc() && end == text.data() + text.size())
        {
            values[currentKey] = parsed;
            return true;
        }
        // from_chars refuses values that underflow; those still have a nearest float.
        if (std::isfinite(value) &&
            std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))
        {
            values[currentKey] = static_cast<float>(value);
            return true;
        }
        return Skip("a number outside the float range");
    }

    bool string(string_t& value) override
    {
        if (depth != 1) return depth > 1 || NotAnObject();
        values[currentKey] = std::move(value);
        return true;
    }

    bool binary(binary_t&) override { return Unsupported("binary data"); }

    bool start_object(std::size_t) override
    {
        if (depth == 1) Skip("an object");
        ++depth;
        return true;
    }

    bool key(string_t& name) override
    {
        if (depth == 1) currentKey = std::move(name);
        return true;
    }

    bool end_object() override
    {
        --depth;
        return true;
    }

    bool start_array(std::size_t) override
    {
        if (depth == 0) return NotAnObject();
        if (depth == 1) Skip("an array");
        ++depth;
        return true;
    }

    bool end_array() override
    {
        --depth;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        // Drop the library's "[json.exception...] " tag; the rest says where and what.
        std::string text = error.what();
        auto tagEnd = text.find("] ");
        problem = tagEnd == std::string::npos ? text : text.substr(tagEnd + 2);
        return false;
    }

private:
    bool Unsupported(const char* what)
    {
        if (depth != 1) return depth > 1 || NotAnObject();
        return Skip(what);
    }

    bool Skip(const char* what)
    {
        // A later duplicate key wins in JSON, so a skipped one also hides an earlier value.
        values.erase(currentKey);
        skipped.push_back("key '" + currentKey + "': it holds " + what + ", which a preference cannot store");
        return true;
    }

    bool NotAnObject()
    {
        problem = "the top level is not a JSON object";
        return false;
    }

    int depth = 0;
    std::string currentKey;
};

std::string EscapedJsonString(const std::string& text, bool& replaced)
{
    try
    {
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
    }
    catch (const nlohmann::json::type_error&)
    {
        replaced = true;
        return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

std::string UtcStamp(std::chrono::system_clock::time_point when)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    if (gmtime_r(&seconds, &utc) == nullptr) return "00000000T000000";
    auto digits = [](int value, int width)
    {
        std::string text = std::to_string(value < 0 ? 0 : value);
        if (static_cast<int>(text.size()) < width)
            text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
        return text;
    };
    return digits(utc.tm_year + 1900, 4) + digits(utc.tm_mon + 1, 2) + digits(utc.tm_mday, 2) + "T" +
           digits(utc.tm_hour, 2) + digits(utc.tm_min, 2) + digits(utc.tm_sec, 2);
}

/// Writes all of text to fd, retrying short writes and interrupts; returns 0 or the errno.
int WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size())
    {
        ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0)
        {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(wrote);
    }
    return 0;
}

/// Moves from to to without ever replacing an existing file; returns 0 or the errno (EEXIST when taken).
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // The file system cannot promise "no replace"; checking first is the best left to do.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

} // namespace

struct FilePrefsBackend::ReadResult
{
    enum class Status
    {
        Missing,
        Ok,
        Unreadable,
    };
    Status status = Status::Missing;
    PrefsMap values;
    std::vector<std::string> skipped;
    std::string problem;

    void LogSkipped(const std::filesystem::path& path) const
    {
        for (const std::string& line : skipped)
            Log::Warning("Preferences: " + Quote(path) + ": skipped " + line);
    }
};

FilePrefsBackend::FilePrefsBackend(std::filesystem::path folder)
    : folder(std::move(folder)), clock([] { return std::chrono::system_clock::now(); })
{
}

std::filesystem::path FilePrefsBackend::MainPath() const
{
    return folder / MAIN_NAME;
}

std::filesystem::path FilePrefsBackend::BackupPath() const
{
    return folder / BACKUP_NAME;
}

std::filesystem::path FilePrefsBackend::TempPath() const
{
    return folder / TEMP_NAME;
}

FilePrefsBackend::ReadResult FilePrefsBackend::ReadFile(const std::filesystem::path& path) const
{
    ReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
    {
        if (errno == ENOENT) return result;
        result.status = ReadResult::Status::Unreadable;
        result.problem = ErrnoText(errno);
        return result;
    }
    result.status = ReadResult::Status::Unreadable;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    {
        result.problem = "not a regular file";
        ::close(fd);
        return result;
    }
    std::string text;
    char buffer[16384];
    for (;;)
    {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0)
        {
            if (errno == EINTR) continue;
            result.problem = ErrnoText(errno);
            ::close(fd);
            return result;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);

    PrefsReader reader;
    if (!nlohmann::json::sax_parse(text, &reader) || !reader.problem.empty())
    {
        result.problem = reader.problem.empty() ? "not valid JSON" : reader.problem;
        return result;
    }
    result.status = ReadResult::Status::Ok;
    result.values = std::move(reader.values);
    result.skipped = std::move(reader.skipped);
    return result;
}

std::filesystem::path FilePrefsBackend::SetAsideName() const
{
    return folder / (ASIDE_PREFIX + UtcStamp(clock()));
}

PrefsLoad FilePrefsBackend::Load()
{
    PrefsLoad load;
    const std::filesystem::path mainPath = MainPath();
    const std::filesystem::path backupPath = BackupPath();

    ReadResult main = ReadFile(mainPath);
    if (main.status == ReadResult::Status::Ok)
    {
        main.LogSkipped(mainPath);
        load.values = std::move(main.values);
        load.origin = PrefsOrigin::Main;
        return load;
    }

    ReadResult backup = ReadFile(backupPath);
    if (main.status == ReadResult::Status::Missing)
    {
        if (backup.status == ReadResult::Status::Ok)
        {
            // A save stopped between its two renames, or someone removed the file: the backup is the
            // last good copy.
            Log::Warning("Preferences: " + Quote(mainPath) + " is missing; using " + Quote(backupPath));
            backup.LogSkipped(backupPath);
            load.values = std::move(backup.values);
            load.origin = PrefsOrigin::Backup;
        }
        else if (backup.status == ReadResult::Status::Unreadable)
        {
            Log::Error("Preferences: " + Quote(mainPath) + " is missing and " + Quote(backupPath) +
                       " is unreadable (" + backup.problem + "); starting with empty preferences");
        }
        return load;
    }

    // The main file is there but unusable: keep its bytes under a name nothing ever reuses, so the player's
    // settings can still be recovered by hand.
    std::string what;
    std::filesystem::path base = SetAsideName();
    std::filesystem::path aside = base;
    int moveError = EEXIST;
    for (int suffix = 1; suffix <= MAX_ASIDE_SUFFIX && moveError == EEXIST; ++suffix)
    {
        moveError = RenameNoReplace(mainPath, aside);
        if (moveError == EEXIST) aside = base.string() + "-" + std::to_string(suffix);
    }
    if (moveError == 0)
    {
        load.setAside = aside;
        what = "moved it aside to " + Quote(aside.filename());
    }
    else
    {
        what = "could not move it aside (" + ErrnoText(moveError) + ")";
    }

    if (backup.status == ReadResult::Status::Ok)
    {
        backup.LogSkipped(backupPath);
        load.values = std::move(backup.values);
        load.origin = PrefsOrigin::Backup;
        what += "; using " + Quote(backupPath);
    }
    else if (backup.status == ReadResult::Status::Unreadable)
    {
        what += "; " + Quote(backupPath) + " is unreadable too (" + backup.problem +
                "); starting with empty preferences";
    }
    else
    {
        what += "; no backup, starting with empty preferences";
    }
    Log::Error("Preferences: " + Quote(mainPath) + " is unreadable (" + main.problem + "); " + what);
    return load;
}

bool FilePrefsBackend::Save(const PrefsMap& values)
{
    const std::filesystem::path mainPath = MainPath();
    const std::filesystem::path backupPath = BackupPath();
    const std::filesystem::path tempPath = TempPath();
    bool tempWritten = false;

    auto fail = [&](const std::string& what, int error)
    {
        if (tempWritten) ::unlink(tempPath.c_str());
        Log::Error("Preferences: could not save " + Quote(mainPath) + ": " + what + " (" + ErrnoText(error) +
                   ")");
        return false;
    };

    const std::string text = ToText(values);

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (Fails(SaveStep::CreateFolder)) ec = std::make_error_code(std::errc::io_error);
    if (ec) return fail("cannot create the folder " + Quote(folder), ec.value());

    int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + Quote(tempPath), errno);
    tempWritten = true;
    int error = 0;
    if (Fails(SaveStep::WriteTemp))
    {
        // Stop half way, as a full disk would.
        WriteAll(fd, text.substr(0, text.size() / 2));
        error = EIO;
    }
    else
    {
        error = WriteAll(fd, text);
    }
    if (error != 0)
    {
        ::close(fd);
        return fail("cannot write " + Quote(tempPath), error);
    }
    if (Fails(SaveStep::SyncTemp))
        error = EIO;
    else if (::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error != 0) return fail("cannot flush " + Quote(tempPath) + " to disk", error);

    // Keep the current file as the backup only when it is good; a broken one must not replace the last
    // good backup.
    bool movedToBackup = false;
    if (ReadFile(mainPath).status == ReadResult::Status::Ok)
    {
        if (Fails(SaveStep::KeepBackup))
            error = EIO;
        else if (::rename(mainPath.c_str(), backupPath.c_str()) != 0)
            error = errno;
        if (error != 0) return fail("cannot keep the previous copy as " + Quote(backupPath), error);
        movedToBackup = true;
    }

    if (Fails(SaveStep::Replace))
        error = EIO;
    else if (::rename(tempPath.c_str(), mainPath.c_str()) != 0)
        error = errno;
    if (error != 0)
    {
        // Put the previous copy back where the next load looks first.
        if (movedToBackup) ::rename(backupPath.c_str(), mainPath.c_str());
        return fail("cannot move " + Quote(tempPath) + " into place", error);
    }
    tempWritten = false;

    // The renames only last through a power cut once the folder itself is on disk.
    if (Fails(SaveStep::SyncFolder))
    {
        error = EIO;
    }
    else
    {
        int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0)
        {
            error = errno;
        }
        else
        {
            if (::fsync(dirFd) != 0) error = errno;
            ::close(dirFd);
        }
    }
    if (error != 0)
        return fail("the new file is in place but the folder could not be flushed to disk", error);
    return true;
}

std::string FilePrefsBackend::ToText(const PrefsMap& values)
{
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : values)
    {
        std::string written;
        bool replaced = false;
        if (const int32_t* number = std::get_if<int32_t>(&value))
        {
            written = std::to_string(*number);
        }
        else if (const float* real = std::get_if<float>(&value))
        {
            if (!std::isfinite(*real))
            {
                Log::Warning("Preferences: key '" + key +
                             "' holds a float JSON cannot store (infinite or NaN); "
                             "it is not saved");
                continue;
            }
            char buffer[64];
            auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, *real);
            written.assign(buffer, ec == std::errc() ? end : buffer);
            // "2" would read back as an integer; the point keeps the type.
            if (written.find_first_of(".eE") == std::string::npos) written += ".0";
        }
        else
        {
            written = EscapedJsonString(std::get<std::string>(value), replaced);
        }
        std::string quotedKey = EscapedJsonString(key, replaced);
        if (replaced)
            Log::Warning("Preferences: key " + quotedKey +
                         " holds text that is not valid UTF-8; the bad bytes are saved as U+FFFD");
        text += first ? "\n    " : ",\n    ";
        text += quotedKey + ": " + written;
        first = false;
    }
    text += first ? "}\n" : "\n}\n";
    return text;
}

std::filesystem::path DefaultPrefsFolder()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Relative values are to be ignored: they would move with the working folder.
    if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / "silkhold";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0')
        return std::filesystem::path(home) / ".local" / "share" / "silkhold";
    return std::filesystem::path(".") / "silkhold-data";
}

} // namespace engine
