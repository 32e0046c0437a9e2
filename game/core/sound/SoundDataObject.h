#pragma once

#include "engine/assets/SettingsAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/event/Event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Sounds
{

/// The game's sound table and its switch: one entry per sound identifier, the mixer the sources play into,
/// and the "audio-value" switch in the preferences store (1 on, 0 off, missing counts as on). The switch is
/// read on every request, so a change in the settings takes effect at the next sound.
class SoundDataObject : public engine::SettingsAsset
{
    SILK_TYPE(SoundDataObject)

    /// The sound identifiers every caller of the audio manager passes.
    enum class SoundFxType : int32_t
    {
        PlayerSpawn = 0,
        PlayerMove = 1,
        PlayerAttack = 2,
        PlayerWrap = 3,
        PlayerDead = 4,
        PlayerLevelUp = 5,
        SpiderSpawn = 6,
        SpiderDead = 7,
        SpiderAttack = 8,
        SpiderRangeAttack = 9,
        HumanMeleeAttack = 10,
        HumanRangeAttack = 11,
        HumanFireAttack = 12,
        HumanDead = 13,
        BuildingTower = 14,
        BuildingWeb = 15,
        MeatConvert = 16,
        SpawnEgg = 17,
        DestroyCamp = 18,
        DestroyWall = 19,
        UpgradeBuy = 20,
        PickUp = 21,
        Music = 22,
        QuestNew = 23,
        QuestSuccess = 24,
        QuestFail = 25,
        PotionDrink = 26,
    };
    /// How many identifiers there are.
    static constexpr int SOUND_FX_TYPE_COUNT = 27;

    /// One table entry.
    struct Sound
    {
        /// Label for whoever edits the table.
        std::string name;
        /// The identifier.
        SoundFxType soundType = SoundFxType::PlayerSpawn;
        /// Positional (full spatial blend) or flat.
        bool is3DSound = false;
        /// A disabled entry plays nothing (music ignores it).
        bool isDisabled = true;
        /// One is chosen at random for each play.
        std::vector<engine::AudioClip*> clips;
        /// Playback volume.
        float clipVolume = 1;

        /// Authored fields.
        template <class V> void Fields(V& v)
        {
            v("name", name);
            v("soundType", soundType);
            v("is3DSound", is3DSound);
            v("isDisabled", isDisabled);
            v("clips", clips);
            v("clipVolume", clipVolume);
        }
    };

    /// The sound switch's key.
    std::string saveKey = "audio-value";
    /// The mixer with the exposed volumes "EffectVolume" and "MusicVolume".
    engine::AudioMixer* audioMixer = nullptr;
    /// The table; the first entry of a type wins.
    std::vector<Sound> sounds;
    /// Kept for listeners that want to hear of a sound; nothing raises it yet.
    engine::Event<> OnSoundPlay;

    /// Authored fields.
    template <class V> void Fields(V& v)
    {
        v("saveKey", saveKey);
        v("audioMixer", audioMixer);
        v("sounds", sounds);
    }

    /// True when the stored switch is 0.
    bool IsSoundDisabled() const;
    /// Stores the switch (1 on, 0 off); not flushed.
    void SaveValue(bool isOn);
    /// The first entry of a type, or null.
    const Sound* FindSound(SoundFxType type) const;
};

} // namespace Sounds
