// The audio manager: effects on a pool of sources that grows when every source is busy, the player's own
// source that drops requests while it plays, music, the sound switch and the mixer volumes.

#include "game/core/sound/AudioManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabStore.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{

using Sounds::AudioManager;
using Sounds::SoundDataObject;
using Type = Sounds::SoundDataObject::SoundFxType;

/// A small sound table and an audio manager built in code, started by the first frame.
class AudioManagerTest : public ::testing::Test
{
protected:
    // The tests on freeing sources step just short of this length and just past it, so their steps
    // are written in terms of it.
    static constexpr double HIT_LENGTH = 0.5;
    static constexpr double STEP_LENGTH = 0.3;

    // Builds things in the order they refer to each other: mixer, clips, table, then the source
    // prefab. The manager itself is left to Make, so a test can change the table or the sound
    // switch first.
    AudioManagerTest()
    {
        auto mixer = engine::AudioMixer::Make();
        mixer->AddParameter(AudioManager::EFFECT_VOLUME, 0);
        mixer->AddParameter(AudioManager::MUSIC_VOLUME, 0);
        // Each group takes its gain from one parameter, so changing that parameter is heard on
        // every source that outputs to the group.
        mixer->AddGroup("Effects", AudioManager::EFFECT_VOLUME);
        mixer->AddGroup("Music", AudioManager::MUSIC_VOLUME);
        // The local variable hides the member of the same name, hence this->. The local is moved
        // from here, so everything after must use the pointer returned by the asset store.
        this->mixer = static_cast<engine::AudioMixer*>(tw->Assets().Add("Audio/Mixer", std::move(mixer)));

        hit = Clip("hit", HIT_LENGTH);
        hitAlt = Clip("hit_alt", HIT_LENGTH);
        step = Clip("step", STEP_LENGTH);
        wrap = Clip("wrap", 0.8);
        // 60 seconds is longer than any test here advances, so music that stops was stopped by the
        // manager and did not run out.
        music = Clip("music", 60);

        auto table = std::make_unique<SoundDataObject>();
        table->audioMixer = this->mixer;
        // Each row sets up one case: a duplicate type, a disabled entry, one without clips. The
        // last three arguments are volume, disabled and positional. SpiderDead is left out on
        // purpose, for the test of a missing entry.
        table->sounds = {
            Entry("Hit", Type::HumanMeleeAttack, {hit, hitAlt}, 0.5f, false, true),
            Entry("Hit again", Type::HumanMeleeAttack, {music}, 1.0f, false, false), // the first entry wins
            Entry("Step", Type::PlayerMove, {step}, 0.35f, false, false),
            Entry("Wrap", Type::PlayerWrap, {wrap}, 0.6f, false, true),
            Entry("Music", Type::Music, {music}, 0.35f, true, false), // disabled does not stop music
            Entry("Quiet", Type::QuestFail, {hit}, 1.0f, true, false),
            Entry("Empty", Type::PickUp, {}, 1.0f, false, false),
        };
        sounds = static_cast<SoundDataObject*>(
            tw->Assets().Add("Data/Settings/SoundDataObject", std::move(table)));

        engine::GameObject* prefab = tw->Prefabs().CreateTemplate("AudioSourceObject");
        auto* source = prefab->AddComponent<engine::AudioSource>();
        source->SetOutput(this->mixer, "Effects");
        auto* element = prefab->AddComponent<AudioSourceObject>();
        // The element refers to the source on its own object; each pooled copy needs this link to
        // play on its own source and not on the prefab's.
        element->audioSource = engine::Handle<engine::AudioSource>(source);
        prefabElement = element;
    }

