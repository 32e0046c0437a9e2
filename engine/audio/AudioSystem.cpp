/*
 * Keeps a list of sources that have started playing and moves them on once per frame from a world
 * hook, then drops those that are finished or gone. Events share one scratch object: BeginEvent
 * resets it, the caller fills it, and Submit hands it to the recorder, then the device. Finish one
 * event before beginning the next.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine
{

AudioSystem::AudioSystem(World& w) : world(w)
{
    hookId = world.AddHook(WorldHook::AfterInput, [this] { Advance(); });
}

AudioSystem::~AudioSystem()
{
    // The hook's lambda captures this, so it must not outlive the system.
    world.RemoveHook(hookId);
}

void AudioSystem::SetPaused(bool value)
{
    if (value == paused) return;
    paused = value;
    BeginEvent(value ? AudioEventKind::Pause : AudioEventKind::Resume);
    Submit();
}

void AudioSystem::SetVolume(float value)
{
    // NaN fails the comparison and gives 0; 1.5 gives 1.
    volume = value >= 0.0f ? std::min(value, 1.0f) : 0.0f;
}

size_t AudioSystem::PlayingSourceCount() const
{
    size_t count = 0;
    for (const Handle<AudioSource>& handle : playing)
    {
        const AudioSource* source = handle.Get();
        // Stopped or destroyed sources stay listed until an unpaused Advance, so the list's size
        // could overcount.
        if (source && source->IsPlaying()) ++count;
    }
    return count;
}

void AudioSystem::Register(AudioSource& source)
{
    // One handle per source; a second would move its voices on twice a frame.
    if (source.registered) return;
    source.registered = true;
    playing.emplace_back(&source);
}

AudioEvent& AudioSystem::BeginEvent(AudioEventKind kind)
{
    // Field by field, so the strings keep their buffers from one event to the next.
    scratch.kind = kind;
    scratch.voice = 0;
    scratch.source.Reset();
    scratch.sourceName.clear();
    scratch.clip = nullptr;
    scratch.clipName.clear();
    scratch.volume = 0;
    scratch.pitch = 1;
    scratch.spatialBlend = 0;
    scratch.loop = false;
    scratch.position = Vector3();
    scratch.group.clear();
    scratch.frame = world.GetTime().FrameCount();
    scratch.unscaledTime = world.GetTime().UnscaledTime();
    return scratch;
}

void AudioSystem::Submit()
{
    recorder.Submit(scratch);
    if (device) device->Submit(scratch);
}

void AudioSystem::Advance()
{
    // Frame time that passes while paused is dropped, not caught up on resume.
    if (playing.empty() || paused) return;
    const double seconds = world.GetTime().UnscaledDeltaTime();
    // Indexed, and the count taken first: a device may start sounds while we walk the list.
    const size_t count = playing.size();
    for (size_t i = 0; i < count; ++i)
    {
        AudioSource* source = playing[i].Get();
        if (source && (!source->IsPlaying() || !source->Advance(seconds, *this))) source->registered = false;
    }
    // Erasing waits until here because removal during the walk would shift the indices.
    std::erase_if(playing,
                  [](const Handle<AudioSource>& handle)
                  {
                      const AudioSource* source = handle.Get();
                      return !source || !source->registered;
                  });
}

} // namespace engine
