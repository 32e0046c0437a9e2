#pragma once

#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"

#include <cstdint>
#include <string>

namespace engine
{

class AudioClip;
class AudioSource;

/// What happened to the sound.
enum class AudioEventKind
{
    /// A source started its clip (also a restart of a playing source).
    Play,
    /// A source started a one-shot clip on top of whatever it plays.
    PlayOneShot,
    /// A voice was stopped before its end (by Stop, a new clip, disabling or destroying the source).
    Stop,
    /// A voice reached the end of its clip.
    End,
    /// All audio was paused.
    Pause,
    /// All audio was resumed.
    Resume,
};

/// The readable name of an event kind ("Play", "PlayOneShot"...).
const char* AudioEventKindName(AudioEventKind kind);

/// One thing the audio layer did, as the recorder keeps it and a device receives it.
struct AudioEvent
{
    /// What happened.
    AudioEventKind kind = AudioEventKind::Play;
    /// The voice: one play of one clip, the same id from its start to its stop or end. 0 for a Stop that
    /// found nothing playing, and for Pause and Resume.
    uint64_t voice = 0;
    /// The source (empty for Pause and Resume).
    Handle<AudioSource> source;
    /// The name of the source's object.
    std::string sourceName;
    /// The clip (null for voice 0). Clips are assets and live as long as the world.
    const AudioClip* clip = nullptr;
    /// The clip's name.
    std::string clipName;
    /// The voice's volume: the source volume times the one-shot's scale (0 when muted), before the mixer.
    float volume = 0;
    /// The source's pitch.
    float pitch = 1;
    /// The source's spatial blend: 0 flat, 1 positional.
    float spatialBlend = 0;
    /// Whether the voice loops.
    bool loop = false;
    /// The source's world position.
    Vector3 position;
    /// The mixer group the source plays into ("" for none).
    std::string group;
    /// The frame it happened in.
    int64_t frame = 0;
    /// Real seconds since the world started.
    double unscaledTime = 0;
};

} // namespace engine
