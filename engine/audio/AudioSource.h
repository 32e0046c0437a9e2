#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEvent.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine
{

class AudioSystem;

/// A sound source on a game object: its clip plays with Play and, on top of it, any number of one-shot
/// clips. Sound plays in real time, so it goes on while the time scale is 0; only the global audio pause
/// holds it. A clip ends once its length has passed (divided by the pitch); a looping clip never ends.
/// Disabling or destroying the source stops what it plays.
class AudioSource : public Component
{
    SILK_TYPE(AudioSource)

    /// The highest pitch a source takes.
    static constexpr float MAX_PITCH = 3.0f;

    ~AudioSource() override;

    /// The clip Play plays, or null.
    AudioClip* Clip() const { return clip; }
    /// Sets the clip Play plays; when the source plays another clip, that voice stops.
    void SetClip(AudioClip* value);
    /// The volume, 0 to 1.
    float Volume() const { return volume; }
    /// Sets the volume, clamped to 0..1 (anything not a number is 0).
    void SetVolume(float value);
    /// The pitch: playback speed, 0 to MAX_PITCH.
    float Pitch() const { return pitch; }
    /// Sets the pitch, clamped to 0..MAX_PITCH (anything not a number is 1).
    void SetPitch(float value);
    /// Whether Play's clip starts over at its end instead of ending.
    bool Loop() const { return loop; }
    /// Sets the loop setting (a playing clip follows it from now on).
    void SetLoop(bool value) { loop = value; }
    /// The spatial blend: 0 flat, 1 positional.
    float SpatialBlend() const { return spatialBlend; }
    /// Sets the spatial blend, clamped to 0..1.
    void SetSpatialBlend(float value);
    /// Whether the source is silenced (it still plays and ends as usual).
    bool Mute() const { return mute; }
    /// Silences the source or lets it be heard.
    void SetMute(bool value) { mute = value; }
    /// Whether the clip starts each time the source becomes active and enabled.
    bool PlayOnAwake() const { return playOnAwake; }
    /// Sets whether the clip starts when the source becomes active and enabled.
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    /// The mixer the source plays into, or null.
    AudioMixer* Mixer() const { return mixer; }
    /// The mixer group the source plays into ("" for none).
    const std::string& OutputGroup() const { return output; }
    /// Routes the source into a group of a mixer (null and "" for none).
    void SetOutput(AudioMixer* target, std::string group);

    /// Plays the clip from its start (restarting it when it plays). Nothing without a clip; refused with a
    /// warning while the source is not active and enabled.
    void Play();
    /// Plays a clip once on top of whatever the source plays, at the source volume times volumeScale
    /// (clamped to 0..1). Refused with a warning for a null clip or an inactive source.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.0f);
    /// Stops the clip and every one-shot.
    void Stop();
    /// Whether the clip or any one-shot is playing (also while all audio is paused).
    bool IsPlaying() const { return mainPlaying || !oneShots.empty(); }
    /// Seconds into Play's clip (0 when it does not play).
    double Time() const { return mainPlaying ? main.time : 0.0; }
    /// How many one-shots are playing.
    int OneShotCount() const { return static_cast<int>(oneShots.size()); }
    /// What a listener hears of the clip: volume, mute, the mixer group's gain and the global volume.
    float EffectiveVolume() const;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("clip", clip);
        v("volume", volume);
        v("pitch", pitch);
        v("loop", loop);
        v("spatialBlend", spatialBlend);
        v("mute", mute);
        v("playOnAwake", playOnAwake);
        v("mixer", mixer);
        v("output", output);
    }

    /// Brings authored values into range.
    void Awake() override;
    /// Starts the clip when it plays on awake.
    void OnEnable() override;
    /// Stops what the source plays.
    void OnDisable() override;

private:
    friend class AudioSystem;

    /// One play of one clip.
    struct Voice
    {
        uint64_t id = 0;
        const AudioClip* clip = nullptr;
        float volumeScale = 1;
        double time = 0;
    };

    /// Moves every voice on by `seconds` of real time; false once nothing plays.
    bool Advance(double seconds, AudioSystem& system);
    void StopVoices(AudioSystem& system);
    void Emit(AudioSystem& system, AudioEventKind kind, const Voice* voice, bool loops);
    bool CanPlay(const char* what) const;

    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float spatialBlend = 0;
    bool mute = false;
    bool playOnAwake = false;
    AudioMixer* mixer = nullptr;
    std::string output;

    bool mainPlaying = false;
    Voice main;
    std::vector<Voice> oneShots;
    bool registered = false;
};

} // namespace engine