    /// Makes the manager with its two sources; the next frame starts it.
    AudioManager& Make(int maxCount)
    {
        // Both sources are children of the manager's object, so they live and die with it.
        engine::GameObject* root = tw.Create("AudioManager");
        auto* player = tw.Add<engine::AudioSource>("PlayerFxSource", root);
        auto* musicSource = tw.Add<engine::AudioSource>("MusicSource", root);
        // Looping is set on the source here; the manager is not what makes the music loop.
        musicSource->SetLoop(true);
        musicSource->SetOutput(mixer, "Music");
        player->SetOutput(mixer, "Effects");
        auto* manager = root->AddComponent<AudioManager>();
        // The fields are filled in after AddComponent, which works because the manager starts only
        // with the next frame. Running a frame before this point would start it without prefab or
        // table.
        manager->maxCount = maxCount;
        manager->audioSourcePrefab = engine::Handle<AudioSourceObject>(prefabElement);
        manager->soundDataObject = sounds;
        manager->playerFxSource = engine::Handle<engine::AudioSource>(player);
        manager->musicSource = engine::Handle<engine::AudioSource>(musicSource);
        return *manager;
    }
    // One frame is enough for the start: the pool is built and the music plays when this returns,
    // unless sound is switched off.
    AudioManager& Started(int maxCount)
    {
        AudioManager& manager = Make(maxCount);
        tw.Frame();
        return manager;
    }

    engine::AudioClip* Clip(const std::string& name, double length)
    {
        return static_cast<engine::AudioClip*>(
            tw->Assets().Add("Audio/" + name, engine::AudioClip::Make(length)));
    }
    // The two bools are easy to swap at the call: disabled comes first, positional second.
    static SoundDataObject::Sound Entry(std::string name, Type type, std::vector<engine::AudioClip*> clips,
                                        float volume, bool disabled, bool positional)
    {
        SoundDataObject::Sound sound;
        sound.name = std::move(name);
        sound.soundType = type;
        sound.clips = std::move(clips);
        sound.clipVolume = volume;
        sound.isDisabled = disabled;
        sound.is3DSound = positional;
        return sound;
    }

    const engine::AudioRecorder& Recorder() { return tw->Service<engine::AudioSystem>().Recorder(); }
    // Counts from the creation of the world, so the play of the music at start is included; the
    // player's one-shots are counted separately.
    int64_t Plays() { return Recorder().Count(engine::AudioEventKind::Play); }
    int64_t OneShots() { return Recorder().Count(engine::AudioEventKind::PlayOneShot); }

    /// The pooled sources, and how many of them are busy (active).
    size_t PoolSize(const AudioManager& manager) { return manager.EffectPool()->Elements().size(); }
    // Activity stands for busy because a pooled source's object is switched on for a play and off
    // when freed. Handles to destroyed sources count as idle.
    size_t Busy(const AudioManager& manager)
    {
        size_t busy = 0;
        for (const auto& handle : manager.EffectPool()->Elements())
            busy += handle.Get() && handle.Get()->GetGameObject().ActiveSelf() ? 1 : 0;
        return busy;
    }

    // The raw pointers below refer to assets and prefabs held by this world. Being declared first,
    // it exists before the constructor body fills them.
    silk::test::TestWorld tw;
    engine::AudioMixer* mixer = nullptr;
    SoundDataObject* sounds = nullptr;
    AudioSourceObject* prefabElement = nullptr;
    engine::AudioClip* hit = nullptr;
    engine::AudioClip* hitAlt = nullptr;
    engine::AudioClip* step = nullptr;
    engine::AudioClip* wrap = nullptr;
    engine::AudioClip* music = nullptr;
};

