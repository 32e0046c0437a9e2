#pragma once

#include "engine/prefs/IPrefsBackend.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine
{

/// Stores preferences as one readable JSON object, `prefs.json`, in a folder.
///
/// Saves go through `prefs.json.tmp` and a rename, so a crash or a full disk never leaves a half-written
/// file; the previous good copy is kept as `prefs.json.bak`. A file that cannot be read is moved aside
/// (never deleted) and the backup is used instead. A file read with values a preference cannot hold is kept
/// whole under `prefs.json.kept-<time>` by the first save that would drop them.
class FilePrefsBackend : public IPrefsBackend
{
public:
    /// The steps of a save, in order (tests can make any one of them fail).
    enum class SaveStep
    {
        CreateFolder,
        WriteTemp,
        SyncTemp,
        KeepBackup,
        Replace,
        SyncFolder,
        /// Keeping a copy of a file whose values the loader skipped (only on the first save after such a load).
        KeepUnreadValues,
    };

    /// Wall clock used to stamp the names of set-aside files.
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// The file store living in this folder (created on first save).
    explicit FilePrefsBackend(std::filesystem::path folder);

    /// Reads prefs.json, falling back to prefs.json.bak; logs one error when a file had to be set aside.
    PrefsLoad Load() override;
    /// Writes a text made by Serialize atomically: temporary file, sync, the old file kept as the backup, rename,
    /// folder sync. False with the problem when anything went wrong. Logs nothing, so a writer thread may call it.
    bool Write(const std::string& text, std::string& problem) override;

    /// The folder holding the files.
    const std::filesystem::path& Folder() const { return folder; }
    /// The main file.
    std::filesystem::path MainPath() const;
    /// The previous good copy.
    std::filesystem::path BackupPath() const;
    /// The file a save writes before renaming it into place.
    std::filesystem::path TempPath() const;

    /// Replaces the wall clock (tests pin it to get predictable set-aside names).
    void SetClock(Clock clock) { this->clock = std::move(clock); }
    /// Makes the given save step fail as if the system refused it; nullopt turns that off (tests).
    void FailAtStepForTesting(std::optional<SaveStep> step) { failAt = step; }

    /// The JSON text a save writes for these values (one key a line, sorted, floats always with a point).
    static std::string ToText(const PrefsMap& values);

private:
    struct ReadResult;

    ReadResult ReadFile(const std::filesystem::path& path) const;
    void UseRead(ReadResult& read, const std::filesystem::path& path, PrefsLoad& load);
    int MoveAside(const std::filesystem::path& from, const char* prefix, std::filesystem::path& to) const;
    bool Fails(SaveStep step) const { return failAt && *failAt == step; }

    std::filesystem::path folder;
    Clock clock;
    std::optional<SaveStep> failAt;
    // The bytes of the loaded file when some of its values could not be read; written aside by the next save.
    std::string keepBeforeSave;
};

/// Where the game keeps its preferences: $XDG_DATA_HOME/silkhold, else $HOME/.local/share/silkhold, else
/// ./silkhold-data.
std::filesystem::path DefaultPrefsFolder();

} // namespace engine
