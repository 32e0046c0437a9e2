#include "engine/prefs/FilePrefsBackend.h"

#include "engine/log/Log.h"
#include "engine/prefs/PrefsText.h"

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
constexpr const char* KEPT_PREFIX = "prefs.json.kept-";
constexpr int MAX_ASIDE_SUFFIX = 100000;

std::string ErrnoText(int error)
{
    return std::generic_category().message(error);
}

std::string Quote(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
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
    // The file's bytes, kept only when some of its values were skipped.
    std::string text;
};

void FilePrefsBackend::UseRead(ReadResult& read, const std::filesystem::path& path, PrefsLoad& load)
{
    for (const std::string& line : read.skipped)
        Log::Warning("Preferences: " + Quote(path) + ": skipped " + line);
    if (!read.skipped.empty())
    {
        // The next save would write the file without those values; it keeps the whole file first.
        keepBeforeSave = std::move(read.text);
        Log::Warning("Preferences: the next save keeps " + Quote(path.filename()) + " as it is under '" +
                     KEPT_PREFIX + "<time>' first, so that the skipped values are not lost");
    }
    load.values = std::move(read.values);
}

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
    // Look before opening: opening a FIFO would wait for a writer for ever, and a device may never end.
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
    {
        if (errno == ENOENT) return result;
        result.status = ReadResult::Status::Unreadable;
        result.problem = ErrnoText(errno);
        return result;
    }
    result.status = ReadResult::Status::Unreadable;
    if (!S_ISREG(info.st_mode))
    {
        result.problem = "not a regular file";
        return result;
    }
    // Non-blocking in case the name was swapped for a FIFO since the look.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
    {
        if (errno == ENOENT) result.status = ReadResult::Status::Missing;
        result.problem = ErrnoText(errno);
        return result;
    }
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

    PrefsTextRead read = ReadPrefsText(text);
    if (!read.ok)
    {
        result.problem = std::move(read.problem);
        return result;
    }
    result.status = ReadResult::Status::Ok;
    result.values = std::move(read.values);
    result.skipped = std::move(read.skipped);
    if (!result.skipped.empty()) result.text = std::move(text);
    return result;
}

int FilePrefsBackend::MoveAside(const std::filesystem::path& from, const char* prefix,
                                std::filesystem::path& to) const
{
    const std::filesystem::path base = folder / (prefix + UtcStamp(clock()));
    to = base;
    int error = EEXIST;
    for (int suffix = 1; suffix <= MAX_ASIDE_SUFFIX && error == EEXIST; ++suffix)
    {
        error = RenameNoReplace(from, to);
        if (error == EEXIST) to = base.string() + "-" + std::to_string(suffix);
    }
    return error;
}

PrefsLoad FilePrefsBackend::Load()
{
    PrefsLoad load;
    const std::filesystem::path mainPath = MainPath();
    const std::filesystem::path backupPath = BackupPath();

    ReadResult main = ReadFile(mainPath);
    if (main.status == ReadResult::Status::Ok)
    {
        UseRead(main, mainPath, load);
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
            UseRead(backup, backupPath, load);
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
    std::filesystem::path aside;
    const int moveError = MoveAside(mainPath, ASIDE_PREFIX, aside);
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
        UseRead(backup, backupPath, load);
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

bool FilePrefsBackend::Write(const std::string& text, std::string& problem)
{
    const std::filesystem::path mainPath = MainPath();
    const std::filesystem::path backupPath = BackupPath();
    const std::filesystem::path tempPath = TempPath();
    bool tempWritten = false;

    auto fail = [&](const std::string& what, int error)
    {
        if (tempWritten) ::unlink(tempPath.c_str());
        problem = "could not save " + Quote(mainPath) + ": " + what + " (" + ErrnoText(error) + ")";
        return false;
    };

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

    // Values the loader could not read are about to leave both copies: the file they came in is kept whole
    // under a name nothing reuses, before anything is replaced.
    if (!keepBeforeSave.empty())
    {
        const std::filesystem::path keptTemp = folder / (std::string(TEMP_NAME) + ".kept");
        int keptFd = ::open(keptTemp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (keptFd < 0) return fail("cannot create " + Quote(keptTemp), errno);
        error = Fails(SaveStep::KeepUnreadValues) ? EIO : WriteAll(keptFd, keepBeforeSave);
        if (error == 0 && ::fsync(keptFd) != 0) error = errno;
        if (::close(keptFd) != 0 && error == 0) error = errno;
        std::filesystem::path kept;
        if (error == 0) error = MoveAside(keptTemp, KEPT_PREFIX, kept);
        if (error != 0)
        {
            ::unlink(keptTemp.c_str());
            return fail("cannot keep a copy of the values it could not read", error);
        }
        keepBeforeSave.clear();
    }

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
    return PrefsToText(values);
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