TEST_F(AudioManagerTest, StartBuildsTheIdlePoolUnderItselfAndStartsTheMusic)
{
    AudioManager& manager = Started(3);
    EXPECT_EQ(AudioManager::Instance(), &manager);
    ASSERT_NE(manager.EffectPool(), nullptr);
    ASSERT_EQ(PoolSize(manager), 3u);
    EXPECT_EQ(Busy(manager), 0u);
    // Being children of the manager is what lets the sources survive a scene load together with
    // it.
    for (const auto& handle : manager.EffectPool()->Elements())
        EXPECT_EQ(handle.Get()->GetTransform().Parent(), &manager.GetTransform());

    // The music entry is disabled in this table: music does not consult the flag.
    engine::AudioSource& musicSource = *manager.musicSource.Get();
    EXPECT_TRUE(musicSource.IsPlaying());
    EXPECT_EQ(musicSource.Clip(), music);
    EXPECT_FLOAT_EQ(musicSource.Volume(), 0.35f);
    EXPECT_TRUE(Recorder().Last()->loop) << "the music source loops";
}

TEST_F(AudioManagerTest, AnEffectPlaysOnAPooledSourceForItsClipLengthInScaledTime)
{
    AudioManager& manager = Started(2);
    const engine::Vector3 at(4, 0, -2);
    // Two sources are ready and one effect is played, so exactly one may become busy.
    manager.PlayFxSound(Type::HumanMeleeAttack, at);
    ASSERT_EQ(Busy(manager), 1u);

    const engine::AudioEvent& play = *Recorder().Last();
    EXPECT_EQ(play.kind, engine::AudioEventKind::Play);
    // The pick is random, so either clip is right. Hearing the music clip would mean that the
    // second entry of the same type had been used.
    EXPECT_TRUE(play.clip == hit || play.clip == hitAlt) << "a clip of the first entry of the type";
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    // The entry is positional, which gives a blend of 1; the player's step below gives 0.
    EXPECT_FLOAT_EQ(play.spatialBlend, 1.0f);
    EXPECT_EQ(play.position, at);
    EXPECT_EQ(play.group, "Effects");

    // 0.4 s into a clip of 0.5 s the source is still busy; the next step brings it to 0.6 s and it
    // must be free.
    tw.AdvanceScaled(HIT_LENGTH - 0.1);
    EXPECT_EQ(Busy(manager), 1u);
    tw.AdvanceScaled(0.2);
    EXPECT_EQ(Busy(manager), 0u);
    // Freed: stopped, silent and without a clip.
    const engine::AudioSource& source = *manager.EffectPool()->Elements()[0].Get()->audioSource.Get();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Clip(), nullptr);
    EXPECT_FLOAT_EQ(source.Volume(), 0.0f);
}

TEST_F(AudioManagerTest, MoreEffectsThanSourcesGrowThePoolWhichKeepsTheNewSources)
{
    AudioManager& manager = Started(2);
    // No frame runs between the calls, so all four overlap: two take the existing sources and the
    // other two each add one.
    for (int i = 0; i < 4; ++i)
        manager.PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
    EXPECT_EQ(PoolSize(manager), 4u) << "one more source for each effect beyond the two";
    EXPECT_EQ(Busy(manager), 4u);
    EXPECT_EQ(Plays() - 1, 4) << "every effect played (the first play is the music)";

    tw.AdvanceScaled(HIT_LENGTH + 0.1);
    EXPECT_EQ(Busy(manager), 0u);
    // All four sources are idle again, so this round must find them and not create a fifth.
    for (int i = 0; i < 4; ++i)
        manager.PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
    EXPECT_EQ(PoolSize(manager), 4u) << "the grown pool is reused";
    EXPECT_EQ(Busy(manager), 4u);
}

TEST_F(AudioManagerTest, ASoundPlayedWhileThePoolIsEmptyGrowsIt)
{
    // A count of zero makes a valid, empty pool; the first effect then goes straight to the path
    // that adds a source.
    AudioManager& manager = Started(0);
    EXPECT_EQ(PoolSize(manager), 0u);
    manager.PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
    EXPECT_EQ(PoolSize(manager), 1u);
    EXPECT_EQ(Busy(manager), 1u);
    EXPECT_TRUE(manager.EffectPool()->Elements()[0].Get()->audioSource.Get()->IsPlaying());
}

