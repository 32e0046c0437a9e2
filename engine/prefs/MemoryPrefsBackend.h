#pragma once

#include "engine/prefs/IPrefsBackend.h"

namespace engine
{

/// Keeps preferences in memory: for tests and for runs that must not touch the disk.
class MemoryPrefsBackend : public IPrefsBackend
{
public:
    /// Starts with these values as the stored copy.
    explicit MemoryPrefsBackend(PrefsMap stored = {});

    /// Hands back the stored copy (the preset, or the last successful save).
    PrefsLoad Load() override;
    /// Replaces the stored copy, unless saves are set to fail.
    bool Save(const PrefsMap& values) override;
    /// Reads the text back into the stored copy (the path a background writer takes).
    bool Write(const std::string& text, std::string& problem) override;

    /// Replaces the stored copy that the next Load hands back.
    void SetStored(PrefsMap values) { stored = std::move(values); }
    /// Makes every following Save fail (true) or succeed again (false).
    void SetFailSaves(bool fail) { failSaves = fail; }
    /// How many saves succeeded.
    int SaveCount() const { return saveCount; }
    /// How many saves were asked for, failed ones included.
    int SaveAttempts() const { return saveAttempts; }
    /// The stored copy.
    const PrefsMap& Saved() const { return stored; }

private:
    PrefsMap stored;
    bool failSaves = false;
    int saveCount = 0;
    int saveAttempts = 0;
};

} // namespace engine
