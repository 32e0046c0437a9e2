#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/core/sound/AudioSourceObject.h"
#include "game/core/sound/PoolMono.h"
#include "game/core/sound/SoundDataObject.h"

#include <memory>
#include <set>

namespace Sounds
{

/// Plays the game's sound effects by identifier and its music, under the sound switch of the sound table.
/// Effects play on pooled sources that are busy for their clip's length in scaled time, so a paused game
/// keeps them busy; the pool grows by one source whenever every source is busy. The player's movement and
/// wrapping play on the player's own source and are dropped while it plays. Single instance (first wins),
/// kept across scene changes with its sources.
class AudioManager : public engine::Component
{
    SILK_TYPE(AudioManager)

    /// The exposed mixer volume of the effects.
    static constexpr const char* EFFECT_VOLUME = "EffectVolume";
    /// The exposed mixer volume of the music.
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    /// The mixer level of silence, in dB.
    static constexpr float SILENT_DECIBELS = -80.0f;
    /// The mixer level of full volume, in dB.
    static constexpr float FULL_DECIBELS = 0.0f;

    /// The single instance, or null.
    static AudioManager* Instance();

    /// Effect sources made at start.
    int maxCount = 1;
    /// The template of the pooled effect sources.
    engine::Handle<AudioSourceObject> audioSourcePrefab;
    /// The sound table and switch.
    SoundDataObject* soundDataObject = nullptr;
    /// The player's own source (movement and wrapping).
    engine::Handle<engine::AudioSource> playerFxSource;
    /// The music source.
    engine::Handle<engine::AudioSource> musicSource;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("maxCount", maxCount);
        v("audioSourcePrefab", audioSourcePrefab);
        v("soundDataObject", soundDataObject);
        v("playerFxSource", playerFxSource);
        v("musicSource", musicSource);
    }

    /// Plays the sound of an identifier at a world position (nothing while the switch is off or its entry
    /// is disabled).
    void PlayFxSound(SoundDataObject::SoundFxType type, const engine::Vector3& position);
    /// Starts a random clip of the music entry on the music source, while the switch is on.
    void PlayMusic();
    /// True starts the music again (while the switch is on); false stops it.
    void ToggleVolumeMusic(bool enabled);
    /// The effects' mixer volume to full or silence.
    void ToggleVolumeEffects(bool enabled);
    /// The effects' mixer volume from a 0..1 level (negative is silence).
    void ChangeVolumeEffects(float volume);
    /// The music's mixer volume from a 0..1 level (negative is silence).
    void ChangeVolumeMusic(float volume);
    /// The mixer level of a 0..1 volume: silence below 0, else min(volume, 1) * 80 - 80 dB.
    static float VolumeToDecibels(float volume);

    /// The effect pool, or null before it is built.
    const PoolMono<AudioSourceObject>* EffectPool() const { return pool.get(); }

    /// Takes the single-instance slot (a later instance destroys its object) and keeps the object across
    /// scene changes.
    void Awake() override;
    /// Builds the effect pool and starts the music.
    void Start() override;
    /// Clears the instance slot.
    void OnDestroy() override;

private:
    PoolMono<AudioSourceObject>& Pool();
    engine::Routine PlaySound(engine::AudioClip* clip, float volume, bool is3DSound,
                              engine::Vector3 position);
    const SoundDataObject::Sound* Entry(SoundDataObject::SoundFxType type);
    void SetVolume(const char* parameter, float decibels);

    std::unique_ptr<PoolMono<AudioSourceObject>> pool;
    std::set<int> reportedMissing;
    bool isInstance = false;
};

} // namespace Sounds
