#include "engine/audio/AudioRecorder.h"

#include <algorithm>

namespace engine
{

const char* AudioEventKindName(AudioEventKind kind)
{
    switch (kind)
    {
    case AudioEventKind::Play:
        return "Play";
    case AudioEventKind::PlayOneShot:
        return "PlayOneShot";
    case AudioEventKind::Stop:
        return "Stop";
    case AudioEventKind::End:
        return "End";
    case AudioEventKind::Pause:
        return "Pause";
    case AudioEventKind::Resume:
        return "Resume";
    }
    return "?";
}

AudioRecorder::AudioRecorder(size_t value) : capacity(std::max<size_t>(value, 1)) {}

void AudioRecorder::Submit(const AudioEvent& event)
{
    ++totals[static_cast<size_t>(event.kind)];
    if (ring.size() < capacity)
    {
        // Still filling: the ring grows to its capacity once, then slots are reused.
        ring.push_back(event);
        ++size;
        return;
    }
    // Full: the oldest slot takes the new event; copy-assigning keeps its string buffers.
    ring[first] = event;
    first = (first + 1) % ring.size();
}

std::vector<AudioEvent> AudioRecorder::Events() const
{
    std::vector<AudioEvent> out;
    out.reserve(size);
    for (size_t i = 0; i < size; ++i)
        out.push_back(At(i));
    return out;
}

const AudioEvent* AudioRecorder::Last() const
{
    return size == 0 ? nullptr : &At(size - 1);
}

int64_t AudioRecorder::Count(AudioEventKind kind, std::string_view clipName) const
{
    int64_t count = 0;
    for (size_t i = 0; i < size; ++i)
    {
        const AudioEvent& event = At(i);
        if (event.kind == kind && event.clipName == clipName) ++count;
    }
    return count;
}

void AudioRecorder::SetCapacity(size_t value)
{
    capacity = std::max<size_t>(value, 1);
    ring.clear();
    ring.shrink_to_fit();
    first = 0;
    size = 0;
}

void AudioRecorder::Clear()
{
    ring.clear();
    first = 0;
    size = 0;
    totals.fill(0);
}

} // namespace engine
