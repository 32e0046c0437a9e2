#pragma once

#include "engine/audio/IAudioDevice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

/// Keeps the latest audio events (the oldest are dropped once it holds `Capacity()`), and counts every
/// event by kind for the whole run. Headless, this is what the audio did.
class AudioRecorder : public IAudioDevice
{
public:
    /// How many events are kept by default.
    static constexpr size_t DEFAULT_CAPACITY = 4096;

    /// A recorder keeping up to `capacity` events (at least 1).
    explicit AudioRecorder(size_t capacity = DEFAULT_CAPACITY);

    /// Records an event.
    void Submit(const AudioEvent& event) override;

    /// The kept events, oldest first.
    std::vector<AudioEvent> Events() const;
    /// How many events are kept now.
    size_t Size() const { return size; }
    /// The most recent event, or null.
    const AudioEvent* Last() const;
    /// Events of a kind over the whole run (dropped ones included).
    int64_t Count(AudioEventKind kind) const { return totals[static_cast<size_t>(kind)]; }
    /// Kept events of a kind with that clip name.
    int64_t Count(AudioEventKind kind, std::string_view clipName) const;
    /// How many events are kept at most.
    size_t Capacity() const { return capacity; }
    /// Changes how many are kept; forgets what was kept.
    void SetCapacity(size_t value);
    /// Forgets the kept events and the counts.
    void Clear();

private:
    /// One kept event, its names as entries of the name table: the names a game plays are few, so once
    /// each has been heard a new event copies no text.
    struct Kept
    {
        AudioEventKind kind;
        uint64_t voice;
        Handle<AudioSource> source;
        uint32_t sourceName;
        const AudioClip* clip;
        uint32_t clipName;
        float volume;
        float pitch;
        float spatialBlend;
        bool loop;
        Vector3 position;
        uint32_t group;
        int64_t frame;
        double unscaledTime;
    };
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };

    const Kept& At(size_t i) const { return ring[(first + i) % ring.size()]; }
    uint32_t NameId(std::string_view name);
    void Expand(const Kept& kept, AudioEvent& event) const;

    std::vector<Kept> ring;
    size_t capacity = DEFAULT_CAPACITY;
    size_t first = 0;
    size_t size = 0;
    std::array<int64_t, 6> totals{};
    std::vector<std::string> names;
    std::unordered_map<std::string, uint32_t, NameHash, std::equal_to<>> nameIds;
    /// The most recent event in full, for Last().
    AudioEvent last;
};

} // namespace engine
