#pragma once

namespace Oru::Extend
{

/// The game's audio around an ad: muted while a callback ad plays and put back as it was when it ends.
class Sound
{
public:
    /// Keeps the current global audio pause and pauses all audio.
    static void SoundMute();
    /// Puts the kept global audio pause back.
    static void SoundOpen();
    /// Keeps the current global audio pause without changing it.
    static void SoundStatus();
    /// Whether all audio is paused now.
    static bool AudioPaused();

private:
    struct State
    {
        bool audioListennerPause = false;
    };
    static State& Current();
};

} // namespace Oru::Extend
