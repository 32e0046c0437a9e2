/*
 * Checks when a source counts as playing and which events it leaves in the recorder. A source can
 * play its own clip and several one-shots at once, each as a separate voice, and it is playing
 * while one of them lasts. Voices advance with the frames of the world, by real frame time
 * multiplied by pitch. A sound that runs out is recorded as End and one that is cut short as Stop,
 * and many tests rest on that difference.
 */
#include "engine/audio/AudioSource.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;

namespace
{

// A world with one source and a few clips registered as assets.
class AudioSourceFixture : public ::testing::Test
{
protected:
    TestWorld tw;
    // Points to a component that belongs to the world, so the fixture never deletes it.
    AudioSource* source = nullptr;

    void SetUp() override { source = tw.Add<AudioSource>("Speaker"); }

    // Registers the clip under Audio/, but events carry just the last part of the path, so tests
    // count by the bare name.
    AudioClip* Clip(const std::string& name, double length)
    {
        return static_cast<AudioClip*>(tw->Assets().Add("Audio/" + name, AudioClip::Make(length)));
    }
    AudioRecorder& Recorded() { return tw->Service<AudioSystem>().Recorder(); }
    // Reduces the kept events to their kinds, oldest first, so that a test can compare a whole
    // course of events at once.
    std::vector<AudioEventKind> Kinds()
    {
        std::vector<AudioEventKind> kinds;
        for (const AudioEvent& event : Recorded().Events())
            kinds.push_back(event.kind);
        return kinds;
    }
};

// One run of a clip. framesToEnd is the number of the frame in which the clip ends: the length
// divided by pitch * frame, rounded up, and at least 1. A length of 0.5 at pitch 2 and 0.1 s
// frames gives 2.5, so 3.
struct LengthCase
{
    double length;
    float pitch;
    double frame;
    float timeScale;
    int framesToEnd;
};

TEST_F(AudioSourceFixture, AClipPlaysForItsLengthInRealTime)
{
    const LengthCase cases[] = {
        {0.5, 1, 0.1, 1, 5}, {1.0, 1, 1.0 / 60.0, 1, 60}, {0.5, 2, 0.1, 1, 3}, {0.5, 0.5, 0.1, 1, 10},
        {0.5, 1, 0.1, 0, 5}, {0.5, 1, 0.1, 0.25f, 5},     {0.0, 1, 0.1, 1, 1}, {0.3, 1, 0.1, 1, 3},
    };
    for (const LengthCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "length " << c.length << " pitch " << c.pitch << " frame "
                                          << c.frame << " scale " << c.timeScale);
        // Set to 0 or 0.25 in two cases that still take five frames, since sound follows unscaled
        // time.
        tw->GetTime().SetTimeScale(c.timeScale);
        source->SetClip(Clip("Clip" + std::to_string(c.length), c.length));
        source->SetPitch(c.pitch);
        source->Play();
        // All cases share one recorder, so the ends are compared with the count from before this
        // run.
        const int64_t ends = Recorded().Count(AudioEventKind::End);
        for (int i = 0; i < c.framesToEnd - 1; ++i)
            tw.Frame(c.frame);
        // Also holds for the clip of length 0, for which the loop above runs no frame: it plays
        // until the first frame ends it.
        EXPECT_TRUE(source->IsPlaying());
        tw.Frame(c.frame);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(Recorded().Count(AudioEventKind::End), ends + 1);
        // One more frame shows that the end is recorded once and not repeated.
        tw.Frame(c.frame);
        EXPECT_EQ(Recorded().Count(AudioEventKind::End), ends + 1);
    }
}

TEST_F(AudioSourceFixture, TheGlobalPauseHoldsWhatPlays)
{
    source->SetClip(Clip("Music", 0.5));
    source->Play();
    tw.Frames(2, 0.1);
    AudioSystem& audio = tw->Service<AudioSystem>();
    audio.SetPaused(true);
    audio.SetPaused(true); // no change, no second record
    // Two seconds pass while paused, far more than the 0.5 s clip, but the source still counts as
    // playing and its time stays at 0.2. The remaining 0.3 s then take three frames after the
    // pause.
    tw.Frames(20, 0.1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.2, 1e-9);
    audio.SetPaused(false);
    tw.Frames(2, 0.1);
    EXPECT_TRUE(source->IsPlaying());
    tw.Frame(0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Pause,
                                                    AudioEventKind::Resume, AudioEventKind::End}));
}

