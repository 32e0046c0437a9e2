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
/// (never deleted) and the backup is used instead.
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
    };

    /// Wall clock used to stamp the names of set-aside files.
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    /// The file store living in this folder (created on first save).
    explicit FilePrefsBackend(std::filesystem::path folder);

    /// Reads prefs.json, falling back to prefs.json.bak; logs one error when a file had to be set aside.
    PrefsLoad Load() override;
    /// Writes every value atomically; false (with one error logged) when anything went wrong.
    bool Save(const PrefsMap& values) override;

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
    std::filesystem::path SetAsideName() const;
    bool Fails(SaveStep step) const { return failAt && *failAt == step; }

    std::filesystem::path folder;
    Clock clock;
    std::optional<SaveStep> failAt;
};

/// Where the game keeps its preferences: $XDG_DATA_HOME/silkhold, else $HOME/.local/share/silkhold, else
/// ./silkhold-data.
std::filesystem::path DefaultPrefsFolder();

} // namespace engine
