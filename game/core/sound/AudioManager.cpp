/*
 * Turns a sound identifier into playback: a request passes the sound switch, finds its table
 * entry, draws a random clip and goes to a source. Movement and wrapping share one source and
 * start only while it is idle; other effects run as a routine that takes a pooled source, waits
 * for the clip's length and hands it back. The volume setters act on the mixer in decibels, not on
 * the sources.
 */
#include "game/core/sound/AudioManager.h"

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SingleInstances.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <string>

namespace Sounds
{

SILK_REGISTER_COMPONENT(AudioManager);

namespace
{

// An entry without clips (or with an empty slot) is a table fault; it plays nothing rather than failing.
engine::AudioClip* RandomClip(const SoundDataObject::Sound& sound)
{
    if (sound.clips.empty()) return nullptr;
    return engine::Random::Shared().Pick(sound.clips);
}

} // namespace

AudioManager* AudioManager::Instance()
{
    return engine::SingleInstances::Current().Get<AudioManager>();
}

void AudioManager::Awake()
{
    // A later instance leaves here with isInstance still false, so its OnDestroy does not release
    // the slot the first one holds.
    if (!engine::SingleInstances::Of(GetWorld()).ClaimFirst(*this)) return;
    isInstance = true;
    GetWorld().DontDestroyOnLoad(&GetGameObject());
}

void AudioManager::Start()
{
    Pool();
    PlayMusic();
}

void AudioManager::OnDestroy()
{
    if (isInstance) engine::SingleInstances::Of(GetWorld()).Release(*this);
}

PoolMono<AudioSourceObject>& AudioManager::Pool()
{
    // Built at start; a sound asked for earlier in the same frame builds it then instead of being lost.
    if (!pool)
    {
        // The copies become children of this object, so they follow it across scene changes.
        pool =
            std::make_unique<PoolMono<AudioSourceObject>>(audioSourcePrefab.Get(), maxCount, &GetTransform());
        pool->isAutoExpand = true;
    }
    return *pool;
}

const SoundDataObject::Sound* AudioManager::Entry(SoundDataObject::SoundFxType type)
{
    const SoundDataObject::Sound* sound = soundDataObject->FindSound(type);
    // The set is touched only when the lookup fails, and insert reports true just the first time
    // for a type.
    if (!sound && reportedMissing.insert(static_cast<int>(type)).second)
    {
        // Once per identifier: movement asks many times a second.
        engine::Log::Warning("[AudioManager] The sound table has no entry for sound " +
                             std::to_string(static_cast<int>(type)));
    }
    return sound;
}

void AudioManager::PlayMusic()
{
    if (!soundDataObject || soundDataObject->IsSoundDisabled()) return;
    const SoundDataObject::Sound* sound = Entry(SoundDataObject::SoundFxType::Music);
    engine::AudioSource* source = musicSource.Get();
    if (!sound || !source) return;
    engine::AudioClip* clip = RandomClip(*sound);
    if (!clip) return;
    source->SetClip(clip);
    source->SetVolume(sound->clipVolume);
    source->Play();
}

void AudioManager::PlayFxSound(SoundDataObject::SoundFxType type, const engine::Vector3& position)
{
    if (!soundDataObject || soundDataObject->IsSoundDisabled()) return;
    const SoundDataObject::Sound* sound = Entry(type);
    if (!sound || sound->isDisabled) return;

    if (type == SoundDataObject::SoundFxType::PlayerMove || type == SoundDataObject::SoundFxType::PlayerWrap)
    {
        engine::AudioSource* source = playerFxSource.Get();
        if (!source || source->IsPlaying()) return;
        engine::AudioClip* clip = RandomClip(*sound);
        if (!clip) return;
        source->SetSpatialBlend(sound->is3DSound ? AudioSourceObject::POSITIONAL_BLEND
                                                 : AudioSourceObject::FLAT_BLEND);
        source->PlayOneShot(clip, sound->clipVolume);
        return;
    }

    engine::AudioClip* clip = RandomClip(*sound);
    if (!clip) return;
    StartRoutine(PlaySound(clip, sound->clipVolume, sound->is3DSound, position));
}

// The position is taken by value because a coroutine keeps a reference parameter as a reference,
// which could dangle once the caller's vector is gone.
engine::Routine AudioManager::PlaySound(engine::AudioClip* clip, float volume, bool is3DSound,
                                        engine::Vector3 position)
{
    AudioSourceObject* element = Pool().GetFreeElement();
    if (!element) co_return;
    element->Init(clip, volume, is3DSound, position);
    // The wait spans frames in which the copy may be destroyed, so it is looked up again through a
    // handle instead of a kept pointer.
    const engine::Handle<AudioSourceObject> source(element);
    // Scaled time: a paused game keeps the source busy.
    co_yield engine::WaitSeconds{clip->Length()};
    if (AudioSourceObject* still = source.Get()) still->Disable();
}

void AudioManager::ToggleVolumeMusic(bool enabled)
{
    if (enabled)
    {
        // Goes through the switch again and draws a new clip, so music does not resume where it
        // stopped.
        PlayMusic();
        return;
    }
    if (engine::AudioSource* source = musicSource.Get()) source->Stop();
}

float AudioManager::VolumeToDecibels(float volume)
{
    // Without this test a negative level would land below silence: -0.5 would give -120 dB.
    if (volume < 0) return SILENT_DECIBELS;
    // Linear in decibels: 0 gives -80, 0.5 gives -40, and 1.7 is capped to 1 and gives 0.
    return std::min(volume, 1.0f) * -SILENT_DECIBELS + SILENT_DECIBELS;
}

void AudioManager::SetVolume(const char* parameter, float decibels)
{
    if (soundDataObject && soundDataObject->audioMixer)
        soundDataObject->audioMixer->SetFloat(parameter, decibels);
}

void AudioManager::ToggleVolumeEffects(bool enabled)
{
    SetVolume(EFFECT_VOLUME, enabled ? FULL_DECIBELS : SILENT_DECIBELS);
}

void AudioManager::ChangeVolumeEffects(float volume)
{
    SetVolume(EFFECT_VOLUME, VolumeToDecibels(volume));
}

void AudioManager::ChangeVolumeMusic(float volume)
{
    SetVolume(MUSIC_VOLUME, VolumeToDecibels(volume));
}

} // namespace Sounds