TEST_F(AudioSourceFixture, ALoopingClipNeverEndsAndWraps)
{
    source->SetClip(Clip("Music", 0.5));
    source->SetLoop(true);
    source->Play();
    tw.Frames(7, 0.1);
    EXPECT_TRUE(source->IsPlaying());
    // Seven frames make 0.7 s, which wraps to 0.7 - 0.5 = 0.2.
    EXPECT_NEAR(source->Time(), 0.2, 1e-9);
    EXPECT_TRUE(Recorded().Last()->loop);
    // Switched off, the clip ends at its next end.
    source->SetLoop(false);
    // From 0.2 the clip reaches 0.4 in two frames and its end at 0.5 in the third.
    tw.Frames(2, 0.1);
    EXPECT_TRUE(source->IsPlaying());
    tw.Frame(0.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceFixture, OneShotsPlayOnTopAndKeepTheSourcePlaying)
{
    AudioClip* hit = Clip("Hit", 0.2);
    AudioClip* roar = Clip("Roar", 0.4);
    source->PlayOneShot(hit);
    source->PlayOneShot(roar, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 2);
    EXPECT_FLOAT_EQ(Recorded().Last()->volume, 0.5f);
    // After 0.2 s the hit is over and the roar, 0.4 s long, has two more frames to go. The source
    // stays playing until the last of its one-shots ends.
    tw.Frames(2, 0.1);
    EXPECT_EQ(source->OneShotCount(), 1);
    EXPECT_TRUE(source->IsPlaying());
    tw.Frames(2, 0.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Recorded().Count(AudioEventKind::End, "Hit"), 1);
    EXPECT_EQ(Recorded().Count(AudioEventKind::End, "Roar"), 1);

    // The source's own clip goes on when a one-shot on top of it ends.
    source->SetClip(Clip("Music", 1.0));
    source->Play();
    source->PlayOneShot(hit);
    tw.Frames(3, 0.1);
    EXPECT_EQ(source->OneShotCount(), 0);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceFixture, ARequestWhileTheSourcePlaysCanBeDropped)
{
    // The player's movement sound: asked for every frame, started only when the source is quiet.
    AudioClip* move = Clip("PlayerMove", 0.25);
    for (int frame = 0; frame < 20; ++frame)
    {
        // Without this check each of the 20 frames would start another voice on top of the rest.
        // The sound lasts 0.25 / 0.05 = 5 frames, so it starts in frames 0, 5, 10 and 15, four
        // times in all.
        if (!source->IsPlaying()) source->PlayOneShot(move);
        tw.Frame(0.05);
    }
    EXPECT_EQ(Recorded().Count(AudioEventKind::PlayOneShot, "PlayerMove"), 4);
}

TEST_F(AudioSourceFixture, StopEndsEveryVoiceAndIsRecordedEvenWhenQuiet)
{
    source->SetClip(Clip("Music", 5));
    source->Play();
    source->PlayOneShot(Clip("Hit", 1));
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // With nothing playing, this still records a Stop, with voice 0 and no clip. The first call
    // recorded one Stop for each voice, the source's own clip before the one-shot, so there are
    // five events.
    source->Stop();
    const auto events = Recorded().Events();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[2].kind, AudioEventKind::Stop);
    EXPECT_EQ(events[2].voice, events[0].voice);
    EXPECT_EQ(events[3].kind, AudioEventKind::Stop);
    EXPECT_EQ(events[3].voice, events[1].voice);
    EXPECT_EQ(events[4].kind, AudioEventKind::Stop);
    EXPECT_EQ(events[4].voice, 0u);
    EXPECT_EQ(events[4].clip, nullptr);
    tw.Frames(3);
    // A stopped voice is gone at once and never reaches an End as well.
    EXPECT_EQ(Recorded().Count(AudioEventKind::End), 0);
    EXPECT_EQ(tw->Service<AudioSystem>().PlayingSourceCount(), 0u);
}

TEST_F(AudioSourceFixture, PlayRestartsAndANewClipStopsTheOldOne)
{
    AudioClip* music = Clip("Music", 1);
    source->SetClip(music);
    source->Play();
    tw.Frames(3, 0.1);
    // Playing again first stops the running voice and then starts a new one from time 0, which
    // gives the Stop and the second Play in the list below.
    source->Play();
    EXPECT_DOUBLE_EQ(source->Time(), 0);
    source->SetClip(music); // the same clip: nothing happens
    EXPECT_TRUE(source->IsPlaying());
    // A different clip stops the sound but doesn't start by itself; that takes another Play.
    source->SetClip(Clip("Other", 1));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Kinds(), (std::vector<AudioEventKind>{AudioEventKind::Play, AudioEventKind::Stop,
                                                    AudioEventKind::Play, AudioEventKind::Stop}));
}