TEST_F(AudioManagerTest, ASoundAskedForBeforeTheManagerStartedStillPlays)
{
    AudioManager& manager = Make(2);
    // No frame has run yet, so the request itself has to build the pool.
    manager.PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
    ASSERT_NE(manager.EffectPool(), nullptr);
    EXPECT_EQ(Busy(manager), 1u);
    tw.Frame();
    // Start must keep the pool it finds. A rebuilt one would lose track of the source already
    // playing, which the busy count of 1 also guards against.
    EXPECT_EQ(PoolSize(manager), 2u) << "the start does not build a second pool";
    EXPECT_EQ(Busy(manager), 1u);
}

TEST_F(AudioManagerTest, PausingKeepsTheSourceBusyUntilTheGameHasRunForTheClipLength)
{
    AudioManager& manager = Started(1);
    manager.PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
    // 0.2 s of the 0.5 s clip have run, so 0.3 s remain when the pause begins.
    tw.AdvanceScaled(0.2);

    tw->GetTime().SetTimeScale(0);
    // Two seconds of real time, four clip lengths, pass while game time stands still.
    tw.AdvanceReal(HIT_LENGTH * 4);
    EXPECT_EQ(Busy(manager), 1u) << "the wait stands still while the game is paused";
    manager.PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
    EXPECT_EQ(PoolSize(manager), 2u) << "the paused source is not free";

    tw->GetTime().SetTimeScale(1);
    // Another 0.35 s brings the first source to 0.55 s, past its clip, while the second, played
    // during the pause, has run only 0.35 s. Exactly one is left busy.
    tw.AdvanceScaled(HIT_LENGTH - 0.2 + 0.05);
    EXPECT_EQ(Busy(manager), 1u) << "the first source is free once the game has run its clip length";
    // Index 0 is the source built at start; the one added by growing comes after it.
    EXPECT_FALSE(manager.EffectPool()->Elements()[0].Get()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(manager.EffectPool()->Elements()[1].Get()->GetGameObject().ActiveSelf());
}

TEST_F(AudioManagerTest, PlayerMovementIsDroppedWhileThePlayersSourcePlays)
{
    AudioManager& manager = Started(1);
    engine::AudioSource& player = *manager.playerFxSource.Get();
    manager.PlayFxSound(Type::PlayerMove, engine::Vector3(1, 2, 3));
    EXPECT_EQ(OneShots(), 1);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_FLOAT_EQ(Recorder().Last()->volume, 0.35f);
    // The step entry is not positional, so the position passed in has no say in how it sounds.
    EXPECT_FLOAT_EQ(player.SpatialBlend(), 0.0f);
    EXPECT_EQ(Busy(manager), 0u) << "the player's sounds never take a pooled source";

    // Dropping goes by the source and not by the type: a wrap is refused while a step plays.
    // Refused requests are not queued either, or the count further down would be more than 2.
    manager.PlayFxSound(Type::PlayerMove, engine::Vector3());
    manager.PlayFxSound(Type::PlayerWrap, engine::Vector3());
    EXPECT_EQ(OneShots(), 1) << "both requests are dropped while the source plays";

    // The player's source plays in real time, so its clip ends even while the game is paused.
    tw->GetTime().SetTimeScale(0);
    tw.AdvanceReal(STEP_LENGTH + 0.05);
    EXPECT_FALSE(player.IsPlaying());
    manager.PlayFxSound(Type::PlayerWrap, engine::Vector3());
    EXPECT_EQ(OneShots(), 2);
    EXPECT_EQ(Recorder().Last()->clip, wrap);
    EXPECT_FLOAT_EQ(Recorder().Last()->volume, 0.6f);
    // The blend is set anew from the entry on each play, here from the step's 0 to 1.
    EXPECT_FLOAT_EQ(player.SpatialBlend(), 1.0f) << "the wrap entry is positional";
}

TEST_F(AudioManagerTest, TheSoundSwitchSilencesEffectsAndMusic)
{
    // Switched off before the manager exists, so its start must already respect the stored value.
    sounds->SaveValue(false);
    EXPECT_EQ(tw->Prefs().GetInt("audio-value", -1), 0);
    EXPECT_TRUE(sounds->IsSoundDisabled());
    // The value is in the preferences but has not been written to the backend; SaveValue leaves
    // that to its caller.
    EXPECT_EQ(tw.PrefsBackend().SaveCount(), 0) << "not flushed";

    AudioManager& manager = Started(2);
    EXPECT_FALSE(manager.musicSource.Get()->IsPlaying()) << "no music at start";
    manager.PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
    manager.PlayFxSound(Type::PlayerMove, engine::Vector3());
    // Asking for music does not override the switch.
    manager.ToggleVolumeMusic(true);
    // Zero plays in total, so not even the music at start got through; other tests have to allow
    // for that one.
    EXPECT_EQ(Plays() + OneShots(), 0);
    EXPECT_EQ(Busy(manager), 0u);

    // Read on every request: switching on takes effect at the next sound.
    sounds->SaveValue(true);
    EXPECT_EQ(tw->Prefs().GetInt("audio-value", -1), 1);
    // The music is asked for again, since the request made while sound was off played nothing.
    manager.ToggleVolumeMusic(true);
    EXPECT_TRUE(manager.musicSource.Get()->IsPlaying());
    manager.PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
    EXPECT_EQ(Busy(manager), 1u);

    manager.ToggleVolumeMusic(false);
    EXPECT_FALSE(manager.musicSource.Get()->IsPlaying());
}

TEST_F(AudioManagerTest, TheSwitchReadsMissingAsOnAndOnlyZeroAsOff)
{
    // Nothing has been stored yet, so a missing key counts as sound on.
    EXPECT_FALSE(sounds->IsSoundDisabled());
    // SaveValue writes only 0 or 1; the 2 shows that the check is for zero and not for one.
    tw->Prefs().SetInt("audio-value", 2);
    EXPECT_FALSE(sounds->IsSoundDisabled());
    tw->Prefs().SetInt("audio-value", 0);
    EXPECT_TRUE(sounds->IsSoundDisabled());
}

TEST_F(AudioManagerTest, DisabledMissingAndEmptyEntriesPlayNothing)
{
    AudioManager& manager = Started(1);
    // Taken after the start, so the play of the music is already in the number.
    const int64_t before = Plays();
    manager.PlayFxSound(Type::QuestFail, engine::Vector3());  // disabled
    manager.PlayFxSound(Type::PickUp, engine::Vector3());     // no clips
    manager.PlayFxSound(Type::SpiderDead, engine::Vector3()); // no entry
    // Asked a second time so that the count of warnings below can show a repeat is not logged.
    manager.PlayFxSound(Type::SpiderDead, engine::Vector3());
    EXPECT_EQ(Plays(), before);
    EXPECT_EQ(Busy(manager), 0u);
    int warnings = 0;
    // The 7 is the enum value of SpiderDead; reordering the sound types changes this text.
    for (const engine::LogLine& line : tw.Log().Lines())
        warnings += line.text == "[AudioManager] The sound table has no entry for sound 7" ? 1 : 0;
    EXPECT_EQ(warnings, 1) << "a missing entry is reported once";
}

TEST_F(AudioManagerTest, EachPlayPicksOneOfTheEntrysClipsAtRandom)
{
    AudioManager& manager = Started(1);
    std::set<const engine::AudioClip*> heard;
    // With even odds, 40 picks miss one of the two clips about once in 2^39 runs, so chance does
    // not make this test unstable. No time passes between plays, so the pool grows along the way.
    for (int i = 0; i < 40; ++i)
    {
        manager.PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
        heard.insert(Recorder().Last()->clip);
    }
    // Equality also excludes the music clip, which belongs to the second entry of the same type.
    EXPECT_EQ(heard, (std::set<const engine::AudioClip*>{hit, hitAlt}));
}

// A level passed to the manager and the mixer value it must lead to.
struct VolumeCase
{
    float volume;
    float decibels;
};

TEST_F(AudioManagerTest, MixerVolumesFollowTheLevelsInDecibels)
{
    AudioManager& manager = Started(1);
    // Starts at a value that no check expects, so a read that leaves it untouched is noticed.
    float value = 1;
    manager.ToggleVolumeEffects(false);
    // The names are spelled out here, not taken from the manager's constants, so renaming a
    // parameter fails the test.
    ASSERT_TRUE(mixer->GetFloat("EffectVolume", value));
    EXPECT_FLOAT_EQ(value, -80.0f);
    manager.ToggleVolumeEffects(true);
    mixer->GetFloat("EffectVolume", value);
    EXPECT_FLOAT_EQ(value, 0.0f);

    // Levels are clamped to 0..1 and mapped in a straight line to -80..0 dB: 0.25 gives -80 + 0.25
    // * 80 = -60. The values -0.5 and 3 cover the clamping at both ends.
    const VolumeCase cases[] = {{-0.5f, -80}, {0, -80}, {0.25f, -60}, {0.5f, -40}, {1, 0}, {3, 0}};
    for (const VolumeCase& c : cases)
    {
        SCOPED_TRACE(c.volume);
        manager.ChangeVolumeEffects(c.volume);
        manager.ChangeVolumeMusic(c.volume);
        mixer->GetFloat("EffectVolume", value);
        EXPECT_FLOAT_EQ(value, c.decibels);
        mixer->GetFloat("MusicVolume", value);
        EXPECT_FLOAT_EQ(value, c.decibels);
    }

    // What the listener hears: the music group's gain follows its volume.
    manager.ChangeVolumeMusic(0.75f);
    // 0.75 gives -20 dB, a gain of 10^-1 = 0.1, so the source's 0.35 is heard as 0.035.
    EXPECT_NEAR(manager.musicSource.Get()->EffectiveVolume(), 0.35f * std::pow(10.0f, -20.0f / 20.0f), 1e-6);
    manager.ChangeVolumeMusic(0);
    // Plain conversion of -80 dB would leave a gain of 0.0001. The comparison with zero demands
    // real silence, so the mixer has to treat its lowest level as off.
    EXPECT_FLOAT_EQ(manager.musicSource.Get()->EffectiveVolume(), 0.0f);
}

TEST_F(AudioManagerTest, TheFirstManagerIsKeptAcrossSceneLoadsAndASecondOneDestroysItself)
{
    AudioManager& first = Started(2);
    // Kept as a handle because this manager goes away in the next frame; a reference would then
    // dangle, while the handle reads null.
    const engine::Handle<AudioManager> second(&Make(1));
    tw.Frame();
    EXPECT_EQ(AudioManager::Instance(), &first);
    EXPECT_EQ(second.Get(), nullptr) << "the duplicate destroyed its own object";

    // From here the first manager is reached through a handle too, so that a manager lost in the
    // scene load shows up as null instead of as a bad reference.
    const engine::Handle<AudioManager> kept(&first);
    tw.LoadSceneText("Other", R"({"objects": [{"name": "Thing"}]})");
    tw.Frame();
    ASSERT_NE(kept.Get(), nullptr);
    EXPECT_EQ(AudioManager::Instance(), kept.Get());
    EXPECT_EQ(PoolSize(*kept.Get()), 2u) << "its sources go with it";
    // The size counts handles, and a handle to a destroyed source would still be counted. Only
    // resolving one shows that the sources came through the load alive.
    EXPECT_NE(kept.Get()->EffectPool()->Elements()[0].Get(), nullptr);
    // A last play shows that the kept pool still works in the new scene and is not merely present.
    kept.Get()->PlayFxSound(Type::HumanMeleeAttack, engine::Vector3());
    EXPECT_EQ(Busy(*kept.Get()), 1u);
}

} // namespace
