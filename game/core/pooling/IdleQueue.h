#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace PoolingSystem
{

/// A first-in first-out list on a ring of slots: taking the oldest and appending cost O(1), and the ring
/// keeps its room, so a pool that has grown once allocates nothing afterwards.
template <class T> class IdleQueue
{
public:
    /// Whether nothing is queued.
    bool Empty() const { return count == 0; }
    /// How many are queued.
    size_t Size() const { return count; }
    /// The entry at a position, 0 being the oldest.
    const T& At(size_t index) const { return slots[(head + index) % slots.size()]; }

    /// Appends after the newest entry, doubling the ring when it is full.
    void PushBack(T value)
    {
        if (count == slots.size()) Grow();
        slots[(head + count) % slots.size()] = std::move(value);
        ++count;
    }
    /// Removes and returns the oldest entry; only call when not empty.
    T PopFront()
    {
        T value = std::move(slots[head]);
        slots[head] = T();
        head = (head + 1) % slots.size();
        --count;
        return value;
    }
    /// Empties the queue and keeps the room.
    void Clear()
    {
        for (T& slot : slots)
            slot = T();
        head = 0;
        count = 0;
    }
    /// Empties the queue and gives its room back.
    void Release()
    {
        std::vector<T>().swap(slots);
        head = 0;
        count = 0;
    }

private:
    void Grow()
    {
        std::vector<T> larger(slots.empty() ? 8 : slots.size() * 2);
        for (size_t i = 0; i < count; ++i)
            larger[i] = std::move(slots[(head + i) % slots.size()]);
        slots.swap(larger);
        head = 0;
    }

    std::vector<T> slots;
    size_t head = 0;
    size_t count = 0;
};

} // namespace PoolingSystem