TEST_F(AudioSourceFixture, AnInactiveSourceRefusesToPlay)
{
    source->SetClip(Clip("Music", 1));
    source->GetGameObject().SetActive(false);
    source->Play();
    source->PlayOneShot(Clip("Hit", 1));
    source->GetGameObject().SetActive(true);
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    // One warning for each refusal: Play and PlayOneShot on an inactive object, and Play on a
    // disabled component. None of them reaches the recorder.
    EXPECT_EQ(tw.Log().Count(LogLevel::Warning), 3);
    EXPECT_EQ(Recorded().Size(), 0u);

    source->SetEnabled(true);
    source->Play(); // no clip is no sound, silently
    source->SetClip(nullptr);
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(tw.Log().Contains("PlayOneShot needs a clip", LogLevel::Warning));
}

TEST_F(AudioSourceFixture, DisablingOrDestroyingStopsTheSound)
{
    source->SetClip(Clip("Music", 1));
    source->Play();
    source->GetGameObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Recorded().Count(AudioEventKind::Stop), 1);
    // Turning the object back on doesn't resume the music. Unlike a direct call of Stop, which is
    // recorded even on a quiet source, turning it off again records nothing.
    source->GetGameObject().SetActive(true); // a quiet source stops nothing
    source->GetGameObject().SetActive(false);
    EXPECT_EQ(Recorded().Count(AudioEventKind::Stop), 1);

    auto* other = tw.Add<AudioSource>("Doomed");
    other->PlayOneShot(Clip("Hit", 1));
    tw->Destroy(&other->GetGameObject());
    // Two seconds would outlast the 1 s clip, so a voice that had survived its object would show
    // up as an End.
    tw.Frames(20, 0.1);
    EXPECT_EQ(Recorded().Count(AudioEventKind::Stop), 2);
    EXPECT_EQ(Recorded().Count(AudioEventKind::End), 0);
    EXPECT_EQ(tw->Service<AudioSystem>().PlayingSourceCount(), 0u);
}

TEST_F(AudioSourceFixture, PlayOnAwakeStartsWhenTheSourceIsEnabled)
{
    GameObject* hand = tw.Create("Hand");
    // The object is turned off before the component is added, so the clip and the flag can be set
    // before the source is first enabled. On an active object the source would be enabled before
    // it had a clip.
    hand->SetActive(false);
    auto* audio = hand->AddComponent<AudioSource>();
    audio->SetClip(Clip("Tap", 0.1));
    audio->SetPlayOnAwake(true);
    EXPECT_EQ(Recorded().Size(), 0u);
    hand->SetActive(true);
    EXPECT_TRUE(audio->IsPlaying());
    EXPECT_EQ(hand->GetComponent<AudioSource>(), audio); // the hands find the source on their own object
}

TEST_F(AudioSourceFixture, SettingsAreClamped)
{
    source->SetVolume(2);
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    source->SetVolume(-1);
    EXPECT_FLOAT_EQ(source->Volume(), 0);
    source->SetVolume(std::nanf(""));
    EXPECT_FLOAT_EQ(source->Volume(), 0);
    source->SetPitch(9);
    EXPECT_FLOAT_EQ(source->Pitch(), AudioSource::MAX_PITCH);
    source->SetPitch(-1);
    EXPECT_FLOAT_EQ(source->Pitch(), 0);
    // Pitch was 0 just before, so reading 1 shows that NaN falls back to normal speed and doesn't
    // keep the old value.
    source->SetPitch(std::nanf(""));
    EXPECT_FLOAT_EQ(source->Pitch(), 1);
    source->SetSpatialBlend(3);
    EXPECT_FLOAT_EQ(source->SpatialBlend(), 1);

    // Pitch 0 holds the clip where it is.
    source->SetPitch(0);
    source->SetClip(Clip("Held", 0.1));
    source->Play();
    // At pitch 1 the clip would be over after the first of these five frames. At pitch 0 each
    // frame adds 0.1 * 0 = 0, so it never gets to its end.
    tw.Frames(5, 0.1);
    EXPECT_TRUE(source->IsPlaying());
}

} // namespace
