/*
 * Checks the path from a decibel value to the loudness of a source. Parameters hold decibels, a
 * group names one parameter and turns it into a gain, and a source multiplies its own volume by
 * that gain and by the system volume. The first tests build their mixer in code, while the later
 * ones write JSON files to a temporary directory and let a world load them. Bad input has to leave
 * a usable value behind, and in several cases a warning in the world's log.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;

namespace
{

// Each call builds a new mixer, so values set in one test can't reach another. MusicVolume is
// authored at -10, which lets a test tell a return to the authored value from a return to zero.
std::unique_ptr<AudioMixer> GameMixer()
{
    auto mixer = AudioMixer::Make();
    mixer->AddParameter("EffectVolume", 0);
    mixer->AddParameter("MusicVolume", -10);
    mixer->AddGroup("Effects", "EffectVolume");
    mixer->AddGroup("Music", "MusicVolume");
    mixer->AddGroup("Master", "");
    return mixer;
}

TEST(AudioMixer, ExposedVolumesAreSetAndReadInDecibels)
{
    TestWorld tw;
    auto mixer = GameMixer();
    // The levels the game's volume controls write: off, and the sliders at 0, 0.5 and 1.
    for (float decibels : {-80.0f, -40.0f, 0.0f, -80.5f, 6.0f})
    {
        SCOPED_TRACE(decibels);
        for (const char* name : {"EffectVolume", "MusicVolume"})
        {
            // The value is stored as given. Even -80.5 reads back unchanged, although a group at
            // that level is silent; limits come in when the gain is computed.
            ASSERT_TRUE(mixer->SetFloat(name, decibels));
            // 123 is none of the levels under test, so a GetFloat that returned true without
            // writing would show.
            float read = 123;
            ASSERT_TRUE(mixer->GetFloat(name, read));
            EXPECT_FLOAT_EQ(read, decibels);
        }
    }
    EXPECT_EQ(mixer->ParameterNames(), (std::vector<std::string>{"EffectVolume", "MusicVolume"}));
}

TEST(AudioMixer, UnknownNamesAndNonFiniteValuesAreRefused)
{
    TestWorld tw;
    auto mixer = GameMixer();
    float read = 123;
    EXPECT_FALSE(mixer->GetFloat("MasterVolume", read));
    // A failed read leaves the caller's variable as it was.
    EXPECT_FLOAT_EQ(read, 123);
    EXPECT_FALSE(mixer->SetFloat("MasterVolume", 0));
    EXPECT_FALSE(mixer->HasParameter("MasterVolume"));
    EXPECT_FALSE(mixer->SetFloat("EffectVolume", std::nanf("")));
    EXPECT_FALSE(mixer->SetFloat("EffectVolume", INFINITY));
    ASSERT_TRUE(mixer->GetFloat("EffectVolume", read));
    EXPECT_FLOAT_EQ(read, 0);
    // GetFloat and SetFloat refuse four times above but only three warnings are logged, so not
    // each refusal warns.
    EXPECT_EQ(tw.Log().Count(LogLevel::Warning), 3);
}

TEST(AudioMixer, ClearingGoesBackToTheAuthoredValue)
{
    auto mixer = GameMixer();
    mixer->SetFloat("EffectVolume", -80);
    mixer->SetFloat("MusicVolume", -80);
    float read = 0;
    // Clearing one parameter leaves the others alone: MusicVolume is back at -10 while
    // EffectVolume stays at -80 until ResetParameters.
    EXPECT_TRUE(mixer->ClearFloat("MusicVolume"));
    mixer->GetFloat("MusicVolume", read);
    EXPECT_FLOAT_EQ(read, -10);
    mixer->GetFloat("EffectVolume", read);
    EXPECT_FLOAT_EQ(read, -80);
    EXPECT_FALSE(mixer->ClearFloat("Nothing"));
    mixer->ResetParameters();
    mixer->GetFloat("EffectVolume", read);
    EXPECT_FLOAT_EQ(read, 0);
}

TEST(AudioMixer, GroupGainFollowsItsVolumeParameter)
{
    struct Case
    {
        float decibels;
        float gain;
    };
    // The gain is 10^(dB / 20), so -20 gives 0.1 and 20 gives 10. Both ends are cut off: -80 and
    // below is full silence, where the formula would still give 0.0001, and 35 stays at 10 instead
    // of about 56.
    const Case cases[] = {{-80, 0}, {-100, 0}, {-40, 0.01f}, {-20, 0.1f}, {0, 1}, {20, 10}, {35, 10}};
    auto mixer = GameMixer();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.decibels);
        mixer->SetFloat("EffectVolume", c.decibels);
        EXPECT_NEAR(mixer->GroupGain("Effects"), c.gain, 1e-5);
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-5);
    }
    // Asked of the conversion directly, because SetFloat refuses NaN and would never pass it on.
    EXPECT_FLOAT_EQ(AudioMixer::DecibelsToGain(std::nanf("")), 0);
    EXPECT_FLOAT_EQ(mixer->GroupGain("Master"), 1);  // no volume parameter
    EXPECT_FLOAT_EQ(mixer->GroupGain("Nowhere"), 1); // no such group
    ASSERT_NE(mixer->FindGroup("Music"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Music")->volume, "MusicVolume");
}

// Content with a mixer, a clip and a scene whose source plays into the mixer's effect group.
struct AudioContent
{
    silk::test::TempDir dir;
    void Write(const std::string& relative, const std::string& text)
    {
        const auto path = dir.Path() / relative;
        // An output stream creates no directories, so they have to exist first. The temporary
        // stream is closed at the end of its statement, which puts the text on disk before a world
        // reads it.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    AudioContent()
    {
        Write("assets/Audio/Mixer.json", R"({"type": "AudioMixer", "fields": {
            "parameters": {"EffectVolume": -20, "MusicVolume": 0},
            "groups": [{"name": "Effects", "volume": "EffectVolume"}, {"name": "Music", "volume": "MusicVolume"},
                       {"name": "Broken", "volume": "Missing"}]}})");
        Write("assets/Audio/Clips/Roar.json",
              R"({"type": "AudioClip", "fields": {"length": 1.5, "file": "roar.ogg"}})");
        Write("assets/Audio/Clips/Bad.json", R"({"type": "AudioClip", "fields": {"length": -2}})");
    }
};

TEST(AudioContentFiles, ClipsMixersAndSourcesComeFromContent)
{
    // Declared before the world and so destroyed after it, which keeps the directory's owner alive
    // for as long as the world may load from it.
    AudioContent content;
    TestWorld tw({content.dir.Path()});
    tw.LoadSceneText("Main", R"({"objects": [{"name": "Scorpion", "position": [1, 0, 2], "components": [
        {"type": "AudioSource", "fields": {"clip": "Audio/Clips/Roar", "volume": 0.5, "spatialBlend": 1,
                                           "mixer": "Audio/Mixer", "output": "Effects", "loop": true}}]}]})");
    auto* source = tw->Find("Scorpion")->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    // The name is the last part of the asset path, without folders or extension.
    EXPECT_EQ(source->Clip()->Name(), "Roar");
    EXPECT_DOUBLE_EQ(source->Clip()->Length(), 1.5);
    EXPECT_EQ(source->Clip()->File(), "roar.ogg");
    EXPECT_TRUE(source->Loop());
    ASSERT_NE(source->Mixer(), nullptr);

    EXPECT_NEAR(source->EffectiveVolume(), 0.05f, 1e-6); // 0.5 at -20 dB
    tw->Service<AudioSystem>().SetVolume(0.5f);
    // The system volume is one more factor: 0.5 * 0.1 * 0.5 = 0.025.
    EXPECT_NEAR(source->EffectiveVolume(), 0.025f, 1e-6);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0);
    source->SetMute(false);

    source->Play();
    const AudioEvent* played = tw->Service<AudioSystem>().Recorder().Last();
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->clipName, "Roar");
    EXPECT_EQ(played->group, "Effects");
    EXPECT_FLOAT_EQ(played->spatialBlend, 1);
    EXPECT_FLOAT_EQ(played->position.z, 2);

    AudioMixer* mixer = tw->Assets().Load<AudioMixer>("Audio/Mixer");
    EXPECT_EQ(mixer, source->Mixer()); // shared
    // A group whose parameter doesn't exist plays at full gain instead of falling silent, and the
    // log names the missing parameter.
    EXPECT_FLOAT_EQ(mixer->GroupGain("Broken"), 1);
    EXPECT_TRUE(tw.Log().Contains("'Missing', which is not exposed", LogLevel::Warning));

    AudioClip* bad = tw->Assets().Load<AudioClip>("Audio/Clips/Bad");
    ASSERT_NE(bad, nullptr);
    // A negative length doesn't make the load fail. The clip exists with length 0 and a warning
    // gives its path.
    EXPECT_DOUBLE_EQ(bad->Length(), 0);
    EXPECT_TRUE(tw.Log().Contains("Audio/Clips/Bad", LogLevel::Warning));
}

TEST(AudioContentFiles, SourcesOutOfRangeInContentAreClampedWhenTheyWake)
{
    AudioContent content;
    TestWorld tw({content.dir.Path()});
    tw.LoadSceneText("Main", R"({"objects": [{"name": "Loud", "components": [
        {"type": "AudioSource", "fields": {"volume": 4, "pitch": -2, "spatialBlend": -1}}]}]})");
    auto* source = tw->Find("Loud")->GetComponent<AudioSource>();
    // The scene text sets the fields without a setter call in this test, yet the limits hold:
    // volume 4 becomes 1, pitch -2 becomes 0 and spatialBlend -1 becomes 0.
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    EXPECT_FLOAT_EQ(source->Pitch(), 0);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 0);
}

} // namespace
