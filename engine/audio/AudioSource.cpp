/*
 * Plays one main clip and any number of overlapping one-shots per source, and reports each start,
 * stop and end as an event. Play and PlayOneShot take a fresh voice id from the audio system,
 * register the source and emit the start. Advance moves the voices forward and emits their ends.
 * Events go through Emit, which fills the system's event and submits it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"

#include <cmath>

namespace engine
{

SILK_REGISTER_COMPONENT(AudioSource);

namespace
{
// Anything not a number reads as 0.
float Clamp(float value, float low, float high)
{
    // NaN fails the first comparison and so yields low, which is 0 for the callers here.
    return value >= low ? (value <= high ? value : high) : low;
}
} // namespace

AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AudioClip* value)
{
    // Setting the same clip again leaves it playing.
    if (value == clip) return;
    if (mainPlaying)
    {
        // A source plays one clip; changing it ends the old one the way the device expects.
        if (AudioSystem* system = GetWorld().FindService<AudioSystem>())
            Emit(*system, AudioEventKind::Stop, &main, loop);
        // The stop is emitted while the voice still holds the old clip, so the event names the
        // sound that was cut off.
        mainPlaying = false;
    }
    clip = value;
}

void AudioSource::SetVolume(float value)
{
    volume = Clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value)
{
    // NaN is caught first because Clamp would turn it into pitch 0, at which a voice makes no
    // progress.
    pitch = std::isnan(value) ? 1.0f : Clamp(value, 0.0f, MAX_PITCH);
}

void AudioSource::SetSpatialBlend(float value)
{
    spatialBlend = Clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetOutput(AudioMixer* target, std::string group)
{
    mixer = target;
    output = std::move(group);
}

bool AudioSource::CanPlay(const char* what) const
{
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource on '") + Name() + "': " + what +
                 " refused, the source is not active and enabled");
    return false;
}

void AudioSource::Play()
{
    if (!CanPlay("Play") || !clip) return;
    AudioSystem& system = GetWorld().Service<AudioSystem>();
    // A restart ends the old voice under its own id before the next line overwrites it. One-shots
    // play on.
    if (mainPlaying) Emit(system, AudioEventKind::Stop, &main, loop);
    main = Voice{system.NextVoice(), clip, 1.0f, 0.0};
    mainPlaying = true;
    system.Register(*this);
    Emit(system, AudioEventKind::Play, &main, loop);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale)
{
    if (!oneShot)
    {
        Log::Warning(std::string("AudioSource on '") + Name() + "': PlayOneShot needs a clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    AudioSystem& system = GetWorld().Service<AudioSystem>();
    if (oneShots.capacity() == 0) oneShots.reserve(4);
    oneShots.push_back(Voice{system.NextVoice(), oneShot, Clamp(volumeScale, 0.0f, 1.0f), 0.0});
    system.Register(*this);
    // The pointer into the vector is good only until the vector next changes, so it must not be
    // kept.
    Emit(system, AudioEventKind::PlayOneShot, &oneShots.back(), false);
}

void AudioSource::Stop()
{
    AudioSystem& system = GetWorld().Service<AudioSystem>();
    if (!IsPlaying())
    {
        // Recorded all the same: the game's stops are part of what it did with the sound.
        Emit(system, AudioEventKind::Stop, nullptr, false);
        return;
    }
    StopVoices(system);
}

void AudioSource::StopVoices(AudioSystem& system)
{
    if (mainPlaying)
    {
        mainPlaying = false;
        Emit(system, AudioEventKind::Stop, &main, loop);
    }
    for (const Voice& voice : oneShots)
        Emit(system, AudioEventKind::Stop, &voice, false);
    oneShots.clear();
}

float AudioSource::EffectiveVolume() const
{
    if (mute) return 0.0f;
    // Clamped again, so a volume that did not pass through SetVolume still counts as 0..1.
    float gain = Clamp(volume, 0.0f, 1.0f);
    if (mixer) gain *= mixer->GroupGain(output);
    if (const AudioSystem* system = GetWorld().FindService<AudioSystem>()) gain *= system->Volume();
    return gain;
}

void AudioSource::Awake()
{
    // Passes the current values through the setters, which bring them into range.
    SetVolume(volume);
    SetPitch(pitch);
    SetSpatialBlend(spatialBlend);
}

void AudioSource::OnEnable()
{
    // Applies each time the source is enabled, not just the first.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable()
{
    if (!IsPlaying()) return;
    if (AudioSystem* system = GetWorld().FindService<AudioSystem>()) StopVoices(*system);
    // Without an audio system the voices are dropped silently; with one, StopVoices has already
    // cleared them.
    mainPlaying = false;
    oneShots.clear();
}

bool AudioSource::Advance(double seconds, AudioSystem& system)
{
    // Voice time is clip time: half a second at pitch 2 advances it by 1 second, and at pitch 0 it
    // stands still.
    const double step = seconds * static_cast<double>(pitch);
    if (mainPlaying)
    {
        main.time += step;
        const double length = main.clip->Length();
        if (loop)
        {
            // The remainder carries over: a 0.4 s clip at time 0.9 wraps to about 0.1. A looping
            // clip of length 0 skips this, which avoids a division by zero, and stays playing
            // without an End.
            if (length > 0 && main.time >= length) main.time = std::fmod(main.time, length);
        }
        else if (main.time >= length - AudioSystem::END_TOLERANCE)
        {
            main.time = length;
            mainPlaying = false;
            Emit(system, AudioEventKind::End, &main, false);
        }
    }
    for (size_t i = 0; i < oneShots.size();)
    {
        Voice& voice = oneShots[i];
        voice.time += step;
        if (voice.time >= voice.clip->Length() - AudioSystem::END_TOLERANCE)
        {
            // Copied because erasing moves later voices down and the reference would no longer
            // mean this one. The index stays put, since the next voice now has it.
            const Voice ended = voice;
            oneShots.erase(oneShots.begin() + static_cast<std::ptrdiff_t>(i));
            Emit(system, AudioEventKind::End, &ended, false);
        }
        else
        {
            ++i;
        }
    }
    return IsPlaying();
}

void AudioSource::Emit(AudioSystem& system, AudioEventKind kind, const Voice* voice, bool loops)
{
    // The event is borrowed from the system and filled in place, so no other event may be begun
    // before Submit.
    AudioEvent& event = system.BeginEvent(kind);
    event.voice = voice ? voice->id : 0;
    event.source = Handle<AudioSource>(this);
    event.sourceName = Name();
    event.clip = voice ? voice->clip : nullptr;
    if (event.clip) event.clipName = event.clip->Name();
    // A one-shot at scale 0.5 on a source at volume 0.5 reports 0.25; without a voice the scale
    // counts as 1.
    event.volume = mute ? 0.0f : Clamp(volume, 0.0f, 1.0f) * (voice ? voice->volumeScale : 1.0f);
    event.pitch = pitch;
    event.spatialBlend = spatialBlend;
    event.loop = loops;
    event.position = GetTransform().Position();
    event.group = output;
    system.Submit();
}

} // namespace engine
