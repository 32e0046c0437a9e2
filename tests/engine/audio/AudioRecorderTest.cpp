/*
 * Checks the record that the audio system keeps of what sources do. Sources cause events, the
 * recorder keeps the latest ones in a ring of limited size, and an attached device receives the
 * same events in the same order. The first tests feed a recorder by hand to pin down its size, its
 * counts and its allocations. The later ones run a world frame by frame and read the recorder or a
 * mock device afterwards.
 */
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using silk::test::TestWorld;
using ::testing::ElementsAre;
using ::testing::Field;

namespace
{

// Sets just the kind and the voice; the other fields keep their defaults.
AudioEvent EventOf(AudioEventKind kind, uint64_t voice)
{
    AudioEvent event;
    event.kind = kind;
    event.voice = voice;
    return event;
}

TEST(AudioRecorder, KeepsTheLatestEventsAndCountsThemAll)
{
    AudioRecorder recorder(3);
    // Odd voices play and even ones end, so five events make three plays and two ends. Voices 1
    // and 2 drop out of the ring of three but still count in the totals below.
    for (uint64_t voice = 1; voice <= 5; ++voice)
        recorder.Submit(EventOf(voice % 2 ? AudioEventKind::Play : AudioEventKind::End, voice));
    EXPECT_THAT(recorder.Events(), ElementsAre(Field(&AudioEvent::voice, 3u), Field(&AudioEvent::voice, 4u),
                                               Field(&AudioEvent::voice, 5u)));
    EXPECT_EQ(recorder.Size(), 3u);
    EXPECT_EQ(recorder.Last()->voice, 5u);
    EXPECT_EQ(recorder.Count(AudioEventKind::Play), 3);
    EXPECT_EQ(recorder.Count(AudioEventKind::End), 2);
    EXPECT_EQ(recorder.Count(AudioEventKind::Stop), 0);

    // Clearing resets the totals as well as the ring, and recording then starts over with an empty
    // ring.
    recorder.Clear();
    EXPECT_EQ(recorder.Size(), 0u);
    EXPECT_EQ(recorder.Last(), nullptr);
    EXPECT_EQ(recorder.Count(AudioEventKind::Play), 0);
    recorder.Submit(EventOf(AudioEventKind::Stop, 9));
    EXPECT_THAT(recorder.Events(), ElementsAre(Field(&AudioEvent::voice, 9u)));

    recorder.SetCapacity(0); // at least one is kept
    EXPECT_EQ(recorder.Capacity(), 1u);
    recorder.Submit(EventOf(AudioEventKind::Play, 10));
    recorder.Submit(EventOf(AudioEventKind::Play, 11));
    EXPECT_THAT(recorder.Events(), ElementsAre(Field(&AudioEvent::voice, 11u)));
}

TEST(AudioRecorder, KeptEventsGiveBackTheirNamesAndOnceEachNameWasHeardRecordingAllocatesNothing)
{
    // Filling the ring and going round it: names too long for a string's own room, in turn.
    AudioRecorder recorder(64);
    const char* sources[] = {"CivilianFootstepsSource", "SpiderAttackFxSource", "Nest"};
    const char* clips[] = {"Audio/Fx/Footsteps_Gravel_Loop", "Audio/Fx/Spider_Bite_Heavy_02", "Audio/Ui/Tap"};
    const char* groups[] = {"", "Effects of the spider side", "Interface sounds of the nest"};
    // Built before the measurement, so that the strings made here aren't counted as allocations of
    // the recorder.
    std::vector<AudioEvent> events;
    for (uint64_t voice = 0; voice < 100; ++voice)
    {
        AudioEvent event = EventOf(AudioEventKind::Play, voice);
        event.sourceName = sources[voice % 3];
        event.clipName = clips[voice % 3];
        event.group = groups[voice % 3];
        events.push_back(event);
    }
    // Each set of names is recorded once outside the measurement, since a name heard for the first
    // time may allocate.
    for (uint64_t voice = 0; voice < 3; ++voice)
        recorder.Submit(events[voice]);

    const long allocations = silk::test::AllocationsDuring(
        [&]
        {
            // The first 61 of these fill the ring and the other 36 replace its oldest events.
            // Voice v + 64 replaces voice v, and 64 % 3 is 1, so a replaced event always gives way
            // to one with different names.
            for (uint64_t voice = 3; voice < 100; ++voice)
                recorder.Submit(events[voice]);
        });
    EXPECT_EQ(allocations, 0);

    const std::vector<AudioEvent> kept = recorder.Events();
    ASSERT_EQ(kept.size(), 64u);
    for (size_t i = 0; i < kept.size(); ++i)
    {
        // Of 100 events the last 64 are kept, so the oldest one left is voice 36.
        const uint64_t voice = 36 + i;
        EXPECT_EQ(kept[i].voice, voice);
        EXPECT_EQ(kept[i].sourceName, sources[voice % 3]);
        EXPECT_EQ(kept[i].clipName, clips[voice % 3]);
        EXPECT_EQ(kept[i].group, groups[voice % 3]);
    }
    ASSERT_NE(recorder.Last(), nullptr);
    EXPECT_EQ(recorder.Last()->voice, 99u);
    EXPECT_EQ(recorder.Last()->clipName, clips[0]);
    // A count by clip name covers just the events still in the ring. Over the whole run the first
    // clip played 34 times, while a count by kind alone also includes events that have dropped
    // out.
    EXPECT_EQ(recorder.Count(AudioEventKind::Play, clips[0]), 22); // voices 36 to 99 that are multiples of 3
    EXPECT_EQ(recorder.Count(AudioEventKind::Play, "Audio/Fx/Never_Played"), 0);
    EXPECT_EQ(recorder.Count(AudioEventKind::Stop, clips[0]), 0);
}

TEST(AudioRecorder, AnEventTellsWhatWasPlayedWhereAndWhen)
{
    TestWorld tw;
    // Moves the clock off zero, so that the frame number 3 and the time 0.3 in the event below
    // can't be mere defaults.
    tw.Frames(3, 0.1);
    AudioClip* roar = static_cast<AudioClip*>(tw->Assets().Add("Audio/Roar", AudioClip::Make(0.3)));
    AudioClip* hit = static_cast<AudioClip*>(tw->Assets().Add("Audio/Hit", AudioClip::Make(0.1)));
    auto* source = tw.Add<AudioSource>("Scorpion");
    source->GetTransform().SetPosition(Vector3(4, 0, -2));
    source->SetClip(roar);
    source->SetVolume(0.8f);
    source->SetPitch(1.5f);
    source->SetSpatialBlend(1);
    // The group name is recorded even without a mixer.
    source->SetOutput(nullptr, "Effects");
    source->Play();
    // Muted between the two sounds: the event of the first keeps its volume of 0.8, as it tells
    // the state at the moment of playing, while the one-shot is recorded at 0.
    source->SetMute(true);
    source->PlayOneShot(hit, 0.5f);
    // The third frame runs after both sounds have ended, so a repeated End would show up as a
    // fifth event.
    tw.Frames(3, 0.1);

    const auto events = tw->Service<AudioSystem>().Recorder().Events();
    ASSERT_EQ(events.size(), 4u);
    const AudioEvent& play = events[0];
    EXPECT_EQ(play.kind, AudioEventKind::Play);
    EXPECT_EQ(play.clip, roar);
    EXPECT_EQ(play.clipName, "Roar");
    EXPECT_EQ(play.sourceName, "Scorpion");
    EXPECT_EQ(play.source.Get(), source);
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_FLOAT_EQ(play.pitch, 1.5f);
    EXPECT_FLOAT_EQ(play.spatialBlend, 1);
    EXPECT_FALSE(play.loop);
    EXPECT_FLOAT_EQ(play.position.x, 4);
    EXPECT_EQ(play.group, "Effects");
    EXPECT_EQ(play.frame, 3);
    EXPECT_NEAR(play.unscaledTime, 0.3, 1e-9);

    const AudioEvent& oneShot = events[1];
    EXPECT_EQ(oneShot.kind, AudioEventKind::PlayOneShot);
    EXPECT_FLOAT_EQ(oneShot.volume, 0); // muted
    // Each sound gets a voice of its own, even on the same source, which is how the End events
    // below are matched to their starts.
    EXPECT_NE(oneShot.voice, play.voice);

    // At pitch 1.5 the 0.1 s hit ends in the first frame, the 0.3 s roar in the second.
    EXPECT_EQ(events[2].kind, AudioEventKind::End);
    EXPECT_EQ(events[2].voice, oneShot.voice);
    // Play was called at frame 3. A frame moves a sound by 0.1 * 1.5 = 0.15 s, so the hit passes
    // 0.1 in frame 4 and the roar reaches 0.3 in frame 5.
    EXPECT_EQ(events[2].frame, 4);
    EXPECT_EQ(events[3].kind, AudioEventKind::End);
    EXPECT_EQ(events[3].voice, play.voice);
    EXPECT_EQ(events[3].frame, 5);
    EXPECT_STREQ(AudioEventKindName(events[3].kind), "End");
}

// Stands in for a sound output and lets a test state which events it must receive.
class MockAudioDevice : public IAudioDevice
{
public:
    MOCK_METHOD(void, Submit, (const AudioEvent& event), (override));
};

TEST(AudioRecorder, ADeviceHearsWhatIsRecordedInTheSameOrder)
{
    TestWorld tw;
    AudioSystem& audio = tw->Service<AudioSystem>();
    auto device = std::make_unique<MockAudioDevice>();
    {
        ::testing::InSequence order;
        // The expectations have to be set before the device is moved into the audio system,
        // because the local pointer is empty from then on. Each one allows a single call, so an
        // extra event of any kind fails the test.
        EXPECT_CALL(*device, Submit(Field(&AudioEvent::kind, AudioEventKind::PlayOneShot)));
        EXPECT_CALL(*device, Submit(Field(&AudioEvent::kind, AudioEventKind::Pause)));
        EXPECT_CALL(*device, Submit(Field(&AudioEvent::kind, AudioEventKind::Resume)));
        EXPECT_CALL(*device, Submit(Field(&AudioEvent::kind, AudioEventKind::End)));
    }
    audio.SetDevice(std::move(device));
    ASSERT_NE(audio.Device(), nullptr);
    auto* source = tw.Add<AudioSource>("Hand");
    source->PlayOneShot(static_cast<AudioClip*>(tw->Assets().Add("Audio/Tap", AudioClip::Make(0.1))));
    audio.SetPaused(true);
    // The tap is exactly one frame long, yet this frame doesn't end it because the system is
    // paused. Its End has to come after Resume.
    tw.Frame(0.1);
    audio.SetPaused(false);
    tw.Frame(0.1);
    EXPECT_EQ(audio.Recorder().Size(), 4u);
}

} // namespace
