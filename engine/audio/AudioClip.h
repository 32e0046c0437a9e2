#pragma once

#include "engine/assets/SettingsAsset.h"

#include <memory>
#include <string>

namespace engine
{

/// A sound, as a settings asset so that tables and sources name it by resource path
/// (content/assets/Audio/PlayerMove.json = {"type": "AudioClip", "fields": {"length": 0.4, "file": ...}}).
/// Headless, a clip is its name and its length; the window front-end plays its file.
class AudioClip : public SettingsAsset
{
    SILK_TYPE(AudioClip)

    /// A clip made in code (tests, tools); add it to the asset store to give it a name and a path.
    static std::unique_ptr<AudioClip> Make(double lengthSeconds, std::string file = {});

    /// Seconds the clip lasts at pitch 1 (never negative).
    double Length() const { return length; }
    /// Sets the length; negative or non-finite values become 0.
    void SetLength(double seconds);
    /// The sound file under content/audio/ that the front-end plays; empty headless.
    const std::string& File() const { return file; }

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("length", length);
        v("file", file);
    }
    /// Checks the authored length.
    void OnLoaded() override;

private:
    double length = 0;
    std::string file;
};

} // namespace engine
