/*
 * Records submitted audio events in a ring of fixed capacity and tallies them by kind. Names are
 * stored once in a table and kept events hold indexes into it, which Expand turns back into text.
 * The ring and the table belong together, so whatever empties one must empty the other.
 */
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

// An id is the name's index in the table, so entries must not be removed or reordered while kept
// events refer to them. The table grows with each new name until the recorder is cleared or
// resized.
uint32_t AudioRecorder::NameId(std::string_view name)
{
    if (auto found = nameIds.find(name); found != nameIds.end()) return found->second;
    const auto id = static_cast<uint32_t>(names.size());
    names.emplace_back(name);
    nameIds.emplace(names.back(), id);
    return id;
}

void AudioRecorder::Expand(const Kept& kept, AudioEvent& event) const
{
    event.kind = kept.kind;
    event.voice = kept.voice;
    event.source = kept.source;
    event.sourceName = names[kept.sourceName];
    event.clip = kept.clip;
    event.clipName = names[kept.clipName];
    event.volume = kept.volume;
    event.pitch = kept.pitch;
    event.spatialBlend = kept.spatialBlend;
    event.loop = kept.loop;
    event.position = kept.position;
    event.group = names[kept.group];
    event.frame = kept.frame;
    event.unscaledTime = kept.unscaledTime;
}

void AudioRecorder::Submit(const AudioEvent& event)
{
    // The kind is used as an index, so the totals array needs a slot for each enum value.
    ++totals[static_cast<size_t>(event.kind)];
    const Kept kept{event.kind,         event.voice,
                    event.source,       NameId(event.sourceName),
                    event.clip,         NameId(event.clipName),
                    event.volume,       event.pitch,
                    event.spatialBlend, event.loop,
                    event.position,     NameId(event.group),
                    event.frame,        event.unscaledTime};
    // Copy-assigning keeps the last event's string buffers.
    last = event;
    if (ring.size() < capacity)
    {
        // Still filling: room for the whole ring is taken once, then slots are reused.
        if (ring.capacity() < capacity) ring.reserve(capacity);
        ring.push_back(kept);
        ++size;
        return;
    }
    // Full: the oldest slot takes the new event.
    ring[first] = kept;
    // With capacity 3 holding events 1, 2, 3, event 4 overwrites slot 0 and first becomes 1, so
    // At(0) is event 2 and At(2) wraps round to event 4.
    first = (first + 1) % ring.size();
}

std::vector<AudioEvent> AudioRecorder::Events() const
{
    std::vector<AudioEvent> out(size);
    for (size_t i = 0; i < size; ++i)
        Expand(At(i), out[i]);
    return out;
}

const AudioEvent* AudioRecorder::Last() const
{
    // Clearing resets the size but not the stored event, so the size decides whether there is one
    // to return.
    return size == 0 ? nullptr : &last;
}

int64_t AudioRecorder::Count(AudioEventKind kind, std::string_view clipName) const
{
    // A name without an id is in no kept event. For the others, comparing ids avoids comparing
    // text.
    const auto found = nameIds.find(clipName);
    if (found == nameIds.end()) return 0;
    int64_t count = 0;
    for (size_t i = 0; i < size; ++i)
    {
        const Kept& kept = At(i);
        if (kept.kind == kind && kept.clipName == found->second) ++count;
    }
    return count;
}

void AudioRecorder::SetCapacity(size_t value)
{
    // At least one slot is kept, as the ring index is taken modulo the ring's size. The totals by
    // kind survive a resize, unlike in Clear.
    capacity = std::max<size_t>(value, 1);
    ring.clear();
    ring.shrink_to_fit();
    first = 0;
    size = 0;
    names.clear();
    nameIds.clear();
}

void AudioRecorder::Clear()
{
    ring.clear();
    first = 0;
    size = 0;
    totals.fill(0);
    names.clear();
    nameIds.clear();
}

} // namespace engine
