// The game's own sound content: the full table, the mixer, and the audio manager of the game scene.

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/sound/AudioManager.h"
#include "tests/game/flow/GlobalManagerFixture.h"

#include <gtest/gtest.h>

namespace
{

using Sounds::AudioManager;
using Sounds::SoundDataObject;

TEST(AudioContent, TheTableHoldsEveryIdentifierEnabledWithClipsInOrder)
{
    silk::test::TestWorld tw({SILK_CONTENT_DIR});
    auto* table = tw->Assets().Load<SoundDataObject>("Data/Settings/SoundDataObject");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->saveKey, "audio-value");
    ASSERT_NE(table->audioMixer, nullptr);
    EXPECT_TRUE(table->audioMixer->HasParameter(AudioManager::EFFECT_VOLUME));
    EXPECT_TRUE(table->audioMixer->HasParameter(AudioManager::MUSIC_VOLUME));

    // An ASSERT, because the loop below indexes the table up to this count and would run past the
    // end of a shorter one.
    ASSERT_EQ(table->sounds.size(), static_cast<size_t>(SoundDataObject::SOUND_FX_TYPE_COUNT));
    for (int i = 0; i < SoundDataObject::SOUND_FX_TYPE_COUNT; ++i)
    {
        const SoundDataObject::Sound& sound = table->sounds[static_cast<size_t>(i)];
        SCOPED_TRACE(sound.name);
        // Each entry sits at the index of its own type. Together with the size check this means
        // one entry per type, with no gap and no duplicate.
        EXPECT_EQ(static_cast<int>(sound.soundType), i);
        EXPECT_FALSE(sound.isDisabled);
        EXPECT_FALSE(sound.is3DSound);
        EXPECT_GT(sound.clipVolume, 0.0f);
        EXPECT_LE(sound.clipVolume, 1.0f);
        // An empty list would skip the clip loop below and hide the fault, so it is ruled out
        // first.
        ASSERT_FALSE(sound.clips.empty());
        for (const engine::AudioClip* clip : sound.clips)
        {
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->Length(), 0.0);
        }
    }
}

// Adds nothing to the startup fixture; it only gives these tests their own suite name.
class AudioSceneTest : public silk::test::StartupFixture
{
};

TEST_F(AudioSceneTest, TheGameSceneStartsTheManagerWithEightSourcesAndTheMusic)
{
    // Goes through the real startup into the game scene, so the manager and its sources below come
    // from content and not from test code.
    BootToGame();
    AudioManager* manager = AudioManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->EffectPool(), nullptr);
    EXPECT_EQ(manager->EffectPool()->Elements().size(), 8u);

    engine::AudioSource* music = manager->musicSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->IsPlaying());
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->Name(), "main_loop");
    EXPECT_TRUE(music->Loop());
    EXPECT_FLOAT_EQ(music->Volume(), 0.35f);
    EXPECT_EQ(music->OutputGroup(), "Music");

    manager->PlayFxSound(SoundDataObject::SoundFxType::HumanDead, engine::Vector3(1, 0, 1));
    const engine::AudioEvent* play = tw->Service<engine::AudioSystem>().Recorder().Last();
    ASSERT_NE(play, nullptr);
    // rfind with start 0 finds a match only at the very beginning, so 0 means the name starts with
    // this prefix. The ending is left open because an entry may choose among several clips.
    EXPECT_EQ(play->clipName.rfind("human_dead_", 0), 0u) << play->clipName;
    EXPECT_EQ(play->group, "Effects");
    // The position passed in does not change the recorded volume: it is the entry's clip volume,
    // before distance or mixer.
    EXPECT_FLOAT_EQ(play->volume, 0.6f);

    // Player movement does not go through the pool; the name of the source in the last event shows
    // that the manager used the player's own one.
    manager->PlayFxSound(SoundDataObject::SoundFxType::PlayerMove, engine::Vector3());
    EXPECT_EQ(tw->Service<engine::AudioSystem>().Recorder().Last()->sourceName, "PlayerFxSource");
}

} // namespace
