#pragma once

#include "engine/audio/AudioRecorder.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/object/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class AudioSource;
class World;

/// The world's audio (`world.Service<AudioSystem>()`): the global pause and volume, the sources that
/// play, the recorder of everything they do and the device that makes it heard. Playing sources move on
/// by each frame's real time right after the input is sampled, so a sound started in a frame has had
/// that frame's time once the next frame's updates run. Costs nothing while nothing plays.
class AudioSystem
{
public:
    /// A clip counts as ended this close to its length (rounding of summed frame times).
    static constexpr double END_TOLERANCE = 1e-9;

    /// Made by the world on first use.
    explicit AudioSystem(World& world);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    /// Whether all audio is paused: nothing moves on, what plays stays playing.
    bool IsPaused() const { return paused; }
    /// Pauses or resumes all audio (recorded when it changes).
    void SetPaused(bool value);
    /// The global volume, 0 to 1.
    float Volume() const { return volume; }
    /// Sets the global volume, clamped to 0..1 (anything not a number is 0).
    void SetVolume(float value);

    /// Everything the audio did.
    AudioRecorder& Recorder() { return recorder; }
    /// Everything the audio did.
    const AudioRecorder& Recorder() const { return recorder; }
    /// Sends every event from now on to a device as well (null for none).
    void SetDevice(std::unique_ptr<IAudioDevice> value) { device = std::move(value); }
    /// The device, or null.
    IAudioDevice* Device() const { return device.get(); }

    /// How many sources play something now.
    size_t PlayingSourceCount() const;
    /// The world.
    World& GetWorld() const { return world; }

private:
    friend class AudioSource;

    uint64_t NextVoice() { return nextVoice++; }
    void Register(AudioSource& source);
    /// A reset event to fill; Submit sends it.
    AudioEvent& BeginEvent(AudioEventKind kind);
    void Submit();
    void Advance();

    World& world;
    int hookId = 0;
    bool paused = false;
    float volume = 1;
    uint64_t nextVoice = 1;
    std::vector<Handle<AudioSource>> playing;
    AudioRecorder recorder;
    std::unique_ptr<IAudioDevice> device;
    /// Reused for every event, so steady play allocates nothing.
    AudioEvent scratch;
};

} // namespace engine
